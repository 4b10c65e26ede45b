/// The surface behind an element, in one of the theme's looks.
#pragma once

#include "engine/anim/Animatable.h"
#include "engine/gui/GuiComponent.h"
#include "engine/gui/Look.h"

namespace vx {

/// Changes of state and selection blend over the time that the look gives them.
class Plate final : public GuiComponent, public Tintable {
public:
    const std::string& LookName() const { return look; }
    /// Throws for a name that the theme lacks.
    void SetLook(std::string_view name);
    LookState State() const { return state; }
    void SetState(LookState value);
    bool IsSelected() const { return selected; }
    void SetSelected(bool value);

    /// These take the place of the look's own, under its states.
    void SetFill(Gradient value);
    void SetBorder(Border value);
    /// The fill as one colour.
    Color GetColor() const override;
    void SetColor(Color color) override { SetFill({color, color}); }

    /// The share of its width, from the left, that is drawn: a bar's progress.
    float FillAmount() const { return amount; }
    void SetFillAmount(float share) { amount = Clamp01(share); }

    void OnLoaded() override { Resolve(); }
    void OnEnable() override { shown = false; }
    void Adjust(PaintState& paint) override;
    void DrawBehind(Painter& painter) override;
    bool BlocksPointer() const override { return Target().Blocks; }

private:
    Appearance Resolve() const;
    const Appearance& Target() const;
    Appearance Current() const;
    void BeginChange();

    std::string look = "none";
    LookState state = LookState::Normal;
    bool selected = false;
    float amount = 1;
    std::optional<Gradient> fill;
    std::optional<Border> border;
    std::optional<Glow> glow;
    std::optional<Color> ink;
    std::optional<float> radius;
    std::optional<float> skew;

    mutable std::optional<Appearance> target;
    Appearance from;
    double changedAt = -Infinity;
    /// Changes made before it has been seen take no time.
    bool shown = false;
    PlateStyle drawn;

    BOOST_DESCRIBE_CLASS(Plate, (GuiComponent), (), (),
                         (look, state, selected, amount, fill, border, glow, ink, radius, skew))
};

}  // namespace vx
