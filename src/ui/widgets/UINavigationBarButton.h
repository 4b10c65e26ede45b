/// A button of a navigation bar, which knows its place and follows the bar's selection.
#pragma once

#include "ui/widgets/UIBadge.h"
#include "ui/widgets/UIButton.h"

namespace vx {

class UINavigationBarButton : public UIButton {
public:
    int Index() const { return index; }
    using UIButton::SetBadge;
    void SetBadge(bool show, std::string count);
    void PlayAnim(int oldIndex, int newIndex);

private:
    OptionalRef<Animator> animation;
    std::string clipSelected;
    std::string clipDeselected;
    OptionalRef<SceneObject> goSelected;
    OptionalRef<UIBadge> badge;
    int index = 0;

    BOOST_DESCRIBE_CLASS(UINavigationBarButton, (UIButton), (), (),
                         (animation, clipSelected, clipDeselected, goSelected, badge, index))
};

}  // namespace vx
