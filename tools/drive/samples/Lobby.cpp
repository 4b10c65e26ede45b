/// Sample parameters of the lobby's panels.
#include "data/arenas/ArenaData.h"
#include "player/UserManager.h"
#include "server/ServerManager.h"
#include "tools/drive/game/Samples.h"
#include "ui/UIController.h"

namespace vx::drive {
namespace {

// Empties the selected car in the client's data alone, without asking the server.
Ref<VehicleSaveData> EmptyCar(bool isRefilling) {
    const auto car = UserManager::Me()->GetSelectedVehicle();
    car->Fuel = 0;
    car->IsFuelRefilling = isRefilling;
    // A car that is not refilling gets the default date, so no time of an earlier refill is left
    // over.
    car->NextFuelTime = isRefilling ? ServerManager::Now().AddMinutes(25) : DateTime();
    return car;
}

// Puts the player into the series of class C by changing the client's data, with no command to the
// server. It needs such an event at the present date.
ParamList JoinedSeries() {
    const auto me = UserManager::Me();
    const auto event = me->GetCarSeriesEvents(ServerManager::Now()).At(VehicleClassType::Class_C);
    event->IsJoined = true;
    // The car of the event gets one more blueprint, and the first arena stands at mission index 3,
    // so the menu has progress to show.
    me->GetVehicle(event->VehicleType)->BlueprintAmount += 1;
    me->GetCarSeriesEventArenaSaveData(event->Seed, event->VehicleClassType, ArenaType::Arena1)->MissionIdx = 3;
    return {event->VehicleClassType};
}

/// Starts races and never drives them.
void DrainTank(Driver& driver, Words&) {
    const auto car = UserManager::Me()->GetSelectedVehicle();
    // The car is asked again after each start, so the loop takes as many races as the tank allows
    // and none if it is empty.
    while (car->HasFuel(ServerManager::Now())) {
        // A race is started against the opponents of a search.
        Await(driver, ServerManager::Instance()->RunCommand(ServerCmd::user_getRaceInfos, {ArenaType::Arena1, ""}));
        const auto response = Await(driver, ServerManager::Instance()->RunCommand(
                                                ServerCmd::user_startGame, {ArenaType::Arena1, car->Type, false}));
        // A refused start would leave the fuel as it was and the loop without an end.
        if (response->HasError()) throw std::runtime_error("the server refuses the start");
    }
}

// Unlike `EmptyCar`, this line empties the tank through the server, so both sides agree on the
// fuel.
const RegisterLine line("drain-tank", DrainTank);

const RegisterSample samples[] = {
    {"UISearchOpponentMenu",
     [](Driver& driver) {
         // The sample hides the main menu and gives it half a second to go before `Show` opens the
         // search.
         UIController::Instance()->HidePanel<UIMainMenu>();
         driver.RunLine("run 0.5");
         return ParamList{ArenaData::GetData(ArenaType::Arena2), false};
     }},
    {"UIArenaMenu unlocking",
     [] {
         // Stored before the menu opens, so that the menu finds this arena as the last best one.
         LocalUserData::LastBestArena.Set(ArenaType::Arena5);
         return ParamList{};
     }},
    {"UIRefillFuelStartPopup", [] { return ParamList{EmptyCar(false)}; }},
    {"UIRefillFuelPopup", [] { return ParamList{EmptyCar(true)}; }},
    {"UIRegainLostCoinPopup", [] { return ParamList{ArenaData::GetData(ArenaType::Arena2)}; }},
    {"UICarSeriesMenu", [] { return ParamList{VehicleClassType::Class_B}; }},
    {"UICarSeriesMenu joined", JoinedSeries},
    {"UICarSeriesCarNotOwnedPopup", [] { return ParamList{UserManager::Me()->GetVehicle(VehicleType::Car_025)}; }},
};

}  // namespace
}  // namespace vx::drive
