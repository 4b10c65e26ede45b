/*
 * Turns text into cells, one for each glyph, and then cells into lines and placed glyphs. The
 * constructor strips tags, changes letters, shapes runs that share a font and marks where lines
 * may end; Fit leaves those cells unchanged. It picks a size by calling Break with the room
 * divided by that size, because widths here are in ems, and Place multiplies back to pixels. Each
 * cell keeps the index of its character, which ties it to tints, break marks and caret offsets.
 */
#include "engine/gui/text/TextLayout.h"

#include <linebreak.h>
#include <utf8proc.h>

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "engine/gui/text/Font.h"

namespace vx {
namespace {

/// A text given exactly the room that it asked for must not wrap for a rounding error.
constexpr float Slack = 0.002f;
/// Wrapped lines of a tight style still leave room for accents and descenders.
constexpr float MinLinePitch = 1.12f;

struct TintedText {
    std::u32string Characters;
    std::vector<std::optional<Color>> Tints;

    void Append(char32_t character, std::optional<Color> tint) {
        Characters += character;
        Tints.push_back(tint);
    }
};

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool IsLetter(char32_t character) {
    const auto category = utf8proc_category(int32_t(character));
    return category == UTF8PROC_CATEGORY_LU || category == UTF8PROC_CATEGORY_LL;
}

bool IsMark(char32_t character) {
    return utf8proc_category(int32_t(character)) == UTF8PROC_CATEGORY_MN;
}

bool IsInvisible(char32_t character) {
    return utf8proc_category(int32_t(character)) == UTF8PROC_CATEGORY_CC;
}

// Open colours form a stack, so a closing tag brings back the colour around it. A closing tag with
// nothing open, or an opening one without a readable colour, is kept as text.
TintedText ReadTags(std::u32string_view text, bool markup) {
    constexpr std::u32string_view Open = U"<color=";
    constexpr std::u32string_view Close = U"</color>";
    TintedText read;
    std::vector<Color> open;
    while (!text.empty()) {
        if (markup && text.starts_with(Close) && !open.empty()) {
            open.pop_back();
            text.remove_prefix(Close.size());
            continue;
        }
        if (const size_t end = markup && text.starts_with(Open) ? text.find(U'>') : text.npos; end != text.npos) {
            if (const auto tint = Color::FromHex(text::FromCodePoints(text.substr(Open.size(), end - Open.size())))) {
                open.push_back(*tint);
                text.remove_prefix(end + 1);
                continue;
            }
        }
        read.Append(text.front(), open.empty() ? std::nullopt : std::optional(open.back()));
        text.remove_prefix(1);
    }
    return read;
}

// True in "x3", "3x" and "3x4", but not in "box3", where a letter stands before the x. The ends of
// the text count as spaces.
bool IsTimesSign(const std::u32string& text, size_t at) {
    const char32_t before = at > 0 ? text[at - 1] : U' ';
    const char32_t after = at + 1 < text.size() ? text[at + 1] : U' ';
    return text[at] == U'x' && !IsLetter(before) && !IsLetter(after) && (IsDigit(before) || IsDigit(after));
}

TintedText InCapitals(const TintedText& text) {
    TintedText capitals;
    for (size_t i = 0; i < text.Characters.size(); ++i) {
        const char32_t character = text.Characters[i];
        // One character becomes two, so later indices, as for OffsetOf, count in the longer text.
        if (character == U'ß') {
            capitals.Append(U'S', text.Tints[i]);
            capitals.Append(U'S', text.Tints[i]);
        } else {
            const bool keep = IsTimesSign(text.Characters, i);
            capitals.Append(keep ? character : char32_t(utf8proc_toupper(int32_t(character))), text.Tints[i]);
        }
    }
    return capitals;
}

/// Characters that are drawn alike, of which a font often has only one: Japanese writes the wave dash where Chinese
/// fonts have the full-width tilde.
constexpr std::pair<char32_t, char32_t> LookAlikes[] = {{U'\u301C', U'\uFF5E'}, {U'\uFF5E', U'\u301C'}};

bool Has(const Font& font, char32_t character) {
    return font.For(character).GlyphFor(character) != 0;
}

void UseLookAlikes(std::u32string& characters, const Font& font) {
    // Swapped only when the whole chain of fonts lacks the character and has its twin, so the
    // reversed pair cannot swap it back.
    for (char32_t& character : characters)
        for (const auto [wanted, alike] : LookAlikes)
            if (character == wanted && !Has(font, character) && Has(font, alike)) character = alike;
}

bool IsHangul(char32_t character) {
    return character >= U'가' && character <= U'힣';
}

std::string BreakOpportunities(const std::u32string& text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());
    // Korean is written with spaces, and reads better broken only there.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (IsHangul(text[i]) && IsHangul(text[i + 1])) breaks[i] = LINEBREAK_NOBREAK;
    return breaks;
}

float HeightOf(size_t lines, float lineHeight) {
    // Must agree with the steps of the baseline in Place. Three lines at a height of 1 take 1 + 2
    // * 1.12 = 3.24 ems; no lines count as one.
    return lineHeight + float(std::max<size_t>(lines, 1) - 1) * std::max(lineHeight, MinLinePitch);
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const Font& font, ShapingOptions options) : font(&font) {
    TintedText read = ReadTags(text::ToCodePoints(text), options.Markup);
    if (options.Capitals) read = InCapitals(read);
    characters = std::move(read.Characters);
    if (characters.empty()) return;
    UseLookAlikes(characters, font);

    // A run goes on while characters come from the same font. A combining mark stays in the run of
    // its base even if another font would be chosen for it, as the two can only be shaped
    // together.
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const Font& source = font.For(characters[begin]);
        for (end = begin + 1; end < characters.size(); ++end)
            if (!IsMark(characters[end]) && &font.For(characters[end]) != &source) break;
        ShapeRun(begin, end, source);
    }
    if (options.FixedDigits) CentreDigitsInCells();

