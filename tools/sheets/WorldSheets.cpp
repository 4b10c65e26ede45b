/// Pictures from real races: a chase view of every world, a tour of each world's segments, and the arenas' cards.

#include <fmt/format.h>

#include "core/content/AssetManager.h"
#include "data/arenas/ArenaData.h"
#include "data/arenas/WorldData.h"
#include "engine/render/Gpu.h"
#include "engine/render/Texture.h"
#include "race/autopilot/StandaloneRace.h"
#include "race/vehicles/VehicleLogic.h"
#include "tools/sheets/Sheet.h"

namespace vx::sheets {
namespace {

/// Null for a world that no arena uses.
const ArenaData* FirstArenaOf(WorldType world) {
    // The sorted order decides which arena stands for a world that several share.
    for (const ArenaData* arena : ArenaData::GetSortedDatas())
        if (arena->WorldType == world) return arena;
    return nullptr;
}

Ref<StandaloneRace> StartRace(const ArenaData& arena) {
    const int number = static_cast<int>(arena.Type);
    // Car, seed and bots all follow from the arena, so a repeated run starts the same race. The
    // car's number lies within 11 to 30 for arena numbers from 0 up.
    return StandaloneRace::Create({.Arena = arena.Type,
                                   .Vehicle = static_cast<VehicleType>(11 + number * 7 % 20),
                                   .Seed = arena.Seeds.front(),
                                   .Opponents = MakeBots(number, 3)});
}

// Only goes forward: a distance already passed runs no frame. The check for the finish ends the
// loop where the distance lies beyond the track.
void DriveTo(StandaloneRace& race, float distance) {
    while (race.PlayerCar().Owner()->Position().z < distance && !race.IsFinished()) race.Frame();
}

void DrawChaseViews(const Path& folder) {
    constexpr float Distance = 820;
    Sheet sheet(3, 800, 450);
    for (const WorldData* world : WorldData::GetDatas()) {
        if (const ArenaData* arena = FirstArenaOf(world->Type)) {
            const auto race = StartRace(*arena);
            DriveTo(*race, Distance);
            sheet.AddScreen();
        }
    }
    sheet.Save(folder / "worlds.png");
}

/// Each segment as it is first entered, and then the finish line.
void DrawTour(const ArenaData& arena, const Path& folder) {
    constexpr float IntoSegment = 45, BeforeFinish = 45;
    Sheet sheet(3, 800, 450);
    const auto race = StartRace(arena);
    std::vector<int32_t> seen;
    // Starts at 1, so the segment at the start line gets a picture only if its kind comes again
    // later. Places rise, so one race can serve all the stops.
    for (size_t place = 1; place < arena.Segments.size(); ++place) {
        // Just inside the segment: place 2 is pictured 45 units after two whole segment lengths.
        const float distance = static_cast<float>(place * WorldData::SegmentLength) + IntoSegment;
        // A kind that was seen is left out, and so is a place past the track's end, which the car
        // would not reach.
        if (std::ranges::count(seen, arena.Segments[place]) > 0 || distance > static_cast<float>(arena.TrackLenth))
            continue;
        seen.push_back(arena.Segments[place]);
        DriveTo(*race, distance);
        // Cleared after the drive and right before the picture, so that the figures printed below
        // leave out the frames on the way.
        Gpu::Drawn() = {};
        sheet.AddScreen();
        fmt::print("{} segment {}: {} triangles in {} draws\n", arena.WorldType, seen.back(), Gpu::Drawn().Triangles,
                   Gpu::Drawn().Draws);
    }
    DriveTo(*race, static_cast<float>(arena.TrackLenth) - BeforeFinish);
    sheet.AddScreen();
    sheet.Save(folder / fmt::format("world-{}.png", arena.WorldType));
}

void DrawCards(const Path& folder) {
    Sheet sheet(5, 480, 300);
    for (const ArenaData* arena : ArenaData::GetDatas())
        sheet.Add(AssetManager::LoadAsset<Texture>(arena->UICardPrefab)->ReadPixels());
    sheet.Save(folder / "arenas.png");
}

/// The tour of a world goes by the world's name.
const bool toursAreKnown = [] {
    // The lambda runs while static objects are set up, when content is not yet loaded.
    // FirstArenaOf is therefore called inside the draw function and not here. Each RegisterSubject
    // is a temporary, but its entry stays in the list.
    for (WorldType world : EnumValues<WorldType>())
        if (world != WorldType::TestWorld)
            RegisterSubject(ToString(world), [world](const Path& folder) { DrawTour(*FirstArenaOf(world), folder); });
    return true;
}();

const RegisterSubject worlds("worlds", DrawChaseViews);
const RegisterSubject arenas("arenas", DrawCards);

}  // namespace
}  // namespace vx::sheets
