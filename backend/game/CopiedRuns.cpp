#include "backend/game/CopiedRuns.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "backend/storage/Recordings.h"
#include "base/Log.h"
#include "data/shared/RacePlaybackData.h"

namespace vx::backend {
namespace {

/// A stretch of the way: 200 metres, as long as a swerve round a car and back takes at speed.
constexpr size_t StretchPoints = 20;
/// A car that moves this far across within a stretch swerves there, in metres: a lane is 3.6 m wide.
constexpr float Swerve = 1;
/// How far apart two lines may lie on average, in metres, once moved onto each other, and still be alike. Two drivers'
/// swerves differ by more, even on the same traffic.
constexpr float AlikeWithin = 0.1f;
/// The distances between the lines are averaged over this many points, 50 m, so that samples shaken from side to side
/// leave the lines alike, while a swerve of the driver's own, which takes longer, stays apart.
constexpr size_t SmoothedPoints = 5;
/// A car this near the road's edge, in metres, may be there only because the edge stopped it.
constexpr float AtTheEdge = 0.05f;
/// Below this many alike stretches, two lines may meet by chance, as at the start behind the same traffic.
constexpr int FewestAlike = 3;

float Width(std::span<const float> line) {
    const auto [least, most] = std::ranges::minmax(line);
    return most - least;
}

/// The root-mean-square distance between the two lines once the one is moved across onto the other, by the median of
/// their distances, and their distances are smoothed; over the points at which `counts` holds, at least one.
float Distance(std::span<const float> run, std::span<const float> held, const std::vector<bool>& counts) {
    const size_t count = run.size();
    std::vector<float> apart;
    for (size_t point = 0; point < count; ++point) {
        if (!counts[point]) continue;
        const size_t from = point >= SmoothedPoints / 2 ? point - SmoothedPoints / 2 : 0;
        const size_t until = std::min(count, point + SmoothedPoints / 2 + 1);
        float sum = 0;
        int near = 0;
        for (size_t other = from; other < until; ++other)
            if (counts[other]) sum += run[other] - held[other], ++near;
        apart.push_back(sum / static_cast<float>(near));
    }
    std::vector<float> sorted = apart;
    const auto middle = sorted.begin() + std::ssize(sorted) / 2;
    std::ranges::nth_element(sorted, middle);
    const float offset = *middle;
    double sum = 0;
    for (float distance : apart) sum += static_cast<double>(distance - offset) * (distance - offset);
    return static_cast<float>(std::sqrt(sum / static_cast<double>(apart.size())));
}

}  // namespace

std::optional<RunShape> ShapeOf(const std::vector<PositionRecord>& positions, float farthest) {
    // After a crash the car is put back where it was, and drives that way again: only its first time there counts.
    std::vector<const PositionRecord*> ahead;
    for (const PositionRecord& position : positions)
        if (ahead.empty() || position.Position.z > ahead.back()->Position.z) ahead.push_back(&position);
    if (ahead.size() < 2) return std::nullopt;

    const float from = std::max(ahead.front()->Position.z, 0.0f);
    const float until = std::min(ahead.back()->Position.z, farthest);
    if (!(until > from)) return std::nullopt;
    RunShape shape{.First = static_cast<int32_t>(std::ceil(from / RunShape::Step)), .Across = {}};
    size_t next = 1;
    for (auto point = shape.First; static_cast<float>(point) * RunShape::Step <= until; ++point) {
        const float z = static_cast<float>(point) * RunShape::Step;
        while (ahead[next]->Position.z < z) ++next;
        const Vec3 &before = ahead[next - 1]->Position, &after = ahead[next]->Position;
        const float share = (z - before.z) / (after.z - before.z);
        shape.Across.push_back(std::lerp(before.x, after.x, std::clamp(share, 0.0f, 1.0f)));
    }
    return shape;
}

bool Likeness::IsCopy() const {
    const int shared = MayShareStart && AlikeFromStart < Telling ? AlikeFromStart : 0;
    const int alike = Alike - shared, telling = Telling - shared;
    return alike >= FewestAlike && 2 * alike >= telling;
}

Likeness Compare(const RunShape& run, const RunShape& held, float roadEdge) {
    // Stretches begin at the same places of the road for every run.
    const auto stretchOf = [](int32_t point) {
        return static_cast<int32_t>(std::floor(static_cast<float>(point) / StretchPoints));
    };
    const auto lastOf = [](const RunShape& shape) { return shape.First + static_cast<int32_t>(shape.Across.size()); };
    const int32_t firstStretch = stretchOf(std::max(run.First, held.First) + StretchPoints - 1);
    const int32_t endStretch = stretchOf(std::min(lastOf(run), lastOf(held)));
    Likeness likeness;
    for (int32_t stretch = firstStretch; stretch < endStretch; ++stretch) {
        const int32_t point = stretch * static_cast<int32_t>(StretchPoints);
        const std::span<const float> mine(run.Across.data() + (point - run.First), StretchPoints);
        const std::span<const float> theirs(held.Across.data() + (point - held.First), StretchPoints);
        if (std::max(Width(mine), Width(theirs)) < Swerve) continue;
        // A copy moved towards the road's edge is cut off there, so only the points inside the edges are compared.
        std::vector<bool> counts(StretchPoints);
        for (size_t index = 0; index < StretchPoints; ++index)
            counts[index] = std::abs(mine[index]) < roadEdge - AtTheEdge;
        if (std::ranges::count(counts, true) < static_cast<std::ptrdiff_t>(StretchPoints / 2)) continue;
        const bool isAlike = Distance(mine, theirs, counts) <= AlikeWithin;
        likeness.AlikeFromStart += isAlike && likeness.Alike == likeness.Telling;
        ++likeness.Telling;
        likeness.Alike += isAlike;
    }
    return likeness;
}

const RunShape* RunShapes::Of(Recordings& recordings, const std::string& path, float farthest) {
    if (const auto known = this->known.find(path); known != this->known.end())
        return known->second ? &*known->second : nullptr;
    std::optional<RunShape> shape;
    try {
        const auto playback = recordings.ReadPlayback(path);
        const auto recording = playback ? RacePlaybackData::FromJSON(*playback) : std::nullopt;
        const auto records = recording ? PlaybackRecords::Read(*recording) : std::nullopt;
        if (records) shape = ShapeOf(records->Positions, farthest);
    } catch (const std::runtime_error& failure) {
        Log::Exception(failure);
    }
    const auto& kept = known.emplace(path, std::move(shape)).first->second;
    return kept ? &*kept : nullptr;
}

std::optional<Original> MostAlike(Recordings& recordings, RunShapes& shapes, const ClaimedShape& run,
                                  const std::vector<std::string>& handedOut) {
    struct Held {
        std::string Path;
        bool IsOnSameTraffic = false;
    };
    std::vector<Held> held;
    std::set<std::string> own;
    for (const RecordedRun& recorded : recordings.In(run.Arena)) {
        if (recorded.UserId == run.OwnerId)
            own.insert(recorded.Path);
        else
            held.push_back({recorded.Path, recorded.Seed == run.Seed && recorded.Lane == run.Lane});
    }
    for (const std::string& path : handedOut)
        if (!own.contains(path) && std::ranges::count(held, path, &Held::Path) == 0) held.push_back({path});

    std::optional<Original> closest;
    // Up to a little past the line, where every recording stops.
    const float farthest = run.TrackLength + 50;
    const auto rank = [](const Likeness& of) {
        return std::pair(of.IsCopy(), static_cast<double>(of.Alike) / std::max(1, of.Telling));
    };
    for (const auto& [path, isOnSameTraffic] : held) {
        const RunShape* shape = shapes.Of(recordings, path, farthest);
        if (!shape) continue;
        Likeness likeness = Compare(run.Shape, *shape, run.RoadEdge);
        likeness.MayShareStart = isOnSameTraffic;
        if (!closest || rank(likeness) > rank(closest->Alike)) closest = Original{path, likeness};
    }
    return closest;
}

}  // namespace vx::backend