    const std::string breaks = BreakOpportunities(characters);
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        cell.Tint = read.Tints[cell.Character];
        // Several glyphs of one character share its index, and only the last of them may end a
        // line. With indices 4, 4 and 6 the second cell reads the mark of character 5. The last
        // cell of the text gets none, as Break adds the remaining line itself.
        const uint32_t next = i + 1 < cells.size() ? cells[i + 1].Character : cell.Character;
        if (next <= cell.Character) continue;
        cell.MayBreakAfter = breaks[next - 1] == LINEBREAK_ALLOWBREAK;
        cell.MustBreakAfter = breaks[next - 1] == LINEBREAK_MUSTBREAK;
    }
}

void ShapedText::ShapeRun(size_t begin, size_t end, const Font& source) {
    for (const ShapedGlyph& glyph : source.Shape(std::u32string_view(characters).substr(begin, end - begin))) {
        const auto index = uint32_t(begin + glyph.Cluster);
        // A control character such as a line feed keeps its cell, without width or ink, because
        // the cell carries the forced break.
        const bool invisible = IsInvisible(characters[index]);
        const bool blank = invisible || characters[index] == U' ';
        cells.push_back(
            {&source, glyph.Id, index, invisible ? 0 : glyph.Advance, {glyph.X, -glyph.Y}, {}, blank, false, false});
    }
}

void ShapedText::CentreDigitsInCells() {
    const float width = font->DigitWidth();
    for (Cell& cell : cells) {
        if (!IsDigit(characters[cell.Character])) continue;
        // Shaped alone, the digit gives its width without kerning. In a cell 0.6 wide a digit of
        // 0.4 moves right by 0.1.
        const float own = cell.Source->Shape(std::u32string_view(characters).substr(cell.Character, 1))[0].Advance;
        cell.Offset.x = (width - own) / 2;
        cell.Advance = width;
    }
}

ShapedText::Line ShapedText::Trimmed(size_t begin, size_t end) const {
    while (end > begin && cells[end - 1].Blank) --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += cells[i].Advance;
    return {begin, end, width, false};
}

std::vector<ShapedText::Line> ShapedText::Break(float width) const {
    std::vector<Line> lines;
    size_t begin = 0;
    size_t lastChance = 0;
    float used = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        // Blank cells may hang over the edge, since Trimmed drops them. A line takes at least one
        // cell, so the loop moves on however narrow the room is.
        if (i > begin && !cell.Blank && cell.Advance > 0 && used + cell.Advance > width + Slack) {
            // No chance since the line began means that the word itself must be cut. A chance left
            // from an earlier line is never past begin, so it needs no reset.
            const bool splitsWord = lastChance <= begin;
            const size_t end = splitsWord ? i : lastChance;
            lines.push_back(Trimmed(begin, end));
            lines.back().SplitsWord = splitsWord;
            begin = end;
            used = 0;
            // Cells after the chance move to the new line. With cells 1 wide, "ab cd" in a width
            // of 4 breaks at the d: the line is "ab", and the c is carried with a width of 1.
            for (size_t carried = begin; carried < i; ++carried) used += cells[carried].Advance;
        }
        used += cell.Advance;
        if (cell.MayBreakAfter) lastChance = i + 1;
        if (cell.MustBreakAfter) {
            lines.push_back(Trimmed(begin, i + 1));
            begin = i + 1;
            used = 0;
        }
    }
    if (begin < cells.size()) lines.push_back(Trimmed(begin, cells.size()));
    return lines;
}

