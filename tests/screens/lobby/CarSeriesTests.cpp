/*
 * Follows one car series event from the missing car to the start of its race: registering leads to
 * the offer of the car, the purchase to its unlocking, and a second registration to the race. The
 * account's data is checked between the scripts, so that buying and joining are seen as separate
 * steps.
 */
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tests/support/game/TestGame.h"

namespace vx {
namespace {

TEST(CarSeriesMenu, SellsTheMissingCarThenRegistersAndStartsAMission) {
    test::TestGame game;
    game.Play(R"(server grant Hard 50000
                 server grant Soft 500000
                 menu
                 click UIMainMenu/btnEvents
                 click UIEventSelectMenu/btnTabs[2]
                 click UIEventSelectMenu/btnStart
                 wait-gone UIEventSelectMenu)");
    const auto me = UserManager::Me();
    // Looks the event up anew at each call, so IsJoined is read as it stands after the latest
    // script.
    const auto event = [&] { return me->GetCarSeriesEvents(ServerManager::Now()).At(VehicleClassType::Class_A); };
    const auto car = me->GetVehicle(event()->VehicleType);
    // With the car already owned, the popup that sells it would have no reason to appear.
    ASSERT_FALSE(car->IsOwned());

    game.Play(R"(click UICarSeriesMenu/btnRegister
                 click UICarSeriesCarNotOwnedPopup/btnBuy
                 wait UIRewardReceivedPopup
                 run 2
                 key Escape
                 wait UICarUnlockedAnimPopup/goContinue
                 click UICarUnlockedAnimPopup/btnClose
                 wait-gone UICarUnlockedAnimPopup)");
    game.Play("wait-gone UICarSeriesCarNotOwnedPopup");
    EXPECT_TRUE(car->IsOwned());
    // The purchase does not register the player; that takes another click on btnRegister.
    EXPECT_FALSE(event()->IsJoined);

    game.Play("click UICarSeriesMenu/btnRegister\nwait-gone UICarSeriesMenu/goRegister");
    EXPECT_TRUE(event()->IsJoined);
    game.Play("click UICarSeriesMenu/btnRace\nwait UIIngameHUD");
}

}  // namespace
}  // namespace vx
