/*
 * Keeps the stack of panels: makes them from templates, shows them, hides or destroys them, and
 * passes the clock and the back key on to them. A show finds the live panel of the class or makes
 * a new one, adds it at the end of the stack and then starts it; hiding and closing both run
 * through one routine, which takes the panel out again and activates the topmost one left. Panels
 * are awaited in most of these steps, and the stack can change during each wait, so loops run over
 * copies and state is checked again afterwards. The shut flag stops the updates and keeps input
 * blocked until the next initialisation.
 */
#include "ui/UIController.h"

#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/content/AssetManager.h"
#include "data/client/UIPanelData.h"
#include "data/texts/LocalizationData.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/widgets/Text.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentType.h"
#include "player/rows/VehicleSaveData.h"
#include "server/ServerManager.h"
#include "ui/cards/UICarBlueprint.h"
#include "ui/tutorial/TutorialManager.h"

namespace vx {

VX_COMPONENT(UIController);

namespace {

constexpr auto PollInterval = 33ms;

// A reversed copy, so that callers may erase from the stack while they loop.
std::vector<Ref<UIPanelBase>> TopFirst(const std::vector<Ref<UIPanelBase>>& panels) {
    return {panels.rbegin(), panels.rend()};
}

}  // namespace

Ref<UIController> UIController::Instance() {
    // Held weakly, so this variable does not keep the controller alive; once it is gone, the next
    // call makes a new shell.
    static WeakRef<UIController> instance;
    if (auto existing = instance.Lock()) return existing;
    const auto shell = Instantiate(Assets::Load<Template>("panels/shell/Shell.xml"), Canvas::Instance()->Root());
    // Whatever else is put on the canvas, such as the dialogs of outside services, lies above all panels.
    shell->SetAsFirstSibling();
    instance = shell->GetComponentInChildren<UIController>();
    return instance.Lock();
}

void UIController::OnWake() {
    Text::SetTranslator([](std::string_view id) { return LocalizationData::GetText(LocalizationID{std::string(id)}); });
    LocalizationData::OnLocalizationChanged.Add(&Text::Retranslate);
    Canvas::Instance()->Pointers().OnAnyPress.Add(
        {this, [this](const PointerEvent& press) { PlayTouchFeedback(press.Position); }});
}

void UIController::OnDestroy() {
    panels.clear();
}

void UIController::Init() {
    // Goes through a copy, since each discard erases from the stack.
    for (const auto& panel : TopFirst(panels)) Discard(panel);
    // Must be cleared before input is enabled below, because enabling is ignored while the
    // controller is shut.
    isShut = false;
    isStartingUp = true;
    SetInputEnabled(true);
}

void UIController::Shut() {
    isShut = true;
    SetInputEnabled(false);
}

// Searches from the bottom, so the panel shown first wins. A class name that is not registered as
// a component type finds nothing.
Ref<UIPanelBase> UIController::FindPanel(const std::string& className) const {
    const ComponentType* type = ComponentType::Find(className);
    for (const auto& panel : panels)
        if (type && panel.IsAlive() && type->Includes(*panel)) return panel;
    return nullptr;
}

bool UIController::IsPanelAlive(const std::string& className) const {
    const auto panel = FindPanel(className);
    // Looks at the panel's own switch, not at those of its parents.
    return panel && panel->Owner()->IsActiveSelf();
}

bool UIController::DoesPanelExist(const Ref<UIPanelBase>& panel) const {
    return std::ranges::find(panels, panel) != panels.end();
}

// A popup that is alive but switched off counts too.
bool UIController::HasPopup() const {
    return std::ranges::any_of(panels, [](const auto& panel) { return panel.IsAlive() && panel->IsPopup; });
}

bool UIController::HasTopbarDisablePanel() const {
    return std::ranges::any_of(panels, [](const auto& panel) { return panel.IsAlive() && panel->DisableTopbarClick; });
}

// Only reads the preloaded templates; one that is loaded here is not added to them.
Ref<Template> UIController::LoadPanel(const UIPanelData& row) const {
    const auto loaded = panelsLoaded.find(row.PanelAsset.Name);
    return loaded != panelsLoaded.end() ? loaded->second : AssetManager::LoadAsset<Template>(row.PanelAsset);
}

void UIController::PreLoadPanels() {
    // A later call keeps what the first one loaded.
    if (!panelsLoaded.empty()) return;
    for (const UIPanelData* row : UIPanelData::GetPreLoadingPanels())
        panelsLoaded[row->PanelAsset.Name] = LoadPanel(*row);
}

// The new panel is not in the stack yet; ShowPanel puts it there.
Ref<UIPanelBase> UIController::FindOrMakePanel(const std::string& className, const ParamList& parameters) {
    if (Ref<UIPanelBase> panel = FindPanel(className)) return panel;
    const UIPanelData* row = UIPanelData::GetData(className);
    if (!row) {
        Log::Error("The panel {} cannot be shown: the balance data has no template for it", className);
        return nullptr;
    }
    // Every template comes with the game, so one that does not load is damaged, and stays so at every try.
    const Ref<Template> source = LoadPanel(*row);
    const auto original = source ? source->Root()->GetComponent<UIPanelBase>() : nullptr;
    if (!original) {
        InstalledFileError damaged(row->PanelAsset.Path, "holds no panel that can be shown");
        if (isStartingUp) throw damaged;
        Log::Error("The panel {} cannot be shown: {}", className, damaged.what());
        return nullptr;
    }
    // Without a parent as the first parameter, the panel goes under the controller's own object.
    return Instantiate(original, parameters.Get<Ref<SceneObject>>(0, Owner()));
}

Task<> UIController::ShowPanelByName(std::string className, ParamList parameters) {
    const Ref<UIPanelBase> panel = FindOrMakePanel(className, parameters);
    return panel ? ShowPanel(panel, std::move(parameters)) : Task<>();
}

Task<> UIController::ShowPanel(Ref<UIPanelBase> panel, ParamList parameters) {
    // A panel already in the stack keeps its place there and only takes the new parameters.
    if (DoesPanelExist(panel)) {
        panel->ReInit(std::move(parameters));
    } else {
        // Added before Init, so that whatever Init calls already finds the panel in the stack.
        panels.push_back(panel);
        try {
            panel->Init(std::move(parameters));
        } catch (...) {
            // Never shown, it could not be closed either, and would cover the screen for good.
            Discard(panel);
            throw;
        }
    }
    // Blocking reaches only the panels in the stack at that moment, so one shown after Shut has to
    // be blocked anew.
    if (isShut) SetInputEnabled(false);
    co_await panel->Show();
    OnPanelShowed.Raise(panel);
}

Task<> UIController::ShowAndWait(std::string className, ParamList parameters) {
    const Ref<UIPanelBase> panel = FindOrMakePanel(className, parameters);
    // The show is not awaited; the loop below watches the panel by its class name instead. It ends
    // at the first poll that finds no switched-on panel of that class, so the caller goes on up to
    // about 33 ms after the close, plus a frame.
    if (panel) ShowPanel(panel, std::move(parameters));
    while (IsPanelAlive(className)) co_await Delay(PollInterval);
}

void UIController::SendBehind(const Ref<UIPanelBase>& panel, const Ref<UIPanelBase>& front) {
    if (panel && front) panel->Owner()->SetSiblingIndex(front->Owner()->SiblingIndex());
}

Task<> UIController::HidePanelAsync(Ref<UIPanelBase> panel) {
    RemoveAllStuckedPanels();
    // An empty reference is allowed: Dismiss returns at once for it.
    return Dismiss(panel, panel && panel->DestroyWhenHide);
}

Task<> UIController::ClosePanelAsync(Ref<UIPanelBase> panel) {
    return Dismiss(std::move(panel), true);
}

Task<> UIController::Dismiss(Ref<UIPanelBase> panel, bool destroy) {
    if (!panel.IsAlive() || !panel->IsShown()) co_return;
    // Noted before the wait, so that a panel that was never in the stack is not mistaken below for
    // one removed meanwhile.
    const bool wasInStack = DoesPanelExist(panel);
    co_await panel->HideAsync();
    // During the hide, the panel may have been destroyed, shown again or taken out of the stack by
    // someone else. In each case this call has lost its claim on it and ends without an event.
    if (!panel.IsAlive() || panel->IsShown() || (wasInStack && !DoesPanelExist(panel))) co_return;
    // Discarded before the event, so listeners see a stack without it. The event is also raised
    // for a panel that is only hidden and stays.
    if (destroy) Discard(panel);
    OnPanelClosed.Raise(panel);
    ActivateLastPanel();
}

void UIController::Discard(const Ref<UIPanelBase>& panel) {
    panel->SetActive(false);
    panel->Owner()->Destroy();
    // The argument may be an element of this very vector, which shifts its elements while erasing.
    // The copy keeps the compared value fixed.
    std::erase(panels, Ref(panel));
}

// Unlike Dismiss, raises no closed event and activates no other panel; callers that want the next
// panel activated do so themselves. Panels that are not shown are destroyed as well.
Task<> UIController::DestroyAllExcept(std::vector<std::string> spared) {
    for (const auto& panel : TopFirst(panels)) {
        const UIPanelBase& object = *panel;
        // Compares the object's actual class, so a class derived from a spared one is not spared.
        if (!panel.IsAlive() || std::ranges::count(spared, TypeName(typeid(object))) > 0) continue;
        if (panel->IsShown()) Log::Info("HIDE - {}", panel->Owner()->Name());
        co_await panel->HideAsync();
        Discard(panel);
    }
    RemoveAllStuckedPanels();
}

Task<> UIController::CloseAllPanel() {
    return DestroyAllExcept({});
}

Task<> UIController::CloseAllExcept(std::vector<std::string> spared) {
    co_await DestroyAllExcept(std::move(spared));
    ActivateLastPanel();
}

Task<> UIController::CloseAllPopup() {
    // Closing erases from the stack, hence the copy. Popups that are not shown stay, because
    // Dismiss leaves them alone.
    for (const auto& panel : std::vector(panels))
        if (panel->IsPopup) co_await ClosePanelAsync(panel);
}

void UIController::ActivateLastPanel() {
    for (const auto& panel : TopFirst(panels)) {
        // The top bar is passed over: with the main menu below it in the stack, the menu is the
        // one activated.
        if (!panel.IsAlive() || panel.As<TopBarRole>() || !panel->Owner()->IsActiveSelf()) continue;
        panel->Activate();
        break;
    }
    // Runs even when no panel was found to activate.
    TutorialManager::Instance()->UpdateTutorial();
}

void UIController::ActivatePanel(const Ref<UIPanelBase>& panel) {
    if (!panel.IsAlive()) return;
    panel->Activate();
    OnPanelActivated.Raise(panel);
}

void UIController::DeactivatePanel(const Ref<UIPanelBase>& panel) {
    if (panel.IsAlive()) panel->Deactivate();
}

void UIController::RemoveAllStuckedPanels() {
    std::erase_if(panels, [](const auto& panel) { return !panel.IsAlive(); });
}

void UIController::OnUpdate(float deltaTime) {
    if (isShut) return;
    HoldShowroomStill();
    Tick(deltaTime);
    // Comes last, so the ticks of this frame have already closed what they close.
    if (Input::WasKeyReleased(Key::Escape)) GoBack();
}

void UIController::Tick(float deltaTime) {
    lastTime += deltaTime;
    if (lastTime <= 1) return;
    // Keeps the remainder, so that the seconds do not drift: 0.98 plus a frame of 0.05 gives 1.03,
    // one tick, and 0.03 is carried over. After a frame of 3.5 seconds the overdue ticks follow
    // one per frame.
    lastTime -= 1;
    const DateTime serverTime = ServerManager::Now();
    // A tick may show or close panels, or restart the client.
    for (const auto& panel : std::vector(panels))
        if (panel.IsAlive() && DoesPanelExist(panel)) panel->UpdateSeconds(serverTime);
}

void UIController::GoBack() {
    // A dialog that covers the whole shell takes the key itself.
    const Ref<GuiRect> top = Canvas::Instance()->ElementAt(Canvas::Size() / 2.0f);
    if (top && !top->Owner()->GetComponentInParent<UIController>()) return;
    for (const auto& panel : TopFirst(panels)) {
        if (!panel.IsAlive() || !panel->Owner()->IsActiveSelf()) continue;
        // Ends the search, so the key does nothing while such a panel is on top, even if one below
        // could be closed.
        if (panel->IsHideClose()) return;
        // Panels that cannot be closed are skipped, and at most one panel closes per key press.
        if (panel->IsCloseable()) return panel->Close();
    }
}

}  // namespace vx
