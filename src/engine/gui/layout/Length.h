/// The values that say where an element goes, with their text forms.
#pragma once

#include <string_view>

#include "base/Enum.h"
#include "base/Math.h"

namespace vx {

/// "120" canvas units, "50%" of the parent, or "auto" for the size of the content.
struct Length {
    enum class Kind : uint8_t { Unset, Auto, Units, Share };

    Kind Is = Kind::Unset;
    float Amount = 0;

    static Length Units(float units) { return {Kind::Units, units}; }
    static Length Share(float ofParent) { return {Kind::Share, ofParent}; }
    static Length Auto() { return {Kind::Auto}; }

    bool IsSet() const { return Is == Kind::Units || Is == Kind::Share; }
    /// 0 when it is not set.
    float Of(float whole) const { return Is == Kind::Share ? Amount * whole : Amount; }
    bool operator==(const Length&) const = default;
};

/// One number for all sides, two for "vertical horizontal", or four for "top right bottom left".
struct Edges {
    float Top = 0, Right = 0, Bottom = 0, Left = 0;

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    /// Takes the edges off a rectangle whose y runs up.
    Rect Shrink(const Rect& rect) const {
        const Vec2 size = glm::max(rect.Size() - Total(), Vec2(0));
        return {rect.x + Left, rect.y + Bottom, size.x, size.y};
    }
};

/// Left and Top are other names for Start, Right and Bottom for End.
VX_ENUM(Align, Start = 0, Center = 1, End = 2, Stretch = 3, Between = 4, Left = 0, Top = 0, Right = 2, Bottom = 2);

/// The share of the spare room that comes before something so aligned.
constexpr float ShareBefore(Align align) {
    return align == Align::Center ? 0.5f : align == Align::End ? 1 : 0;
}

bool ParseValue(std::string_view text, Length& value);
bool ParseValue(std::string_view text, Edges& value);

}  // namespace vx
