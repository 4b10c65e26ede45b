/// A value chosen by moving a knob along a track.
#pragma once

#include "base/Event.h"
#include "engine/gui/GuiComponent.h"
#include "engine/gui/input/PointerHandler.h"

namespace vx {

class Slider final : public GuiComponent, public PointerHandler, public DragHandler {
public:
    float Value() const { return value; }
    /// Keeps it within the range, and raises `OnValueChanged` when that changes it.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float lowest, float highest);

    Event<float> OnValueChanged;

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    std::optional<Vec2> MeasureContent(Vec2 room) override;
    void Draw(Painter& painter) override;

private:
    /// Where the knob's centre may go.
    Rect Travel() const;

    float value = 0;
    float min = 0;
    float max = 1;
    bool whole = false;

    BOOST_DESCRIBE_CLASS(Slider, (GuiComponent), (), (), (value, min, max, whole))
};

}  // namespace vx
