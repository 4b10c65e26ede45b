/*
 * Shows a text badge and the selected state of one button. `PlayAnim` compares the old and new
 * index with its own, so one call can go to every button alike.
 */
#include "ui/widgets/UINavigationBarButton.h"

#include "engine/scene/ComponentType.h"

namespace vx {

VX_COMPONENT(UINavigationBarButton);

void UINavigationBarButton::SetBadge(bool show, std::string count) {
    if (!badge) return;
    badge->Enable(show);
    badge->SetText(std::move(count));
}

void UINavigationBarButton::PlayAnim(int oldIndex, int newIndex) {
    Extensions::SetActiveFast(goSelected, newIndex == index);
    if (!animation) return;
    // If both indices are this button's, the selected clip plays again; if neither is, no clip
    // starts.
    if (newIndex == index)
        animation->Play(clipSelected);
    else if (oldIndex == index)
        animation->Play(clipDeselected);
}

}  // namespace vx
