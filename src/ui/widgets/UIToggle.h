/// Steps through a fixed set of options, one for each click of its button. In the Toggle widget 0 is off and 1 is on.
#pragma once

#include "ui/widgets/UIButton.h"

namespace vx {

class UIToggle : public Component {
public:
    /// Raised after every change and every `SetIndex`: set the stored value first, and then listen.
    Action OnChanged;

    int Index() const { return idx; }
    void SetIndex(int index);
    bool Enabled() const { return button && button->Enabled; }
    void Enable(bool enable);

    void OnWake() override;

private:
    void OnClick();
    Task<> Refresh();

    OptionalRef<UIButton> button;
    std::vector<Ref<SceneObject>> options;
    /// For the first options, a clip of the toggle's own animator that leads to it.
    std::vector<std::string> anims;
    int idx = 0;

    BOOST_DESCRIBE_CLASS(UIToggle, (Component), (), (), (button, options, anims))
};

}  // namespace vx
