/// The main menu's banner that shows how far a mission has come.
#pragma once

#include "base/Task.h"
#include "engine/gui/widgets/Text.h"
#include "ui/widgets/UIProgressBar.h"

namespace vx {

class UIMissionProgress : public Component {
public:
    /// Takes it off the screen at once.
    void ResetPos() { goBanner->SetActive(false); }
    Task<> AnimateProgress(std::string name, int64_t from, int64_t to, int64_t need);

private:
    Ref<SceneObject> goBanner;
    Ref<Text> txtName;
    Ref<UIProgressBar> pbProgress;

    BOOST_DESCRIBE_CLASS(UIMissionProgress, (Component), (), (), (goBanner, txtName, pbProgress))
};

}  // namespace vx
