/// Turns the positions of a hue and a brightness slider, each from 0 to 1, into a paint, by sampling two gradients.
#pragma once

#include "engine/gui/Sprite.h"
#include "engine/scene/Component.h"

namespace vx {

class ColorPicker : public Component {
public:
    Ref<Sprite> hue, brightness;

    Color GetColorHSV(float position) const;
    float GetColorBrightness(float position) const;
    /// All four channels of the hue, times the brightness.
    Color GetColor(float huePosition, float brightnessPosition) const;

    BOOST_DESCRIBE_CLASS(ColorPicker, (Component), (hue, brightness), (), ())
};

}  // namespace vx
