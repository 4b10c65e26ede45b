/*
 * Turns attribute text into numbers, vectors, colours, layer masks, curves and enum values. Most
 * overloads made of several numbers rest on one parser, which splits the text into words, fills
 * the caller's array and returns a count that decides whether the text fits. Some overloads have
 * already overwritten the value when they return false, so it counts only after true.
 */
#include "engine/scene/ParseValue.h"

#include <array>

#include "base/Curve.h"
#include "base/Text.h"

namespace vx {
namespace {

std::function<std::optional<Color>(std::string_view)>& ColorNames() {
    [[clang::no_destroy]] static std::function<std::optional<Color>(std::string_view)> lookUp;
    return lookUp;
}

// Leaves `value` as it was when the text is no number, which lets callers keep a default or try
// another reading.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    std::optional<T> number = text::Parse<T>(text);
    if (number) value = *number;
    return number.has_value();
}

template <glm::length_t N>
bool ParseVector(std::string_view text, glm::vec<N, float>& value) {
    std::array<float, N> numbers{};
    size_t count = ParseNumbers(text, numbers);
    if (count != 1 && count != N) return false;
    // A single number fills every component: "2" gives (2, 2, 2) for a `Vec3`, while "2 3" was
    // refused above.
    for (glm::length_t i = 0; i < N; ++i) value[i] = numbers[count == 1 ? 0 : i];
    return true;
}

std::optional<Color> ParsePlainColor(std::string_view text) {
    if (text.starts_with('#')) return Color::FromHex(text);
    // Alpha starts at 1 and keeps that when only three numbers are given. A failed parse may have
    // written part of `v`, but it returns 0, so `v` is then ignored.
    if (std::array<float, 4> v{0, 0, 0, 1}; ParseNumbers(text, v) >= 3) return Color{v[0], v[1], v[2], v[3]};
    // Looked-up names come before the built-in ones and can therefore replace "white", "black" or
    // "clear".
    if (auto named = ColorNames() ? ColorNames()(text) : std::nullopt) return named;
    if (text == "white") return Color::White;
    if (text == "black") return Color::Black;
    if (text == "clear") return Color::Clear;
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view separators = " \t\r\n,";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        size_t end = text.find_first_of(separators, start);
        // At the last word `end` is npos; `substr` cuts the huge length to the text, and the next
        // search from npos ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start <= text.size();) {
        // Held to the text's size so that `end + 1` cannot wrap round from npos and start the loop
        // again.
        size_t end = std::min(text.find(separator, start), text.size());
        if (auto piece = text::Trim(text.substr(start, end - start)); !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

// Numbers before a bad word are already written when this returns 0, so the array is meaningful
// only after a count above 0. Empty text gives 0 as well.
size_t ParseNumbers(std::string_view text, std::span<float> numbers) {
    auto words = SplitWords(text);
    if (words.size() > numbers.size()) return 0;
    for (size_t i = 0; i < words.size(); ++i)
        if (!ParseNumber(words[i], numbers[i])) return 0;
    return words.size();
}

bool ParseValue(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseValue(std::string_view text, int32_t& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, uint32_t& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, int64_t& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, double& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Vec3& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Vec4& value) {
    return ParseVector(text, value);
}

bool ParseValue(std::string_view text, Quat& value) {
    std::array<float, 4> v{};
    size_t count = ParseNumbers(text, v);
    // The constructor takes w first, whereas the text has it last: "0 0 0 1" is the identity.
    value = count == 3 ? Euler(v[0], v[1], v[2]) : Quat(v[3], v[0], v[1], v[2]);
    return count >= 3;
}

bool ParseValue(std::string_view text, Rect& value) {
    std::array<float, 4> v{};
    size_t count = ParseNumbers(text, v);
    value = {v[0], v[1], v[2], v[3]};
    return count == v.size();
}

bool ParseValue(std::string_view text, Color& value) {
    size_t slash = text.find('/');
    // Without a slash `substr` gets npos and takes the whole text.
    std::optional<Color> color = ParsePlainColor(text::Trim(text.substr(0, slash)));
    float alpha = 1;
    if (!color || (slash != std::string_view::npos && !ParseNumber(text.substr(slash + 1), alpha))) return false;
    // The factor scales the alpha that the colour already has: "1 0 0 0.5/0.5" ends at 0.25.
    value = color->WithAlpha(color->a * alpha);
    return true;
}

bool ParseValue(std::string_view text, Color32& value) {
    Color color;
    if (!ParseValue(text, color)) return false;
    value = Color32::From(color);
    return true;
}

bool ParseValue(std::string_view text, LayerMask& value) {
    // A default mask has every layer, so it is emptied first. Words then apply from left to right:
    // "all -3" lacks layer 3, but "-3 all" has it again. An unknown name takes a new layer, even
    // after '-', and the call throws when none is left.
    value = {0};
    for (std::string_view word : SplitWords(text)) {
        if (word == "all")
            value = LayerMask::All();
        else if (word.starts_with('-'))
            value = value.Without(Layers::Named(word.substr(1)));
        else if (word != "none")
            value = value.With(Layers::Named(word));
    }
    return true;
}

bool ParseValue(std::string_view text, Curve& value) {
    if (float constant = 0; ParseNumber(text, constant)) {
        value = Curve::Constant(constant);
        return true;
    }
    std::vector<std::pair<float, float>> points;
    std::vector<std::pair<size_t, Keyframe>> sloped;
    for (std::string_view key : SplitTrimmed(text, ',')) {
        std::array<float, 4> v{};
        size_t count = ParseNumbers(key, v);
        // Times must rise strictly, so a repeated time is refused like a wrong count of numbers.
        if ((count != 2 && count != 4) || (!points.empty() && v[0] <= points.back().first)) return false;
        // The size before the point is added is this key's own index. In "0 0, 1 2 0 0" the second
        // key is kept with index 1.
        if (count == 4) sloped.push_back({points.size(), {v[0], v[1], v[2], v[3]}});
        points.emplace_back(v[0], v[1]);
    }
    value = Curve::Polyline(points);
    // Keys with slopes of their own replace those of the polyline, which must therefore have one
    // key per point in the same order.
    for (const auto& [index, key] : sloped) value.Keys[index] = key;
    return true;
}

// Replaces the function set before; an empty one leaves just the built-in names.
void SetColorNames(std::function<std::optional<Color>(std::string_view)> lookUp) {
    ColorNames() = std::move(lookUp);
}

bool ParseEnumValue(std::string_view text, const EnumTable& table, int32_t& value) {
    std::optional<int32_t> named = table.ValueOf(text);
    // An exact match wins; otherwise the first entry that differs only in case does, as `named`
    // then blocks later ones.
    for (const auto& entry : table.Entries)
        if (!named && text::EqualsIgnoreCase(entry.Name, text)) named = entry.Value;
    if (named) value = *named;
    // A number is taken as it is, without a check that the table has an entry for it.
    return named || ParseNumber(text, value);
}

}  // namespace vx
