/// The credits, which come in line by line in a new order each time. No parameters.
#pragma once

#include "ui/UIPanelBase.h"

namespace vx {

class UICreditsPopup : public UIPanelBase {
    void InitComponents() override;
    Task<> StartAnim();

    std::vector<Ref<SceneObject>> names;
    Ref<UIButton> btnClose;
    /// The first line's height above the place that the template gives them all, and the step down to the next.
    float firstLineOffset = 0;
    float lineSpacing = 0;

    BOOST_DESCRIBE_CLASS(UICreditsPopup, (UIPanelBase), (), (), (names, btnClose, firstLineOffset, lineSpacing))
};

}  // namespace vx
