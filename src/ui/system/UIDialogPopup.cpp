/*
 * Decides when one of the mentor's dialogs is due and shows it page by page. Each check starts at
 * most one dialog per call, guarded by a stored flag, and passes its number to a new popup. That
 * popup fades from page to page and closes after the last. When nothing is due, the checks return
 * an empty task.
 */
#include "ui/system/UIDialogPopup.h"

#include "base/Preferences.h"
#include "data/economy/IAPData.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "player/UserManager.h"
#include "ui/UIController.h"

namespace vx {
namespace {

constexpr float FadeSeconds = 0.3f;

// The values index `dialogs` in PagesOf, so both must keep the same order.
enum Dialog { Welcome, AfterWin, AfterLoss, Import, Upgrades, CheckIn };

const std::vector<const char*>& PagesOf(size_t dialog) {
    constexpr const char* Reputation =
        "Winning earns you trophies. Out here they are your reputation, and reputation "
        "opens new arenas.";
    constexpr const char* Chests =
        "After a race there is a chest for you to open: coins, keys and now and then a rare "
        "part for your car.";
    constexpr const char* Sponsors =
        "Watch a sponsor's video and a chest opens sooner. This one is on me, though. "
        "Open it now!";
    static const std::vector<const char*> dialogs[] = {
        {"Not bad for a first drive. Welcome to Vexmoor!",
         "The championship here runs through twenty arenas, from the desert to the heart of the city. Only the "
         "fastest get to see them all.",
         "I have watched a lot of newcomers come and go. I will look in on you from time to time.",
         "Now head for the first arena. Your first real race is waiting."},
        {"Now that is how it's done! They will remember that one.", Reputation, Chests, Sponsors},
        {"Shake it off. Every champion I know has lost more races than you have started.", Reputation, Chests,
         Sponsors},
        {"You have been busy. Nice work!",
         "Those keys are enough to import a car. Let's go and get you a new blueprint."},
        {"Earn coins and put them into your cars. You will need the upgrades to beat racers with more reputation.",
         "But don't spend it all. Every arena has an entry fee."},
        {"Just checking in. People are starting to talk about you. Keep this up and you could be our next champion."},
    };
    // A number past the end gets the last dialog, so 6 shows the CheckIn text. A negative one does
    // as well, since InitComponents turns it into a very large size_t.
    return dialogs[std::min(dialog, std::size(dialogs) - 1)];
}

bool IsUnseen(const char* flag) {
    return Preferences::GetInt(flag) == 0;
}

Task<> ShowOnce(const char* flag, int dialog) {
    // Set before the popup is asked for, so a dialog counts as seen even if the player does not
    // read it to the end.
    Preferences::SetInt(flag, 1);
    return UIController::Instance()->ShowPanelAndWait<UIDialogPopup>({dialog});
}

}  // namespace

VX_COMPONENT(UIDialogPopup);

Task<> UIDialogPopup::CheckDialogInMainMenu(int lastRaceRank) {
    const auto me = UserManager::Me();
    if (!me) return {};
    const int playCount = me->UserSaveData->PlayCount;
    if (playCount == 1 && IsUnseen("dia0")) return ShowOnce("dia0", Welcome);
    // Rank 1 picks AfterWin and a higher number AfterLoss. With a rank below 1 the flag stays
    // unset and the later checks get their turn.
    if (playCount == 2 && IsUnseen("dia1") && lastRaceRank >= 1)
        return ShowOnce("dia1", lastRaceRank == 1 ? AfterWin : AfterLoss);
    // The mentor says that the keys are enough to import a car, so they must pay for the class C import.
    if (me->HasPrice(IAPData::GetData(IAPType::ChestBronzeKey)->Price) && IsUnseen("dia3"))
        return ShowOnce("dia3", Import);
    // Comes after the import dialog, which wins when both are due. The check-in then has to wait
    // for another call made while the play count is still 10.
    if (playCount == 10 && IsUnseen("dia5")) return ShowOnce("dia5", CheckIn);
    return {};
}

Task<> UIDialogPopup::CheckDialogInCarSelectMenu() {
    return IsUnseen("dia4") ? ShowOnce("dia4", Upgrades) : Task<>();
}

void UIDialogPopup::InitComponents() {
    dialogIdx = static_cast<size_t>(paramList.Get<int>(0));
    btnContinue->Click = btnContinue2->Click = {this, &UIDialogPopup::Next};
    Next();
}

Task<> UIDialogPopup::Next() {
    // The buttons stay off through both fades, so that a press cannot start a second Next while
    // this one is still changing the page.
    EnableButtons(false);
    const auto& pages = PagesOf(dialogIdx);
    // `pageIdx` is the number of pages shown so far. InitComponents shows the first, so in a
    // dialog of two pages the first press brings the second page and the next press closes the
    // popup.
    if (pageIdx == pages.size()) co_return Close();

    co_await Tween::Fade(txt, 0, FadeSeconds);
    // The popup may be destroyed during the fade, and `txt` and `pageIdx` are its members.
    if (!IsAlive()) co_return;
    txt->SetText(pages[pageIdx++]);
    co_await Tween::Fade(txt, 1, FadeSeconds);
    if (IsAlive()) EnableButtons(true);
}

void UIDialogPopup::EnableButtons(bool enable) {
    btnContinue->Enable(enable);
    btnContinue2->Enable(enable);
}

}  // namespace vx
