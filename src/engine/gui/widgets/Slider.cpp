/*
 * Turns a pointer's x into a value and the value back into a knob position. Both directions go
 * through Travel, so the knob's centre follows the pointer as far as the track allows. A press is
 * handled as a drag, and the value's event is raised only when the stored value really changes.
 */
#include "engine/gui/widgets/Slider.h"

#include "engine/gui/GuiRect.h"
#include "engine/gui/Theme.h"
#include "engine/gui/draw/Painter.h"
#include "engine/scene/ComponentType.h"

namespace vx {
namespace {

const Vec2 NaturalSize{320, 56};
const Vec2 KnobSize{24, 46};
constexpr float TrackHeight = 16;

}  // namespace

VX_COMPONENT(Slider);

void Slider::SetValueSilently(float wanted) {
    // Clamping comes last, so a fractional bound beats rounding: with a maximum of 2.5, a wanted
    // 2.6 rounds to 3 and ends as 2.5.
    value = Clamp(whole ? std::round(wanted) : wanted, min, max);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    if (value != before) OnValueChanged.Raise(value);
}

void Slider::SetRange(float lowest, float highest) {
    min = lowest;
    max = highest;
    // Brings the old value into the new range and raises the event if that moves it.
    SetValue(value);
}

Rect Slider::Travel() const {
    const Rect inner = GetRect().Inner();
    // Inset by half a knob at both ends: an inner width of 320 leaves 296.
    return {inner.x + KnobSize.x / 2, inner.Center().y, inner.width - KnobSize.x, 0};
}

void Slider::OnDrag(const PointerEvent& event) {
    const float x = GetRect().ToLocal(event.Position).x;
    SetValue(Lerp(min, max, InverseLerp(Travel().x, Travel().Max().x, x)));
}

std::optional<Vec2> Slider::MeasureContent(Vec2 room) {
    return Vec2(std::min(NaturalSize.x, room.x), NaturalSize.y);
}

void Slider::Draw(Painter& painter) {
    const Theme& theme = Theme::Instance();
    const Rect inner = GetRect().Inner();
    const Vec2 knob = Lerp(Travel().Min(), Travel().Max(), InverseLerp(min, max, value));
    const Rect track{inner.x, knob.y - TrackHeight / 2, inner.width, TrackHeight};
    painter.DrawPlate(track, theme.GetPlate("slider-track"));
    // The fill ends at the knob's centre, and the knob is drawn last to cover that edge.
    painter.DrawPlate({track.x, track.y, knob.x - track.x, TrackHeight}, theme.GetPlate("slider-fill"));
    painter.DrawPlate(Rect::FromMinMax(knob - KnobSize / 2.f, knob + KnobSize / 2.f), theme.GetPlate("slider-knob"));
}

}  // namespace vx
