/*
 * Offers opponents from two sources: runs from an archive, listed once into memory by the
 * constructor, and driven runs, asked of the database at each call. The path ties a run to its
 * playback: one from the archive carries the folder prefix that `ReadPlayback` cuts off again, a
 * driven one gets a random name and keeps its playback in its own row. `IsSound` reads through
 * `ReadPlayback` and remembers its verdict by path.
 */
#include "backend/storage/Recordings.h"

#include <algorithm>

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Log.h"
#include "data/shared/PlaybackRecords.h"
#include "data/shared/RacePlaybackData.h"
#include "player/rows/RaceInfoSaveData.h"

namespace vx::backend {
namespace {

constexpr std::string_view BakedFolder = "Recordings/";
constexpr int RunsKeptPerArena = 5;
constexpr size_t NameSize = 12;

bool CanBeRaced(const RecordedRun& run, std::string_view text) {
    const auto playback = RacePlaybackData::FromJSON(text);
    const auto records = playback ? PlaybackRecords::Read(*playback) : std::nullopt;
    // Cast before dividing, so that fractions of a second are kept.
    const float seconds = static_cast<float>(run.Time) / RaceInfoSaveData::TimeUnitsPerSecond;
    return records && records->Positions.back().Time >= seconds - RecordedTimeSlack;
}

}  // namespace

Recordings::Recordings(Database& database, const Path& bundleFile) : db(database) {
    if (!std::filesystem::exists(bundleFile)) return;
    try {
        bundle.emplace(bundleFile);
        for (const std::string& entry : bundle->Entries()) {
            if (!entry.starts_with("index/")) continue;
            const JsonDocument index(bundle->ReadText(entry), entry);
            for (RecordedRun& run : index.Root()["Runs"].As<std::vector<RecordedRun>>()) {
                // `ReadPlayback` finds a baked run by this longer path: "a.json" in the index
                // becomes "Recordings/a.json".
                run.Path.insert(0, BakedFolder);
                baked.push_back(std::move(run));
            }
        }
    } catch (const std::runtime_error& failure) {
        // Runs listed before the failure stay. `baked` is filled only after `bundle` is set, and
        // `ReadPlayback` counts on that.
        Log::Exception(failure);
    }
}

void Recordings::Add(RecordedRun run, const std::string& playback) {
    // Set before `ToJson`, since `In` gets the path back from the stored JSON alone.
    run.Path = fmt::format("Playbacks/{}.json", ToHex(Crypto::RandomBytes(NameSize)));
    db.Execute("INSERT INTO recordings (path, arena, account, run, playback) VALUES (?, ?, ?, ?, ?)",
               {run.Path, ToInt(run.Arena), run.UserId, ToJson(run), playback});
    // Newest first, the offset skips the 5 to keep, and SQLite takes a limit of -1 as none: a
    // sixth run pushes out the first.
    db.Execute(
        "DELETE FROM recordings WHERE id IN "
        "(SELECT id FROM recordings WHERE arena = ? AND account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {ToInt(run.Arena), run.UserId, RunsKeptPerArena});
}

std::vector<RecordedRun> Recordings::In(ArenaType arena) {
    std::vector<RecordedRun> runs;
    std::ranges::copy_if(baked, std::back_inserter(runs), [&](const RecordedRun& run) { return run.Arena == arena; });
    for (const SqlRow& row : db.Select("SELECT run FROM recordings WHERE arena = ? ORDER BY id", {ToInt(arena)}))
        runs.push_back(FromJson<RecordedRun>(row[0].Text));
    return runs;
}

std::optional<std::string> Recordings::ReadPlayback(const std::string& path) {
    if (std::ranges::find(baked, path, &RecordedRun::Path) != baked.end())
        return bundle->ReadText(path.substr(BakedFolder.size()));
    return db.SelectText("SELECT playback FROM recordings WHERE path = ?", {path});
}

// A failed read is remembered as false too, so a path is tried, and warned about, once in the life
// of this object.
bool Recordings::IsSound(const RecordedRun& run) {
    if (const auto known = soundness.find(run.Path); known != soundness.end()) return known->second;
    bool isSound = false;
    try {
        const auto playback = ReadPlayback(run.Path);
        isSound = playback && CanBeRaced(run, *playback);
    } catch (const std::runtime_error& failure) {
        Log::Exception(failure);
    }
    if (!isSound) Log::Warning("The recording {} cannot be raced against", run.Path);
    return soundness.emplace(run.Path, isSound).first->second;
}

}  // namespace vx::backend
