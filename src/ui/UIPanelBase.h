/// The base of every menu, popup and overlay: its life cycle, the flags that its template sets, and its reactions to
/// the server, the tutorial, the language and the clock.
#pragma once

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/ParamList.h"
#include "base/Task.h"
#include "data/client/SoundType.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "server/protocol/ServerError.h"
#include "ui/widgets/UIButton.h"

namespace vx {

struct ServerResponse;

class UIPanelBase : public Component {
public:
    /// Otherwise a hidden panel stays in the stack, switched off, for its next show.
    bool DestroyWhenHide = true;
    /// A popup leaves the menu background, the showroom and the top bar's buttons as they are.
    bool IsPopup = false;
    bool NeedToAlignToSafeArea = false;
    bool DisableTopbarClick = false;
    bool ShowTopbarBackButton = false;
    bool ShowTopbarAll = true;
    bool ShowTopbarOnTop = true;
    bool ShowTopbarSecondaryMenus = true;
    bool HideTopbar = false;
    bool ShowMenuBackground = true;
    bool IsMenuBackgroundDark = false;
    /// The showroom is drawn behind this panel, in place of the menu background.
    bool NeedCarRendering = true;
    bool NeedMenuCarBlueprint = false;

    bool IsInputEnabed = false;

    /// Once in a panel's life; later calls do nothing.
    void Init(ParamList parameters = {});
    /// For a show of a panel that is in the stack already.
    virtual void ReInit(ParamList parameters);
    Task<> Show();
    /// Hides the panel, which stays in the stack. A show meanwhile wins.
    Task<> HideAsync();
    void Hide() { HideAsync(); }
    /// Runs at every show, and whenever the panel becomes the topmost one again.
    virtual void Activate();
    virtual void Deactivate();
    /// What the close button and the back key do.
    virtual void Close();

    /// Takes the panel out of sight and back without telling it, to clear the screen for a celebration. These
    /// nest: it is back when every hide has had its show.
    void FakeHide();
    void FakeShow();

    bool IsActivePanel() const { return isActive; }
    bool IsShown() const { return isShown; }
    virtual bool IsCloseable() { return true; }
    /// True makes the back key stop at this panel and close nothing.
    virtual bool IsHideClose() { return false; }
    virtual Action GetCustomTopbarBackAction() { return {}; }

    virtual void SetInputEnabled(bool inputEnabled) { IsInputEnabed = inputEnabled; }
    virtual void Refresh() {}
    /// Once a second, and once right after `InitComponents`.
    virtual void UpdateSeconds(DateTime /*serverTime*/) {}

    void OnDestroy() final { OnPanelDestroyed(); }

protected:
    /// Binds the widgets and reads `paramList`.
    virtual void InitComponents() = 0;
    virtual void ReInitComponents() {}
    virtual Task<> OnDatabaseChanged(Ref<ServerResponse> response);
    virtual Task<> OnServerError(ServerError error, std::string message);
    virtual void OnTutorialChanged() {}
    virtual void OnLocalizationChanged() {}
    virtual Task<> AnimIn();
    /// Plays `animHide` if `anim` has that clip, and else takes the elements out the way that they came in.
    virtual Task<> AnimOut();
    /// An override calls this one last.
    virtual void OnPanelDestroyed();
    /// Whether `Activate` applies the top-bar flags.
    virtual bool ControlsTopbar() const { return !isTopbarHided; }

    ParamList paramList;
    /// Set by a panel that has hidden the top bar itself, which `Activate` then leaves alone.
    bool isTopbarHided = false;

    OptionalRef<Animator> anim;
    std::string animHide = "UIGeneralMenuHide";
    SoundType sfxAnimIn = SoundType::UIMenuShow;
    SoundType sfxAnimOut = SoundType::UIMenuHide;
    /// The button of the popup frame. It runs `Close` unless the panel gives it another handler.
    OptionalRef<UIButton> closeButton;

private:
    void AlignToSafeArea();
    void ApplyBackgroundFlags();
    void ApplyTopbarFlags();
    void SetTakesPointer(bool takes);

    bool isInitialized = false;
    bool isActive = true;
    bool isShown = false;
    bool isLeaving = false;
    int fakeHides = 0;

    BOOST_DESCRIBE_CLASS(UIPanelBase, (Component),
                         (DestroyWhenHide, IsPopup, NeedToAlignToSafeArea, DisableTopbarClick, ShowTopbarBackButton,
                          ShowTopbarAll, ShowTopbarOnTop, ShowTopbarSecondaryMenus, HideTopbar, ShowMenuBackground,
                          IsMenuBackgroundDark, NeedCarRendering, NeedMenuCarBlueprint),
                         (anim, animHide, sfxAnimIn, sfxAnimOut, closeButton), ())
};

}  // namespace vx
