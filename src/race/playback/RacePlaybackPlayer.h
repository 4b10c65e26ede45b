/// Reads a recorded race back. Its cursors only move forward, so the times asked for must not decrease.
#pragma once

#include <optional>

#include "data/shared/PlaybackRecords.h"

namespace vx {

struct RacePlaybackData;

/// Interpolates between position records. Past the last one the car rolls on, slowing to a creep.
class PositionDataPlayer {
public:
    explicit PositionDataPlayer(Bytes stream);
    Vec3 Evaluate(float time);

private:
    PositionRecord GetNextRecord();

    Bytes stream;
    size_t unread = 2;
    PositionRecord prevRecord, currentRecord, nextRecord;
};

/// Interpolates between rotation records, the short way round. An empty stream gives zero angles.
class RotationDataPlayer {
public:
    explicit RotationDataPlayer(Bytes stream);
    RotationRecord Evaluate(float time);

private:
    Bytes stream;
    size_t unread = 0;
    RotationRecord currentRecord, nextRecord;
};

/// A nitro state takes effect once the time has passed its record's.
class NitroDataPlayer {
public:
    explicit NitroDataPlayer(Bytes stream);
    int Evaluate(float time);

private:
    Bytes stream;
    size_t unread = 1;
    NitroRecord currentRecord;
};

class RacePlaybackPlayer {
public:
    /// None for a recording that does not read (`PlaybackRecords::Read`).
    static std::optional<RacePlaybackPlayer> Open(const RacePlaybackData& recording);

    Vec3 EvaluatePosition(float time) { return positionPlayer.Evaluate(time); }
    Vec3 EvaluateRotation1(float time) { return rotationPlayer.Evaluate(time).Rotation1; }
    Vec3 EvaluateRotation2(float time) { return rotationPlayer.Evaluate(time).Rotation2; }
    int EvaluateNitroState(float time) { return nitroPlayer.Evaluate(time); }

private:
    explicit RacePlaybackPlayer(const RacePlaybackData& recording);

    PositionDataPlayer positionPlayer;
    RotationDataPlayer rotationPlayer;
    NitroDataPlayer nitroPlayer;
};

}  // namespace vx
