/// Blocks all input while a command is under way, unseen unless that takes long. Parameter: the `ServerCmd`.
#pragma once

#include "server/protocol/ServerCmd.h"
#include "ui/UIPanelBase.h"

namespace vx {

class UIServerConnectionPopup : public UIPanelBase {
public:
    bool IsHideClose() override { return true; }
    void ShowLoading() { goLoading->SetActive(NeedLoadingComponents()); }

private:
    void InitComponents() override;
    Task<> AnimOut() override { return {}; }
    Task<> ShowLoadingText();
    /// The end of a race is reported while its finish plays, which nothing should cover.
    bool NeedLoadingComponents() const { return cmd != ServerCmd::user_endGame; }

    Ref<SceneObject> goLoading, goLoadingText;
    ServerCmd cmd{};

    BOOST_DESCRIBE_CLASS(UIServerConnectionPopup, (UIPanelBase), (), (), (goLoading, goLoadingText))
};

}  // namespace vx
