/*
 * Plays a recording back as position, rotation and nitro state at a given time. Each of the three
 * players owns its bytes and moves through them forwards only, so the times passed to Evaluate
 * must not go back. Positions and rotations are blended between two records, while the nitro state
 * holds until the next one. Past its last record a position rolls on, and a rotation or nitro
 * state stays as it was.
 */
#include "race/playback/RacePlaybackPlayer.h"

#include "data/shared/RacePlaybackData.h"

namespace vx {
namespace {

constexpr float RollOnInterval = 0.2f;
constexpr float RollOnDecay = 0.75f;
constexpr float SlowestRollOn = 10;
/// Two records a hair apart in time can claim any speed at all.
constexpr float FastestRollOn = 500;

// Whole records only; the division drops an incomplete one at the end.
template <class Record>
size_t Count(ByteView stream) {
    return stream.size() / Record::Size;
}

Vec3 LerpAngles(Vec3 from, Vec3 to, float t) {
    return {LerpAngle(from.x, to.x, t), LerpAngle(from.y, to.y, t), LerpAngle(from.z, to.z, t)};
}

}  // namespace

// Needs at least two records. `stream` must be declared ahead of the records in the class, as
// members are initialised in that order and the records are read from it.
PositionDataPlayer::PositionDataPlayer(Bytes bytes)
    : stream(std::move(bytes)),
      prevRecord(PositionRecord::Read(stream, 0)),
      currentRecord(prevRecord),
      nextRecord(PositionRecord::Read(stream, 1)) {}

Vec3 PositionDataPlayer::Evaluate(float time) {
    // Loops because one long frame can pass several records. Both records move up before
    // GetNextRecord, which takes its speed from them.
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
    // The z speed between the last two records; a 0 here becomes SlowestRollOn in the clamp below.
    const float speed = interval > 0 ? (currentRecord.Position.z - prevRecord.Position.z) / interval : 0;
    PositionRecord record = currentRecord;
    record.Time += RollOnInterval;
    // A last speed of 100 adds 100 * 0.2 * 0.75 = 15, which is 75 a second, and the next record
    // starts from that 75. So the car loses a quarter of its speed every 0.2 seconds, down to a
    // steady 7.5 a second, and never quite stops.
    record.Position.z += Clamp(speed, SlowestRollOn, FastestRollOn) * RollOnInterval * RollOnDecay;
    return record;
}

RotationDataPlayer::RotationDataPlayer(Bytes bytes) : stream(std::move(bytes)) {
    // An empty stream is allowed here, and leaves both records at their defaults.
    if (!stream.empty()) currentRecord = nextRecord = RotationRecord::Read(stream, unread++);
}

RotationRecord RotationDataPlayer::Evaluate(float time) {
    while (time > nextRecord.Time) {
        // Moves up before the check for the end, so that past the last record both ends of the
        // blend are that record and the rotation holds.
        currentRecord = nextRecord;
        if (unread == Count<RotationRecord>(stream)) break;
        nextRecord = RotationRecord::Read(stream, unread++);
    }
    const float t = InverseLerp(currentRecord.Time, nextRecord.Time, time);
    return {time, LerpAngles(currentRecord.Rotation1, nextRecord.Rotation1, t),
            LerpAngles(currentRecord.Rotation2, nextRecord.Rotation2, t)};
}

NitroDataPlayer::NitroDataPlayer(Bytes bytes) : stream(std::move(bytes)), currentRecord(NitroRecord::Read(stream, 0)) {}

// A step, not a blend. With state 1 at 2.0 and state 0 at 3.5, it gives 0 at 1.9, 1 from 2.0 up to
// and including 3.5, and 0 after that.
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
    // Comes before the players are built, as their constructors read the first records straight
    // away.
    if (!PlaybackRecords::Read(recording)) return std::nullopt;
    return RacePlaybackPlayer(recording);
}

RacePlaybackPlayer::RacePlaybackPlayer(const RacePlaybackData& recording)
    : positionPlayer(recording.positionData),
      rotationPlayer(recording.rotationData),
      nitroPlayer(recording.nitroData) {}

}  // namespace vx
