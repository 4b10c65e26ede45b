// How the profile follows a response, and the choice of car.
#include "core/plain/ListUtils.h"
#include "data/GeneralData.h"
#include "data/client/TimeZoneData.h"
#include "data/vehicles/VehicleData.h"
#include "player/LocalUserData.h"
#include "server/ServerManager.h"

namespace vx {

// Applies a server response in an order that matters: the old time zone and league are read first,
// the base class then takes in the new rows, and the steps after it compare old with new. A
// response with user id 0 changes nothing.
void LocalUserData::UpdateChanges(const ServerResponse& response) {
    if (response.userID == 0) return;
    if (SavedUserID.Get() != response.userID) SavedUserID.Set(response.userID);

    const int32_t earlierTimeZoneId = UserSaveData->TimeZoneId;
    // A copy of the row, not the pointer, so that the old rank and score are still there to
    // compare after the base call.
    const LeagueSaveData earlierLeague = *GetLeagueSaveData();
    UserData::UpdateChanges(response);
    if (IsLogin(response.cmd)) Chests.SetAllShowed();

    RememberLeaguePosition(earlierLeague.Rank, earlierLeague.Score);
    EnsureSelectedVehicle();
    FollowTimeZone(earlierTimeZoneId);
}

// Keeps the standing from before the last change of rank. Going from rank 5 to 3 stores 5 with its
// score; an unchanged rank stores nothing, unless no rank was ever stored, when the current
// standing is the starting point. An earlier rank below 1 counts as none.
void LocalUserData::RememberLeaguePosition(int32_t earlierRank, int32_t earlierScore) {
    const auto remember = [](int32_t rank, int32_t score) {
        LastLeaderboardRank.Set(rank);
        LastLeaderboardScore.Set(score);
    };
    const auto league = GetLeagueSaveData();
    if (earlierRank >= 1 && earlierRank != league->Rank)
        remember(earlierRank, earlierScore);
    else if (LastLeaderboardRank.Get() == LastLeaderboardRank.Default)
        remember(league->Rank, league->Score);
}

// A stored choice that still has vehicle data wins over the server's; the first vehicle is the
// last resort.
void LocalUserData::EnsureSelectedVehicle() {
    if (VehicleData::GetData(SelectedVehicle.Get())) return;
    const VehicleType onServer = UserSaveData->SelectedVehicle;
    SelectedVehicle.Set(VehicleData::GetData(onServer) ? onServer : GeneralData::GetData()->FirstVehicle);
}

// Id 0 leaves the present zone in place. The host is told only of a change, and only if there is
// one.
void LocalUserData::FollowTimeZone(int32_t earlierTimeZoneId) {
    const int32_t id = UserSaveData->TimeZoneId;
    if (id == 0) return;
    TimeZoneData = vx::TimeZoneData::GetData(id);
    if (id != earlierTimeZoneId && PlayerNeeds::Host) PlayerNeeds::Host->SetTimeZone(id);
}

Task<> LocalUserData::SetSelectedVehicle(VehicleType vehicle) {
    SelectedVehicle.Set(vehicle);
    return ServerManager::Instance()->RunFakeCommand(Id());
}

void LocalUserData::AddNewCarFlag(VehicleType vehicle) {
    ListUtils::AddUnique(newCars, vehicle);
}

bool LocalUserData::IsNewCar(VehicleType vehicle) const {
    return std::ranges::find(newCars, vehicle) != newCars.end();
}

}  // namespace vx
