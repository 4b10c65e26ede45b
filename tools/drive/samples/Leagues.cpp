/// Samples of the league screens.

#include "player/UserManager.h"
#include "tools/drive/game/Samples.h"
#include "ui/UIController.h"

namespace vx::drive {
namespace {

// Gives a function that holds its own copy of the tab, as it is called long after this one has
// returned. Tabs count from 0, so `OnTab(1)` clicks the second.
auto OnTab(int tab) {
    return [tab](Driver& driver) {
        UIController::Instance()->ShowPanel<UILeagueMenu>();
        driver.RunLine(fmt::format("click UILeagueMenu/btnTabs[{}]", tab));
        return ParamList{};
    };
}

// The division change gets the tier one number below the present one.
const RegisterSample samples[] = {
    {"UILeagueMenu friends", OnTab(1)},
    {"UILeagueMenu global", OnTab(2)},
    {"UILeagueLastWeekResult", [] { return ParamList{UserManager::Me()->GetLeagueSaveData()}; }},
    {"UILeagueLastWeekDivisionChangeMenu",
     [] { return ParamList{LeagueTier{ToInt(UserManager::Me()->GetLeagueSaveData()->ActualTier) - 1}}; }},
};

}  // namespace
}  // namespace vx::drive
