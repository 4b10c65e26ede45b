/// The named styles of the theme: how plates look, how texts are set and how elements appear.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/gui/draw/PlateStyle.h"
#include "engine/gui/text/TextLayout.h"

namespace vx {

VX_ENUM(LookState, Normal, Hover, Pressed, Disabled);

/// A plate, and what it does to everything on it.
struct Appearance {
    PlateStyle Plate;
    std::optional<Color> Ink;  ///< For the texts and icons on the plate that name no colour.
    float Scale = 1;
    float Drop = 0;
    float Brightness = 1;
    float Pulse = 0;     ///< Seconds that one breath of the glow takes; 0 for a steady glow.
    float Seconds = 0;   ///< How long the change to this appearance takes.
    bool Blocks = true;  ///< Keeps the pointer from what lies behind.

    static Appearance Between(const Appearance& from, const Appearance& to, float t);
};

/// Some of an appearance's settings.
struct AppearancePatch {
    std::optional<Gradient> Fill;
    std::optional<vx::Border> Border;
    std::optional<vx::Glow> Glow;
    std::optional<Color> Ink;
    std::optional<float> Radius, Skew, Scale, Drop, Brightness, Pulse, Seconds;
    std::optional<bool> Blocks;

    void ApplyTo(Appearance& appearance) const;
};

/// The patches apply in the order Normal, Selected, then the one for the pointer's state.
struct Look {
    std::string Name;
    AppearancePatch Normal, Selected, Hover, Pressed, Disabled;
};

struct TextStyle {
    std::shared_ptr<const vx::Font> Font;
    FittingOptions Fitting;
    ShapingOptions Shaping;
    Color Tint = Color::White;
};

/// Where an element starts from when it appears.
struct Motion {
    Vec2 Offset;  ///< y down, as in the templates.
    float Scale = 1;
    float Seconds = 0;
    Ease Easing = Ease::OutCubic;
    float LeaveSeconds = 0;
    float Apart = 0;  ///< Seconds between the members of a list.
};

}  // namespace vx
