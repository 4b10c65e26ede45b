/// Shows a sprite.
#pragma once

#include "engine/anim/Animatable.h"
#include "engine/gui/GuiComponent.h"
#include "engine/gui/Sprite.h"
#include "engine/gui/layout/Length.h"

namespace vx {

/// Contain shows all of the picture and Cover fills all of the rectangle; neither distorts it.
VX_ENUM(ImageFit, Contain, Cover, Stretch);
/// Where a partly filled image begins. Radial runs clockwise from the top.
VX_ENUM(FillOrigin, Left, Right, Top, Bottom, Radial);

/// Given only a width or only a height, it takes the other from the picture's shape.
class Image final : public GuiComponent, public Tintable {
public:
    /// A picture with no size given is shown at this many of its pixels to a canvas unit, as the drawings are baked.
    static constexpr float PixelsPerUnit = 2.5f;

    const Ref<Sprite>& GetSprite() const { return sprite; }
    /// With none it shows nothing.
    void SetSprite(Ref<Sprite> value);
    /// By path or bare name; throws when there is no such picture.
    void SetSprite(std::string_view name);

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    float FillAmount() const { return amount; }
    void SetFillAmount(float share) { amount = Clamp01(share); }
    /// Both are 1 for the picture as it is.
    void SetSaturation(float newSaturation, float newBrightness = 1);
    float Saturation() const { return saturation; }

    std::optional<Vec2> MeasureContent(Vec2 room) override;
    void Draw(Painter& painter) override;

private:
    Ref<Sprite> sprite;
    Color color = Color::White;
    ImageFit fit = ImageFit::Contain;
    float amount = 1;
    FillOrigin fillFrom = FillOrigin::Left;
    /// The borders, in the picture's pixels, that keep their size while the middle stretches.
    Edges slice;
    float saturation = 1;
    float brightness = 1;
    float radius = 0;
    bool additive = false;

    BOOST_DESCRIBE_CLASS(Image, (GuiComponent), (), (),
                         (sprite, color, fit, amount, fillFrom, slice, saturation, brightness, radius, additive))
};

}  // namespace vx
