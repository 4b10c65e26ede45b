/// A message or a question. Parameters: header and body; then nothing, or an `Action` that follows OK, or the
/// `Action`s of Yes and No, which must close the popup themselves. A second show replaces what the first said.
#pragma once

#include "ui/UIPanelBase.h"

namespace vx {

class UIGeneralInfoPopup : public UIPanelBase {
    void InitComponents() override;
    void ReInitComponents() override { InitComponents(); }
    void OnBtnClose();

    Ref<Text> txtHeader, txtContent;
    Ref<UIButton> btnClose, btnYes, btnNo;
    Ref<SceneObject> goMessageIcon, goQuestionIcon;

    BOOST_DESCRIBE_CLASS(UIGeneralInfoPopup, (UIPanelBase), (), (),
                         (txtHeader, txtContent, btnClose, btnYes, btnNo, goMessageIcon, goQuestionIcon))
};

}  // namespace vx
