/// The one panel controller: the stack of panels, the shell around it (background, top bar, input blocking) and the
/// popups and reward shows that every screen uses. Sequences of popups are built by awaiting one after another.
#pragma once

#include <map>

#include "data/rewards/ServerReward.h"
#include "data/rewards/ServerRewardReason.h"
#include "engine/scene/Template.h"
#include "ui/MenuRoles.h"
#include "ui/PanelNames.h"
#include "ui/UIPanelBase.h"

namespace vx {

class DatabaseChanges;
class GuiRect;
class Image;
class UICarBlueprint;
class UICurrencyReceivedEffect;
class VehicleSaveData;
struct UIPanelData;

/// The name of a panel class, which need only be declared.
template <class Panel>
const std::string& PanelName() {
    static const std::string name = [] {
        std::string pointerName = TypeName(typeid(Panel*));
        pointerName.pop_back();
        return pointerName;
    }();
    return name;
}

/// All the calls that take a panel class work with its declaration in PanelNames.h, except `GetPanel`.
class UIController : public Component {
public:
    /// Made at first use, under the canvas; it outlives scene loads and restarts.
    static Ref<UIController> Instance();

    Event<const Ref<UIPanelBase>&> OnPanelShowed;
    Event<const Ref<UIPanelBase>&> OnPanelClosed;
    Event<const Ref<UIPanelBase>&> OnPanelActivated;

    /// Starts with an empty stack, for a new start-up. Until `EndStartUp`, a template that cannot be loaded throws
    /// InstalledFileError, so that the start-up can name the damaged file and end the game.
    void Init();
    /// From here on, a panel whose template cannot be loaded is left out, with an error in the log, and a wait for it
    /// ends at once, so that the screen that asked for it goes on.
    void EndStartUp() { isStartingUp = false; }
    /// Keeps the player's input away until the next `Init`, while the panels of a game that is ending take their leave.
    void Shut();

    // The stack. Its order is that of the first shows; the drawing order is that of the latest.

    const std::vector<Ref<UIPanelBase>>& Panels() const { return panels; }
    /// The lowest live panel that is a `T`, a panel class or a role; empty when there is none.
    template <class T>
    Ref<T> GetPanel() const {
        for (const auto& panel : panels)
            if (Ref<T> match = panel.IsAlive() ? panel.template As<T>() : nullptr) return match;
        return nullptr;
    }
    /// The same, as a plain panel.
    template <class T>
    Ref<UIPanelBase> FindPanel() const {
        return FindPanel(PanelName<T>());
    }
    Ref<UIPanelBase> FindPanel(const std::string& className) const;
    /// Whether there is one, and it is switched on.
    template <class T>
    bool IsPanelAlive() const {
        return IsPanelAlive(PanelName<T>());
    }
    bool IsPanelAlive(const std::string& className) const;
    bool DoesPanelExist(const Ref<UIPanelBase>& panel) const;
    bool HasPopup() const;
    bool HasTopbarDisablePanel() const;

    Ref<Template> LoadPanel(const UIPanelData& row) const;
    void PreLoadPanels();

    /// The panel is in the stack, initialised and active by the time this returns. A `Ref<SceneObject>` as the first
    /// parameter becomes the parent of a new panel. A template that cannot be loaded during the start-up throws
    /// InstalledFileError, before this returns.
    template <class T>
    void ShowPanel(ParamList parameters = {}) {
        ShowPanelByName(PanelName<T>(), std::move(parameters));
    }
    Task<> ShowPanelByName(std::string className, ParamList parameters = {});
    Task<> ShowPanel(Ref<UIPanelBase> panel, ParamList parameters = {});
    /// Ends when the panel is gone or switched off; at once if it cannot be shown.
    template <class T>
    Task<> ShowPanelAndWait(ParamList parameters = {}) {
        return ShowAndWait(PanelName<T>(), std::move(parameters));
    }
    template <class T, class TBehind>
    void ShowPanelAndSendBehind(ParamList parameters = {}) {
        ShowPanel<T>(std::move(parameters));
        SendBehind(FindPanel<T>(), FindPanel<TBehind>());
    }

    /// Hiding destroys a panel unless it asks to stay; closing always does. Neither touches one that is not shown.
    Task<> HidePanelAsync(Ref<UIPanelBase> panel);
    Task<> ClosePanelAsync(Ref<UIPanelBase> panel);
    void HidePanel(Ref<UIPanelBase> panel) { HidePanelAsync(std::move(panel)); }
    template <class T>
    Task<> HidePanelAsync() {
        return HidePanelAsync(FindPanel<T>());
    }
    template <class T>
    void HidePanel() {
        HidePanelAsync<T>();
    }
    template <class T>
    Task<> ClosePanelAsync() {
        return ClosePanelAsync(FindPanel<T>());
    }
    template <class T>
    void ClosePanel() {
        ClosePanelAsync<T>();
    }
    Task<> CloseAllPanel();
    /// Spares the panels of exactly these classes.
    template <class... Spared>
    Task<> CloseAllPanelExcept() {
        return CloseAllExcept({PanelName<Spared>()...});
    }
    Task<> CloseAllPopup();

