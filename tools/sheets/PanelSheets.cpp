/// The subject "panels": the pictures that `scripts/panels sheet` takes of every panel, in pages of contact sheets.
/// They lie in FOLDER/shots as 000.png, 001.png… in the order of the names in names.txt; a missing one leaves its cell
/// empty.

#include <fmt/format.h>

#include "base/Text.h"
#include "tools/sheets/Sheet.h"

namespace vx::sheets {
namespace {

constexpr int Columns = 4;
constexpr int Rows = 4;
/// Each picture at this share of its size.
constexpr int Reduction = 2;

std::vector<std::string> Names(const Path& shots) {
    std::vector<std::string> names;
    for (const std::string& line : text::Split(Files::ReadText(shots / "names.txt"), '\n'))
        if (!text::Trim(line).empty()) names.emplace_back(text::Trim(line));
    return names;
}

Bitmap Shot(const Path& shots, size_t index) {
    const Path file = shots / fmt::format("{:03}.png", index);
    return std::filesystem::exists(file) ? Bitmap::LoadPng(file) : Bitmap(1, 1);
}

void DrawPanels(const Path& folder) {
    const Path shots = folder / "shots";
    const std::vector<std::string> names = Names(shots);
    if (names.empty()) throw std::runtime_error((shots / "names.txt").string() + " names no panel");
    const Bitmap first = Shot(shots, 0);
    const int cellWidth = std::max(first.Width / Reduction, 1), cellHeight = std::max(first.Height / Reduction, 1);

    constexpr size_t PerPage = Columns * Rows;
    for (size_t start = 0; start < names.size(); start += PerPage) {
        Sheet page(Columns, cellWidth, cellHeight);
        std::vector<std::string> shown;
        for (size_t index = start; index < std::min(start + PerPage, names.size()); ++index) {
            page.Add(Shot(shots, index));
            shown.push_back(names[index]);
        }
        page.Save(folder / fmt::format("panels-{}.png", start / PerPage + 1));
        for (size_t row = 0; row * Columns < shown.size(); ++row) {
            const size_t count = std::min<size_t>(Columns, shown.size() - row * Columns);
            fmt::print("  {}\n", text::Join(std::span(shown).subspan(row * Columns, count), " | "));
        }
    }
}

const RegisterSubject subject("panels", DrawPanels);

}  // namespace
}  // namespace vx::sheets
