/// The tutorial's overlay: it dims all but the target, points at it and passes a click on to it. Only the tutorial
/// manager removes it. Parameters: the tutorial, the step, the target button, the pointer's offset and its scale.
#pragma once

#include "ui/UIPanelBase.h"

namespace vx {

class UITutorialPanel : public UIPanelBase {
public:
    /// Lays the overlay on its target, once that has had a moment to come to rest.
    Task<> UpdatePosition();
    void Close() override {}

private:
    void InitComponents() override;
    void ReInitComponents() override;
    bool ControlsTopbar() const override { return false; }
    void OnClick();
    void Place();

    Ref<UIButton> btn;
    Ref<SceneObject> fxParent;
    Ref<SceneObject> arrow;
    WeakRef<UIButton> parentButton;

    BOOST_DESCRIBE_CLASS(UITutorialPanel, (UIPanelBase), (), (), (btn, fxParent, arrow))
};

/// A speaker's name and a line of advice.
class UITutorialTextBubble : public UIPanelBase {
public:
    Ref<Text> text_name;
    Ref<Text> text_desc;

private:
    void InitComponents() override {}

    BOOST_DESCRIBE_CLASS(UITutorialTextBubble, (UIPanelBase), (text_name, text_desc), (), ())
};

}  // namespace vx
