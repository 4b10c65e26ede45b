/*
 * Collects pictures and writes them as one PNG, and keeps the list of subjects that the tool can
 * draw. A Sheet copies each picture as it is added and scales it only in Save, which may thus be
 * called with the last row unfilled. Subjects enter the list while static objects are set up,
 * before main reads it.
 */
#include "tools/sheets/Sheet.h"

#include <fmt/format.h>

#include "engine/render/Rendering.h"
#include "engine/scene/Loop.h"

namespace vx::sheets {
namespace {

constexpr Color Paper = Color::Rgb(0x262A36);

// A local static is made on first use, so it is ready whichever source file registers first.
std::map<std::string, RegisterSubject::Draw>& Subjects() {
    static std::map<std::string, RegisterSubject::Draw> subjects;
    return subjects;
}

}  // namespace

Sheet::Sheet(int columns, int cellWidth, int cellHeight)
    : columns(columns), cellWidth(cellWidth), cellHeight(cellHeight) {
    Screen::SetSize(cellWidth, cellHeight);
}

void Sheet::AddScreen() {
    Add(Rendering::Screenshot());
}

void Sheet::Add(const Bitmap& picture) {
    cells.push_back(picture);
}

void Sheet::Save(const Path& file) const {
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    Bitmap sheet(columns * cellWidth, rows * cellHeight);
    for (int y = 0; y < sheet.Height; ++y) {
        for (int x = 0; x < sheet.Width; ++x) {
            Color color = Paper;
            // Cells past the last picture stay plain paper. Others take the nearest pixel: with
            // cells 100 wide and a picture 50 wide, x 130 lies in column 1 and reads 30 * 50 / 100
            // = 15.
            if (const size_t index = y / cellHeight * columns + x / cellWidth; index < cells.size()) {
                const Bitmap& cell = cells[index];
                const uint8_t* bytes =
                    cell.At(x % cellWidth * cell.Width / cellWidth, y % cellHeight * cell.Height / cellHeight);
                color = Lerp(Paper, Color32{bytes[0], bytes[1], bytes[2]}, static_cast<float>(bytes[3]) / 255);
            }
            const Color32 pixel = Color32::From(color);
            std::ranges::copy(std::array{pixel.r, pixel.g, pixel.b, pixel.a}, sheet.At(x, y));
        }
    }
    sheet.SavePng(file);
    fmt::print("{}\n", file.string());
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Loop::Step();
}

RegisterSubject::RegisterSubject(std::string name, Draw draw) {
    Subjects().emplace(std::move(name), std::move(draw));
}

const std::map<std::string, RegisterSubject::Draw>& RegisterSubject::All() {
    return Subjects();
}

}  // namespace vx::sheets