ShapedText ShapedText::CutTo(float width) const {
    const ShapedText dots("…", *font, {});
    // The dots are a single character, so the offset past it is their whole width. If that exceeds
    // the room, they stand alone.
    const float room = width - dots.OffsetOf(1);
    size_t end = 0;
    for (float used = 0; end < cells.size() && !cells[end].MustBreakAfter; ++end) {
        used += cells[end].Advance;
        if (used > room) break;
    }
    ShapedText cut = *this;
    cut.cells.resize(Trimmed(0, end).End);
    cut.cells.insert(cut.cells.end(), dots.cells.begin(), dots.cells.end());
    return cut;
}

TextBlock ShapedText::Fit(const FittingOptions& options, Vec2 room, float align) const {
    std::vector<Line> lines = Break(Infinity);
    float natural = 0;
    for (const Line& line : lines) natural = std::max(natural, line.Width);
    const float smallest = std::min(options.MinSize, options.Size);
    const bool tooWide = natural > room.x / options.Size + Slack;
    float size = options.Size;

    if (options.Fit == TextFit::Ellipsis && (tooWide || lines.size() > 1)) {
        const ShapedText cut = CutTo(room.x / size);
        return cut.Place(cut.Break(Infinity), size, options.LineHeight, align);
    }
    if (options.Fit == TextFit::Shrink && tooWide) {
        // With Size 30, MinSize 28 and 10 ems of text, a room of 290 gives 29 and stays on one
        // line; 250 gives 25, which is raised to 28 and wraps.
        size = std::max(smallest, std::floor(room.x / natural));
        lines = Break(room.x / size);
    }
    if (options.Fit == TextFit::Wrap) {
        // Tries one pixel less until the lines fit the height and no word is cut. At the smallest
        // size the result is taken as it is.
        for (;; size = std::max(smallest, size - 1)) {
            lines = Break(room.x / size);
            const bool tooHigh = lines.size() > 1 && HeightOf(lines.size(), options.LineHeight) > room.y / size + Slack;
            if (size <= smallest || !(tooHigh || std::ranges::any_of(lines, &Line::SplitsWord))) break;
        }
    }
    return Place(lines, size, options.LineHeight, align);
}

TextBlock ShapedText::Place(const std::vector<Line>& lines, float size, float lineHeight, float align) const {
    TextBlock block{size, {0, HeightOf(lines.size(), lineHeight) * size}, int(lines.size()), false, {}};
    for (const Line& line : lines) {
        block.Size.x = std::max(block.Size.x, line.Width * size);
        block.SplitsWord |= line.SplitsWord;
    }
    // Also keeps a default ShapedText, whose font is null, from reaching CapHeight.
    if (lines.empty()) return block;

    block.Glyphs.reserve(cells.size());
    // Capitals are centred in their line, so that a label sits in the middle of its plate.
    float baseline = (lineHeight + font->CapHeight()) / 2 * size;
    for (const Line& line : lines) {
        float pen = (block.Size.x - line.Width * size) * align;
        for (size_t i = line.Begin; i < line.End; ++i) {
            const Cell& cell = cells[i];
            if (!cell.Blank)
                block.Glyphs.push_back({cell.Source, cell.Glyph, Vec2(pen, baseline) + cell.Offset * size, cell.Tint});
            pen += cell.Advance * size;
        }
        baseline += std::max(lineHeight, MinLinePitch) * size;
    }
    return block;
}

std::string ShapedText::Plain() const {
    return text::FromCodePoints(characters);
}

bool ShapedText::LacksGlyphs() const {
    // Blank cells are never drawn, so a control character without a glyph is no lack.
    return std::ranges::any_of(cells, [](const Cell& cell) { return cell.Glyph == 0 && !cell.Blank; });
}

float ShapedText::OffsetOf(size_t character) const {
    float offset = 0;
    for (const Cell& cell : cells)
        if (cell.Character < character) offset += cell.Advance;
    return offset;
}

}  // namespace vx
