/// How the text of an attribute becomes a value. Any type joins in by declaring `bool ParseValue(std::string_view, T&)`
/// beside itself; false, or an exception with a better message, makes the text an error of its file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/Math.h"
#include "engine/scene/Layers.h"

namespace vx {

struct Curve;

/// The words between white space and commas.
std::vector<std::string_view> SplitWords(std::string_view text);
/// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator);
/// Reads up to `numbers.size()` numbers and gives their count; 0 when there are more, or other words.
size_t ParseNumbers(std::string_view text, std::span<float> numbers);

bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int32_t& value);
bool ParseValue(std::string_view text, uint32_t& value);
bool ParseValue(std::string_view text, int64_t& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, double& value);
bool ParseValue(std::string_view text, std::string& value);
/// All components, or one number for them all.
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);
bool ParseValue(std::string_view text, Vec4& value);
/// Three Euler angles, or x y z w.
bool ParseValue(std::string_view text, Quat& value);
bool ParseValue(std::string_view text, Rect& value);
/// "#RRGGBB" and the other hexadecimal forms, three or four numbers, or a name. "/0.5" after any multiplies its alpha.
bool ParseValue(std::string_view text, Color& value);
bool ParseValue(std::string_view text, Color32& value);
/// Layers by name or number, "all" and "none"; a '-' takes one out: "all -CarShot".
bool ParseValue(std::string_view text, LayerMask& value);
/// A constant, or keys between commas: "time value" joined by straight lines, or "time value inSlope outSlope".
bool ParseValue(std::string_view text, Curve& value);

/// Adds colour names to "white", "black" and "clear".
void SetColorNames(std::function<std::optional<Color>(std::string_view)> lookUp);

bool ParseEnumValue(std::string_view text, const EnumTable& table, int32_t& value);

/// A name in any case, or a number.
template <NamedEnum E>
bool ParseValue(std::string_view text, E& value) {
    int32_t number = 0;
    if (!ParseEnumValue(text, EnumTableOf(value), number)) return false;
    value = static_cast<E>(number);
    return true;
}

/// Empty text is none.
template <class T>
    requires requires(std::string_view text, T& value) { ParseValue(text, value); }
bool ParseValue(std::string_view text, std::optional<T>& value) {
    value.reset();
    return text.empty() || ParseValue(text, value.emplace());
}

template <class T>
concept Parsable = requires(std::string_view text, T& value) { ParseValue(text, value); };

}  // namespace vx
