/*
 * Works out how a surface looks from its theme look, its own overrides, selection and state, and
 * blends to a new appearance over time. The resolved target is cached until a setter drops it.
 * Adjust computes the frame's plate and stores it for DrawBehind, so it has to run first.
 */
#include "engine/gui/widgets/Plate.h"

#include "base/Clock.h"
#include "engine/gui/GuiRect.h"
#include "engine/gui/Theme.h"
#include "engine/gui/draw/Painter.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

/// A pulsing glow swings this far to either side of its opacity.
constexpr float PulseDepth = 0.3f;

}  // namespace

VX_COMPONENT(Plate);

// Later patches win where they overlap: the plate's own values cover the look's normal ones, and
// selection and then state cover both.
Appearance Plate::Resolve() const {
    const Look& named = Theme::Instance().GetLook(look);
    Appearance result;
    named.Normal.ApplyTo(result);
    AppearancePatch{fill, border, glow, ink, radius, skew}.ApplyTo(result);
    if (selected) named.Selected.ApplyTo(result);
    if (state == LookState::Hover) named.Hover.ApplyTo(result);
    if (state == LookState::Pressed) named.Pressed.ApplyTo(result);
    if (state == LookState::Disabled) named.Disabled.ApplyTo(result);
    return result;
}

const Appearance& Plate::Target() const {
    if (!target) target = Resolve();
    return *target;
}

Appearance Plate::Current() const {
    const double elapsed = Clock::RealTime() - changedAt;
    // A start of -Infinity makes the elapsed time infinite, which means no blend. Zero seconds
    // also returns here, before the division.
    if (elapsed >= Target().Seconds) return Target();
    return Appearance::Between(from, Target(), Eased(Ease::OutCubic, float(elapsed) / Target().Seconds));
}

// Call this before storing the new state or selection: Current may have to resolve the old target
// first.
void Plate::BeginChange() {
    if (shown) {
        from = Current();
        changedAt = Clock::RealTime();
    }
    target.reset();
}

void Plate::SetLook(std::string_view name) {
    if (name == look) return;
    look = Theme::Instance().GetLook(name).Name;
    target.reset();
    // A new look appears at once, dropping a blend under way.
    changedAt = -Infinity;
}

void Plate::SetState(LookState value) {
    if (value == state) return;
    BeginChange();
    state = value;
}

void Plate::SetSelected(bool value) {
    if (value == selected) return;
    BeginChange();
    selected = value;
}

void Plate::SetFill(Gradient value) {
    fill = value;
    // The start of a running blend is kept, so it carries on towards the new fill.
    target.reset();
}

void Plate::SetBorder(Border value) {
    border = value;
    target.reset();
}

Color Plate::GetColor() const {
    return Target().Plate.Fill.From;
}

void Plate::Adjust(PaintState& paint) {
    shown = true;
    const Appearance now = Current();
    drawn = now.Plate;
    if (now.Pulse > 0) {
        // The phase runs from 0 to 1 in each period: at 5 seconds with a period of 2 it is 0.5.
        // The glow's alpha swings between 0.7 and 1.3 of its own.
        const auto phase = float(std::fmod(Clock::RealTime(), now.Pulse)) / now.Pulse;
        drawn.Glow.Tint.a *= 1 + PulseDepth * std::sin(2 * Pi * phase);
    }
    if (now.Ink) paint.Ink = now.Ink;
    for (Color* part : {&drawn.Fill.From, &drawn.Fill.To, &drawn.Border.Tint})
        *part = (*part * now.Brightness).WithAlpha(part->a);
    if (now.Scale != 1 || now.Drop != 0) paint.Displace({0, -now.Drop}, now.Scale, GetRect().Area().Center());
}

void Plate::DrawBehind(Painter& painter) {
    Rect area = GetRect().Area();
    area.width *= amount;
    painter.DrawPlate(area, drawn);
}

}  // namespace vx
