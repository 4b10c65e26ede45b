/// Rows, columns and grids.
#pragma once

#include "engine/gui/layout/Arranger.h"
#include "engine/gui/layout/Length.h"

namespace vx {

VX_ENUM(Flow, Row, Column, Grid);

class Layout final : public Arranger {
public:
    Flow GetFlow() const { return flow; }
    /// Between columns, and between rows.
    Vec2 Gap() const { return gap; }
    void SetGap(Vec2 value);
    /// Of a grid; zero takes the size of the largest child.
    Vec2 CellSize() const { return cell; }
    void SetCellSize(Vec2 value);

    Vec2 MeasureChildren(Children children, Vec2 room) override;
    void Arrange(Children children, const Rect& area) override;

private:
    struct Cells {
        Vec2 Size;
        int Columns;
        int Rows;
    };

    int MainAxis() const { return flow == Flow::Row ? 0 : 1; }
    Align CrossAlign(const GuiRect& child) const;
    /// The sizes of the children in a line, margins included. `settled` says that the room is the final area.
    std::vector<Vec2> SizeLine(Children children, Vec2 room, bool settled) const;
    float CrossSize(GuiRect& child, Vec2 size, Vec2 room, bool settled) const;
    void ArrangeLine(Children children, const Rect& area) const;
    Cells SizeCells(Children children, Vec2 room, bool settled) const;
    void ArrangeGrid(Children children, const Rect& area) const;

    Flow flow = Flow::Row;
    Vec2 gap;
    /// Across the line. A row centres its children and a column stretches them, unless told otherwise.
    std::optional<Align> align;
    /// Along the line.
    Align justify = Align::Start;
    /// A grid takes as many columns as fit, unless it is given a number of columns or of rows.
    int columns = 0;
    int rows = 0;
    Vec2 cell;

    BOOST_DESCRIBE_CLASS(Layout, (Arranger), (), (), (flow, gap, align, justify, columns, rows, cell))
};

}  // namespace vx
