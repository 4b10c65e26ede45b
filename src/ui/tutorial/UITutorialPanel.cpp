/*
 * Lays the overlay button over the tutorial's target and turns the arrow towards it.
 * InitComponents and ReInitComponents lead down one path: the target goes into a weak reference,
 * the overlay button is hidden, and a quarter of a second later Place fits it to the target. A
 * click on the overlay button is passed on, if the target still lives.
 */
#include "ui/tutorial/UITutorialPanel.h"

#include "base/Scheduler.h"
#include "engine/gui/Canvas.h"
#include "engine/scene/ComponentType.h"
#include "ui/effects/EasedAnimations.h"

namespace vx {

VX_COMPONENT(UITutorialPanel);
VX_COMPONENT(UITutorialTextBubble);

namespace {

enum Parameter { Target = 2, PointerOffset, PointerScale };

/// The arrow points up when it is not turned, and always comes from the middle of the screen.
float ArrowAngle(Vec2 fromCentre) {
    // An offset of (200, -100) gives -123 and (-200, 100) gives 33; an x of 0 counts as left.
    const float angle = fromCentre.y >= 0 ? 33 : 123;
    return fromCentre.x > 0 ? -angle : angle;
}

}  // namespace

void UITutorialPanel::InitComponents() {
    btn->Click = {this, &UITutorialPanel::OnClick};
    ReInitComponents();
}

void UITutorialPanel::ReInitComponents() {
    parentButton = paramList.Get<Ref<UIButton>>(Target);
    btn->SetActive(false);
    UpdatePosition();
}

void UITutorialPanel::OnClick() {
    if (const auto target = parentButton.Lock()) target->SimulateClick();
}

Task<> UITutorialPanel::UpdatePosition() {
    co_await Delay(250ms);
    // Panel or target may have gone during the wait.
    if (IsAlive() && parentButton.IsAlive()) Place();
}

void UITutorialPanel::Place() {
    const Rect area = parentButton.Lock()->GetComponent<GuiRect>()->WorldRect();
    btn->SetActive(true);
    const auto rect = btn->GetComponent<GuiRect>();
    rect->SetSize(area.Size());
    rect->SetWorldPosition(area.Center());
    Extensions::SetPlace(*fxParent, paramList.Get<Vec3>(PointerOffset));
    fxParent->SetLocalScale(Vec3(paramList.Get(PointerScale, 1.0f)));
    arrow->SetLocalEulerAngles({0, 0, ArrowAngle(area.Center() - Canvas::Instance()->Size() / 2.0f)});
}

}  // namespace vx
