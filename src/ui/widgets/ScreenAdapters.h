/// Components that adapt an element to the shape of the screen as it is when they start, or to what is in view.
#pragma once

#include "base/Enum.h"
#include "engine/gui/GuiRect.h"

namespace vx {

/// Blends its layout's gap from that for the design's shape to that for a screen half as wide.
class UIDynamicSpacing : public Component {
public:
    void OnStart() override;

private:
    float spacingAtAspect1 = 0, spacingAtAspect2 = 0;
    Vec2 gridSpacingAtAspect1, gridSpacingAtAspect2;

    BOOST_DESCRIBE_CLASS(UIDynamicSpacing, (Component), (), (),
                         (spacingAtAspect1, spacingAtAspect2, gridSpacingAtAspect1, gridSpacingAtAspect2))
};

VX_ENUM(ScaleType, scaleWithAspect = 0, scaleToFit = 1, scaleWithAspectOnlyInWiderAspect = 2);

/// Scales a grid's cells and gaps, a column's gap, or else the element.
class UIScaleToFit : public Component {
public:
    void OnStart() override;

private:
    float Factor() const;

    ScaleType scaleType = ScaleType::scaleWithAspect;
    float scaleFactor = 1;
    bool scaleOnlyWidth = false, scaleOnlyHeight = false;
    bool adjustRectTransformSize = false;
    bool scaleGridSize = true;

    BOOST_DESCRIBE_CLASS(UIScaleToFit, (Component), (), (),
                         (scaleType, scaleFactor, scaleOnlyWidth, scaleOnlyHeight, adjustRectTransformSize,
                          scaleGridSize))
};

/// Makes its picture cover the screen.
class UIScaleToFit_Background : public Component {
public:
    void OnStart() override;

private:
    bool scaleTransform = false;

    BOOST_DESCRIBE_CLASS(UIScaleToFit_Background, (Component), (), (), (scaleTransform))
};

/// Switches an element off while its own element lies outside the canvas or the scroll view that it is in.
class UICullObject : public Component {
public:
    void OnUpdate(float deltaTime) override;

private:
    Ref<GuiRect> objectToCull;

    BOOST_DESCRIBE_CLASS(UICullObject, (Component), (), (), (objectToCull))
};

/// Lays a band over a part of an engine-speed gauge.
class UIRPMSwitchIndicator : public Component {
public:
    void Set(float min, float max);
    void Set(int lowRPM, int highRPM, int maxRPM);

private:
    Ref<GuiRect> rt;

    BOOST_DESCRIBE_CLASS(UIRPMSwitchIndicator, (Component), (), (), (rt))
};

}  // namespace vx
