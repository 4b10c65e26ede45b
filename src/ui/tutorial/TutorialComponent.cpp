/*
 * Registers a target with TutorialManager for as long as it lives, and passes on the events that
 * may complete its step. The manager decides whether they count.
 */
#include "ui/tutorial/TutorialComponent.h"

#include "engine/scene/ComponentType.h"
#include "ui/UIController.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {

VX_COMPONENT(TutorialComponent);

void TutorialComponent::OnStart() {
    TutorialManager::Instance()->AddTutorialComponent(this);
    if (const auto button = GetComponent<UIButton>()) button->ClickExt.Add({this, &TutorialComponent::Complete});
    if (CompleteWhenShowed) {
        // The call below does nothing if the step's turn has not come yet, so each later
        // activation of a panel tries again.
        UIController::Instance()->OnPanelActivated.Add({this, &TutorialComponent::Complete});
        Complete();
    }
    // The update that its panel's show began has passed by the time that a target starts.
    if (TutorialManager::Instance()->IsActualTutorial(Type)) TutorialManager::Instance()->UpdateTutorial();
}

void TutorialComponent::OnDestroy() {
    TutorialManager::Instance()->RemoveTutorialComponent(this);
}

Task<> TutorialComponent::ShowTutorialArrow() {
    // Such a step has nothing to press, so no overlay is shown.
    if (CompleteWhenShowed) return {};
    return TutorialManager::Instance()->ShowTutorialPanel(Step, GetComponent<UIButton>(), Offset, FXScale);
}

void TutorialComponent::Complete() {
    TutorialManager::Instance()->SetTutorialStepCompleted(Type, Step);
}

}  // namespace vx
