/// A simulated player who spends no money and no gems, on a real server over HTTPS. The autopilot drives every race in
/// full, against the recordings that the server hands out.
#pragma once

#include <map>

#include "backend/LocalServer.h"
#include "core/plain/SeededRandom.h"
#include "player/UserData.h"
#include "tests/support/wire/WireClient.h"

namespace vx::career {

/// That of a fair driver, and of a newcomer; each race's is drawn around it.
constexpr float FairSkill = 0.5f;
constexpr float NewcomerSkill = 0.1f;

struct ArenaRecord {
    /// How things stood when the arena opened.
    int RacesBefore = 0, Day = 0, Cars = 0, Coins = 0;
    int Races = 0, Wins = 0, LastPlaces = 0;
    /// What was driven in the latest race there.
    VehicleType Car = VehicleType::None;
    int StatLevel = 0;
};

/// One race, as the player drove it.
struct RaceRecord {
    ArenaType Arena = ArenaType::None;
    VehicleType Car = VehicleType::None;
    int StatLevel = 0;
    float Skill = 0, Time = 0;
    /// As the server handed them out.
    std::vector<float> OpponentTimes;
    int Rank = 0;
};

/// Needs the race content loaded and the virtual clock, which it moves. A refusal by the server throws.
class Career {
public:
    /// `seed` draws the skill of each race, around `skill`.
    Career(const Path& dataFolder, int32_t seed = 1, float skill = FairSkill);

    /// Opens the chests that are ready and starts the next, upgrades, and races in the highest arena that the purse
    /// allows, or in the one to stay in once it has opened.
    void PlayRace();
    void StayIn(ArenaType arena) { stayIn = arena; }

    int Races() const { return races; }
    /// The races whose chest found a free slot, and the chests opened.
    int ChestsWon() const { return me->UserSaveData->RaceRewardCount; }
    int ChestsOpened() const { return chestsOpened; }
    int Trophies() const { return Held(CurrencyType::Trophies); }
    int Day() const;
    int CarsOwned() const;
    ArenaType HighestArena() const;
    /// Of the arenas that have opened.
    const std::map<ArenaType, ArenaRecord>& Records() const { return records; }
    const RaceRecord& LastRace() const { return lastRace; }

private:
    void Do(ServerCmd cmd, const CmdParams& arguments);
    int Held(CurrencyType type) const { return me->GetCurrency(type)->Amount; }
    void NoteHighestArena();
    /// Then starts waiting ones while the server lets it: the quickest between races, and the longest before a break.
    void OpenChests(bool isLeaving);
    void SpendKeys();
    Ref<VehicleSaveData> BestCar(const ArenaData& arena) const;
    void Upgrade(const VehicleSaveData& car);
    const ArenaData& ChooseArena() const;
    void Race(const ArenaData& arena, const VehicleSaveData& car);

    backend::LocalServer server;
    test::WireClient wire;
    Ref<UserData> me = MakeRef<UserData>();
    SeededRandom random;
    float skill;
    DateTime start;
    int races = 0;
    int chestsOpened = 0;
    ArenaType stayIn = ArenaType::None;
    std::map<ArenaType, ArenaRecord> records;
    RaceRecord lastRace;
};

}  // namespace vx::career
