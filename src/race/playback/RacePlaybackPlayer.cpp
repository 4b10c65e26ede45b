#include "race/playback/RacePlaybackPlayer.h"

#include "data/shared/RacePlaybackData.h"

namespace vx {
namespace {

/// No time, coordinate or angle of a real race comes near this, and sums of such values stay finite.
constexpr float LargestValue = 1e6f;

constexpr float RollOnInterval = 0.2f;
constexpr float RollOnDecay = 0.75f;
constexpr float SlowestRollOn = 10;
/// Two records a hair apart in time can claim any speed at all.
constexpr float FastestRollOn = 500;

bool IsSane(Vec3 v) {
    return std::abs(v.x) <= LargestValue && std::abs(v.y) <= LargestValue && std::abs(v.z) <= LargestValue;
}
bool IsSane(const PositionRecord& record) {
    return IsSane(record.Position);
}
bool IsSane(const RotationRecord& record) {
    return IsSane(record.Rotation1) && IsSane(record.Rotation2);
}
bool IsSane(const NitroRecord&) {
    return true;
}

template <class Record>
size_t Count(ByteView stream) {
    return stream.size() / Record::Size;
}

template <class Record>
bool IsSound(ByteView stream, size_t leastRecords) {
    if (stream.size() % Record::Size != 0 || Count<Record>(stream) < leastRecords) return false;
    float lastTime = 0;
    for (size_t index = 0; index < Count<Record>(stream); ++index) {
        const Record record = Record::Read(stream, index);
        if (!(record.Time >= lastTime && record.Time <= LargestValue && IsSane(record))) return false;
        lastTime = record.Time;
    }
    return true;
}

Vec3 LerpAngles(Vec3 from, Vec3 to, float t) {
    return {LerpAngle(from.x, to.x, t), LerpAngle(from.y, to.y, t), LerpAngle(from.z, to.z, t)};
}

}  // namespace

PositionDataPlayer::PositionDataPlayer(Bytes bytes)
    : stream(std::move(bytes)),
      prevRecord(PositionRecord::Read(stream, 0)),
      currentRecord(prevRecord),
      nextRecord(PositionRecord::Read(stream, 1)) {}

Vec3 PositionDataPlayer::Evaluate(float time) {
    while (time > nextRecord.Time) {
        prevRecord = currentRecord;
        currentRecord = nextRecord;
        nextRecord = GetNextRecord();
    }
    return Lerp(currentRecord.Position, nextRecord.Position, InverseLerp(currentRecord.Time, nextRecord.Time, time));
}

PositionRecord PositionDataPlayer::GetNextRecord() {
    if (unread < Count<PositionRecord>(stream)) return PositionRecord::Read(stream, unread++);

    // A recording that stopped in a sampling frame ends with two records of the same time.
    const float interval = currentRecord.Time - prevRecord.Time;
    const float speed = interval > 0 ? (currentRecord.Position.z - prevRecord.Position.z) / interval : 0;
    PositionRecord record = currentRecord;
    record.Time += RollOnInterval;
    record.Position.z += Clamp(speed, SlowestRollOn, FastestRollOn) * RollOnInterval * RollOnDecay;
    return record;
}

RotationDataPlayer::RotationDataPlayer(Bytes bytes) : stream(std::move(bytes)) {
    if (!stream.empty()) currentRecord = nextRecord = RotationRecord::Read(stream, unread++);
}

RotationRecord RotationDataPlayer::Evaluate(float time) {
    while (time > nextRecord.Time) {
        currentRecord = nextRecord;
        if (unread == Count<RotationRecord>(stream)) break;
        nextRecord = RotationRecord::Read(stream, unread++);
    }
    const float t = InverseLerp(currentRecord.Time, nextRecord.Time, time);
    return {time, LerpAngles(currentRecord.Rotation1, nextRecord.Rotation1, t),
            LerpAngles(currentRecord.Rotation2, nextRecord.Rotation2, t)};
}

NitroDataPlayer::NitroDataPlayer(Bytes bytes) : stream(std::move(bytes)), currentRecord(NitroRecord::Read(stream, 0)) {}

int NitroDataPlayer::Evaluate(float time) {
    if (time < currentRecord.Time) return 0;
    for (; unread < Count<NitroRecord>(stream); ++unread) {
        const NitroRecord nextRecord = NitroRecord::Read(stream, unread);
        if (time <= nextRecord.Time) break;
        currentRecord = nextRecord;
    }
    return currentRecord.State;
}

std::optional<RacePlaybackPlayer> RacePlaybackPlayer::Open(const RacePlaybackData& recording) {
    if (IsSound<PositionRecord>(recording.positionData, 2) && IsSound<RotationRecord>(recording.rotationData, 0) &&
        IsSound<NitroRecord>(recording.nitroData, 1)) {
        return RacePlaybackPlayer(recording);
    }
    return std::nullopt;
}

RacePlaybackPlayer::RacePlaybackPlayer(const RacePlaybackData& recording)
    : positionPlayer(recording.positionData),
      rotationPlayer(recording.rotationData),
      nitroPlayer(recording.nitroData) {}

}  // namespace vx
