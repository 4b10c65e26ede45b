/*
 * Fills one layout as either a message or a question, by the number of parameters, and wires its
 * buttons to match.
 */
#include "ui/system/UIGeneralInfoPopup.h"

#include "base/Text.h"
#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UIGeneralInfoPopup);

void UIGeneralInfoPopup::InitComponents() {
    const auto header = paramList.Get<std::string>(0);
    txtHeader->SetText(text::ToUpper(header));
    txtHeader->Owner()->Parent()->SetActive(!header.empty());
    txtContent->SetText(paramList.Get<std::string>(1));

    // Only the two actions of Yes and No bring the count to four.
    const bool isQuestion = paramList.Count() == 4;
    goMessageIcon->SetActive(!isQuestion);
    goQuestionIcon->SetActive(isQuestion);
    btnClose->SetActive(!isQuestion);
    btnYes->SetActive(isQuestion);
    btnNo->SetActive(isQuestion);
    btnClose->Click = {this, &UIGeneralInfoPopup::OnBtnClose};
    btnYes->Click = paramList.Get<Action>(2);
    btnNo->Click = paramList.Get<Action>(3);
}

void UIGeneralInfoPopup::OnBtnClose() {
    // Taken out before Close, so that running it afterwards no longer needs this popup's
    // parameters.
    const auto onOk = paramList.Get<Action>(2);
    Close();
    onOk();
}

}  // namespace vx
