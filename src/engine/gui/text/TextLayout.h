/// Turns a string into placed glyphs, in two steps: shaping, which depends only on the text, and fitting to a room.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/Math.h"

namespace vx {

class Font;

struct ShapingOptions {
    bool Capitals = false;     ///< The x of "x3" stays small.
    bool Markup = true;        ///< Obey <color=#rgb> … </color>; otherwise show the tags as they are.
    bool FixedDigits = false;  ///< Every digit takes the same width, unkerned.
};

/// What gives way when a text is wider than its room. Shrink: the size, down to the smallest, and then it wraps.
/// Wrap: the lines, and then the size when they are too many for the height. Ellipsis: the end of the text.
VX_ENUM(TextFit, Shrink, Wrap, Ellipsis, None);

struct FittingOptions {
    float Size = 30;
    float MinSize = 28;
    float LineHeight = 1;
    TextFit Fit = TextFit::Shrink;
};

struct PlacedGlyph {
    const Font* Source = nullptr;
    uint32_t Id = 0;
    Vec2 Pen{0};  ///< From the top left of the block to the glyph's origin, y down.
    std::optional<Color> Tint;
};

struct TextBlock {
    float FontSize = 0;
    Vec2 Size{0};
    int Lines = 0;
    bool SplitsWord = false;  ///< A word was wider than the room.
    std::vector<PlacedGlyph> Glyphs;
};

class ShapedText {
public:
    ShapedText() = default;
    /// The font must outlive the text and its blocks.
    ShapedText(std::string_view text, const Font& font, ShapingOptions options);

    /// `align` places each line within the block: 0 left, 0.5 centre, 1 right.
    TextBlock Fit(const FittingOptions& options, Vec2 room, float align = 0) const;

    /// The text as it reads: without its tags, in capitals when those were asked for.
    std::string Plain() const;
    bool LacksGlyphs() const;
    /// Ems from the start of a single line to just before the character with this index.
    float OffsetOf(size_t character) const;

private:
    struct Cell {
        const Font* Source;
        uint32_t Glyph;
        uint32_t Character;
        float Advance;
        Vec2 Offset;
        std::optional<Color> Tint;
        bool Blank;
        bool MayBreakAfter;
        bool MustBreakAfter;
    };
    struct Line {
        size_t Begin;
        size_t End;
        float Width;
        bool SplitsWord;
    };

    void ShapeRun(size_t begin, size_t end, const Font& source);
    void CentreDigitsInCells();
    std::vector<Line> Break(float width) const;
    Line Trimmed(size_t begin, size_t end) const;
    ShapedText CutTo(float width) const;
    TextBlock Place(const std::vector<Line>& lines, float size, float lineHeight, float align) const;

    const Font* font = nullptr;
    std::u32string characters;
    std::vector<Cell> cells;
};

}  // namespace vx