    /// Lets the topmost panel apply its flags again, and updates the tutorial.
    void ActivateLastPanel();
    void ActivatePanel(const Ref<UIPanelBase>& panel);
    void DeactivatePanel(const Ref<UIPanelBase>& panel);
    void RemoveAllStuckedPanels();

    // The shell

    /// Enters the main menu; ends after its offers and news.
    Task<> ShowMenu();
    /// Blocks the pointer for every panel shown so far. There is no counter: the last call wins.
    void SetInputEnabled(bool inputEnabled);
    bool IsInputEnabled() const { return !inputEater->IsActiveSelf(); }
    void ShowMenuBackground(bool isDark);
    void HideMenuBackground();
    void SetShowroom(const Ref<ShowroomRole>& value);
    /// The showroom, while it is drawn, stands in for the menu background.
    void SetCarRendering(bool needed);
    void ShowBackgroundCarBlueprint(bool show);
    /// Chooses the car that the strip names and that gives the background its colour.
    void SetBackgroundCarBlueprint(Ref<VehicleSaveData> car);
    /// Does nothing for false.
    void ShowTopBarOnTop(bool top);
    void HideTopBar() { HidePanel<UITopBar>(); }
    void RefreshTopbar();
    void PlayTouchFeedback(Vec2 canvasPosition);

    // Shared popups and rewards

    Task<> ShowInfoPopupAndWait(std::string message);
    /// Neither button closes the popup: each action must.
    Task<> ShowPopupOkCancelAndWait(std::string message, Action onYes, Action onNo);
    /// `onSuccess` runs when the player has made up for missing coins.
    void ShowNotEnoughMoneyPopup(const Price& price, Action onSuccess = {});
    void JumpToShop(ShopOpenType tab);
    Task<> ShowRewardReceivedPopup(ServerReward reward);
    Task<> ShowChestOpenMenu(ServerChestReward reward);
    /// Presents all that an answer granted for one reason, once: the list, the chests and the cars that they unlock.
    Task<> ShowRewardReceivedPopup(Ref<DatabaseChanges> changes, ServerRewardReason reason);
    Task<> ShowVehcileRewards(std::vector<VehicleReward> cars);
    Task<> ShowCarUnlockAnim(Ref<VehicleSaveData> car);
    Task<> ShowCarLevelUpAnim(Ref<VehicleSaveData> car);
    /// A new effect above all panels, to be played at once.
    Ref<UICurrencyReceivedEffect> GetCurrencyReceivedEffect();

    /// The element at `index`, or else a new copy of `original` beside it, appended; the copy is not switched on.
    template <class T>
    static Ref<T> GetOrCreateListElement(std::vector<Ref<T>>& list, size_t index, const Ref<T>& original) {
        if (index < list.size()) return list[index];
        return list.emplace_back(Instantiate(original, Ref(original->Owner()->Parent())));
    }
    /// The elements are switched off at once, so that what takes their place is laid out without them.
    template <class T>
    static void DestroyList(std::vector<Ref<T>>& list) {
        for (const auto& element : std::exchange(list, {})) {
            if (!element.IsAlive()) continue;
            element->SetActive(false);
            element->Owner()->Destroy();
        }
    }

    void OnWake() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

private:
    /// The panel of that class that is in the stack, else a new one; none when it cannot be made.
    Ref<UIPanelBase> FindOrMakePanel(const std::string& className, const ParamList& parameters);
    Task<> ShowAndWait(std::string className, ParamList parameters);
    Task<> CloseAllExcept(std::vector<std::string> spared);
    Task<> DestroyAllExcept(std::vector<std::string> spared);
    Task<> Dismiss(Ref<UIPanelBase> panel, bool destroy);
    void Discard(const Ref<UIPanelBase>& panel);
    static void SendBehind(const Ref<UIPanelBase>& panel, const Ref<UIPanelBase>& front);
    void Tick(float deltaTime);
    void GoBack();
    void RefreshBackground();
    /// Keeps the showroom's last picture while a popup's cover all but hides it, which saves drawing it.
    void HoldShowroomStill();
    Task<> ShowOffersAndNews();
    Task<> ShowUncovered(std::string className, Ref<VehicleSaveData> car, std::vector<Ref<UIPanelBase>> hidden);
    void HideMainMenuGUI();

    std::vector<Ref<UIPanelBase>> panels;
    std::map<std::string, Ref<Template>> panelsLoaded;
    float lastTime = 0;

    Ref<SceneObject> guiBackgroundCanvas;
    Ref<SceneObject> guiBackground;
    Ref<UICarBlueprint> guiCarBlueprint;
    Ref<SceneObject> inputEater;
    Ref<Animator> animTouchFeedback;
    Ref<Template> currencyReceivedEffectTemplate;
    Ref<VehicleSaveData> saveData;
    WeakRef<ShowroomRole> showroom;
    bool isShut = false;
    bool isStartingUp = false;
    bool wantsBackground = false;
    bool wantsCarRendering = true;

    BOOST_DESCRIBE_CLASS(UIController, (Component), (), (),
                         (guiBackgroundCanvas, guiBackground, guiCarBlueprint, inputEater, animTouchFeedback,
                          currencyReceivedEffectTemplate))
};

}  // namespace vx
