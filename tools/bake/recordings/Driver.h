/// Who drives a recorded run, and the run that comes of it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/rows/RaceInfoSaveData.h"
#include "tools/bake/recordings/RunIndex.h"

namespace vx::bake::recordings {

/// The slowest of the practised paces, which the newcomers' times are read together with.
constexpr float SlowestPace = 0.35f;

/// A driver, the state of the driver's car, and the car: a share of the way from the humblest car that a newcomer
/// brings to the strongest that the arena has unlocked.
struct Pace {
    float Skill;
    int StatLevel;
    float Car;
};
/// From a newcomer who crashes often to a practised driver in a car upgraded in full, so that whatever a player's
/// times, some runs on each seed and lane come close to them.
constexpr std::array Paces{Pace{SlowestPace, 0, 0}, Pace{0.5f, 1, 0.2f}, Pace{0.5f, 3, 0.4f}, Pace{0.65f, 5, 0.6f},
                           Pace{0.65f, 7, 0.8f},    Pace{0.65f, 8, 1},   Pace{0.8f, 9, 1}};
/// Players who have just come, in the humblest car that the arena lets in, at level 0.
constexpr std::array NewcomerSkills{0.1f, 0.2f};

/// From that share of the way on, a driver paces itself to finish in so many seconds.
struct Pacing {
    float From;
    float Aim;
};

/// Who drives a run: the autopilot's skill (none for the car at full throttle), the car among those by power, its
/// level, and a draw of lapses of its own.
struct Driver {
    std::optional<float> Skill;
    float Attention = 1;
    size_t Car = 0;
    int StatLevel = 0;
    int32_t Lapses = 0;
    /// It was drawn to close a gap, and may be left out again.
    bool ClosesGap = false;
    /// The times that it paces itself to, in seconds, each from a share of the way on.
    std::vector<Pacing> Aims;
};

struct Run {
    Driver By;
    RecordedRun Recorded;
    std::string Playback;
};

inline int64_t TimeOf(const Run& run) {
    return run.Recorded.Time;
}

inline double Seconds(int64_t time) {
    return static_cast<double>(time) / RaceInfoSaveData::TimeUnitsPerSecond;
}

inline double Seconds(const Run& run) {
    return Seconds(TimeOf(run));
}

}  // namespace vx::bake::recordings
