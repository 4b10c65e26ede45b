/// The notices that stop play: a forced update, maintenance and a ban. None has parameters.
#pragma once

#include "ui/UIPanelBase.h"

namespace vx {

/// Offers only the store, and never closes.
class UIForceUpdatePopup : public UIPanelBase {
public:
    bool IsHideClose() override { return true; }

private:
    void InitComponents() override;
    static void OnBtnStore();

    Ref<Text> txtText;
    Ref<UIButton> btnStore;

    BOOST_DESCRIBE_CLASS(UIForceUpdatePopup, (UIPanelBase), (), (), (txtText, btnStore))
};

/// The next successful log-in closes it, and so does the back key.
class UIServerMaintenancePopup : public UIPanelBase {
    void InitComponents() override {}

    BOOST_DESCRIBE_CLASS(UIServerMaintenancePopup, (UIPanelBase), (), (), ())
};

/// Counts a temporary ban down, and then restarts the client.
class UIUserBannedPopup : public UIPanelBase {
public:
    bool IsHideClose() override { return true; }
    void UpdateSeconds(DateTime serverTime) override;

private:
    void InitComponents() override;
    static void OnBtnSupport();

    Ref<SceneObject> goTemp, goPerma;
    Ref<Text> txtTempTime;
    Ref<UIButton> btnSupport;
    bool isPermanent = false;
    bool isClosedSelf = false;
    DateTime end;

    BOOST_DESCRIBE_CLASS(UIUserBannedPopup, (UIPanelBase), (), (), (goTemp, goPerma, txtTempTime, btnSupport))
};

}  // namespace vx
