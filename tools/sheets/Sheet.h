/// A contact sheet: pictures of the baked content, drawn by the game's own renderer and laid out in a grid.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Bitmap.h"
#include "base/Math.h"

namespace vx::sheets {

class Sheet {
public:
    /// Also makes the screen the size of one cell. One that is narrower than 16:9 gets bars, as the game does.
    Sheet(int columns, int cellWidth, int cellHeight);

    /// Fills the next cell with what the screen now shows.
    void AddScreen();
    /// Fills the next cell with a picture, which may be transparent, stretched to fit.
    void Add(const Bitmap& picture);
    void Save(const Path& file) const;

private:
    int columns;
    int cellWidth;
    int cellHeight;
    std::vector<Bitmap> cells;
};

void RunFrames(int count);

/// Makes a subject known by its name on the command line. It is drawn in an empty scene, with all content loaded.
struct RegisterSubject {
    using Draw = std::function<void(const Path& folder)>;

    RegisterSubject(std::string name, Draw draw);
    static const std::map<std::string, Draw>& All();
};

}  // namespace vx::sheets
