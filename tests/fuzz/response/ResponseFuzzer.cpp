// Gives any bytes to a logged-in profile as the server's answer, and then asks it what the screens would ask.
#include <cstdlib>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/plain/CompressionUtils.h"
#include "data/DataBase.h"
#include "data/GeneralData.h"
#include "data/social/ClanData.h"
#include "player/LocalUserData.h"
#include "server/protocol/Wire.h"

namespace vx {
namespace {

// The virtual clock and the questions share this moment, so the same bytes meet the same time on
// each run.
const DateTime now(2026, 12, 16, 12);

void AskAboutCars(LocalUserData& me) {
    me.GetVehiclesBadgeCount();
    me.GetTuningBadge();
    me.GetActualVehicleMissions();
    auto cars = me.Vehicles.Values();
    for (const auto& racer : me.GetLastRaceInfos()) {
        // The racers bring cars of their own, which join the profile's so that the loop below asks
        // both kinds the same.
        CreateUserData(*racer, now);
        cars.push_back(racer->GetVehicleSaveData());
    }
    for (const auto& car : cars) {
        car->GetStatData();
        car->GetFuelRefillPrice(now);
        car->GetFirstAssets();
    }
}

void AskAboutRewards(LocalUserData& me) {
    me.GetXPLevelProgress();
    me.GetBestArenaForUserActualProgress();
    me.GetActualArenaOffers();
    me.GetOpenableChests(now);
    me.GetFreeVideoRemainingCount(now);
    me.GetClaimableBattlePassRewardCount(now);
    me.GetClaimableVehicleMissionsCount();
    for (const auto& mission : me.DailyMissions.Values()) mission->GetProgress();
    for (const auto& sale : me.WeeklyRewards.Values()) sale->GetPrice();
    for (const auto& arena : me.CarSeriesEventArenas.Values())
        arena->GetActualMissionReward(now, me.GetUserInfoForReward());
    for (const auto& message : me.GetMessages()) me.MessageRewards.GetReward(message->Id);
}

void AskAboutClans(LocalUserData& me) {
    for (const auto& clan : me.Clans.Values()) {
        clan->GetLogoData();
        me.GetClanMedals(clan);
        me.GetClanMemberLeaderboard(clan->ClanId, clan->ActualLeagueId, LocalUserData::GetClanLeagueActualSeed());
    }
}

// FormatError is the one accepted refusal; another exception leaves this function and fails the
// run. A decoded answer goes to a new profile, so an input cannot build on rows that an earlier
// one left.
void Receive(std::string_view body) {
    ServerResponse response;
    try {
        response = Wire::DecodeResponse(body);
    } catch (const FormatError&) {
        return;
    }
    const auto me = MakeRef<LocalUserData>();
    const auto purse = me->GetCurrency(CurrencyType::Soft);
    // This selection is static and outlives the profile, so it is set again before each answer is
    // applied.
    LocalUserData::SelectedVehicle.Set(GeneralData::GetData()->FirstVehicle);

    me->UpdateChanges(response);
    MakeRef<UserData>()->SetUserInfo(response);
    // Whatever the answer holds, looking up the Soft currency must still give what it gave before.
    if (me->Currencies.Find(CurrencyType::Soft) != purse) std::abort();

    // Asks for the listed reasons whether or not the answer carries a reward for them.
    for (const auto reason : EnumValues<ServerRewardReason>()) response.DatabaseChanges->GetReward(reason);
    AskAboutCars(*me);
    AskAboutRewards(*me);
    AskAboutClans(*me);
}

}  // namespace
}  // namespace vx

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vx;
    // The fuzzer calls this many times in one process, so the clock, log level and database are
    // set up by the first call alone.
    if (!DataBase::Instance()) {
        Clock::UseVirtual(now);
        Log::SetTerminalLevel(LogLevel::Exception);
        DataBase::InitInstanceFromBundle();
    }
    // As they are, the bytes try the unpacking; packed, they reach the JSON and the rows.
    const std::string_view input = AsText({data, size});
    Receive(input);
    Receive(AsText(CompressionUtils::Zip(input)));
    return 0;
}
