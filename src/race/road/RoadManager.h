/// The race module of the road: it chains the segments ahead of the player, sets up the world's sky, light and fog,
/// feeds the curve to the shaders, and places the finish line and the helicopter.
#pragma once

#include <array>
#include <map>
#include <span>

#include "base/Math.h"
#include "race/IGameLogicModule.h"

namespace vx {

class Animator;
class AssetLoader;
class CurveShaderFeed;
class RoadData;
class VehicleManager;
template <class T>
class Pool;

class RoadManager final : public IGameLogicModule {
public:
    void Init(GameLogicData& raceData) override;
    void Update(float deltaTime) override;

    /// Whether cars show their lights at that distance along the track.
    bool IsNightLightZone(float dist) const;
    /// Whether a tunnel or a bridge may pass over the road anywhere between the two distances. Only the first segments
    /// of a world, which the arenas use for their start and finish, are known to be open.
    bool MayBeCovered(float from, float to) const;
    /// Where a point of the straight race is drawn, for marks that the HUD puts over the picture.
    Vec3 DrawnPosition(Vec3 position) const;
    /// The same in the running race; the point itself outside one. The road bends about the player's car, so a camera
    /// far from the car stands here, and not in the scenery beside the bend.
    static Vec3 DrawnInRace(Vec3 position);

private:
    void InitPools(const AssetLoader& assets);
    void SetEnvironment(const AssetLoader& assets);
    void AddFollowers(const AssetLoader& assets);
    void SetFinishLine(const AssetLoader& assets) const;
    void Generate(Vec3 position);
    void Remove(float playerDistance);
    void RetireTriggers(const VehicleManager& vehicles);
    void UpdateHelicopter(float deltaTime);
    /// Oldest first. A segment that is dropped from here stays in sight.
    std::span<const Ref<RoadData>> ActiveRoads() const;

    const GameLogicData* data = nullptr;
    std::map<int, Ref<Pool<RoadData>>> segmentPools;
    /// The next entry of the race's segment list.
    size_t actualIDX = 0;
    /// Every segment placed so far, in order, with room for all from the start.
    std::vector<Ref<RoadData>> roads;
    /// The world's number of each.
    std::vector<int32_t> roadIndexes;
    /// Those before the first are behind the player; those before the second also behind every opponent.
    size_t firstActive = 0, firstArmed = 0;
    float droppedLength = 0;
    Vec3 roadEnd;
    Quat roadEndRotation;
    Ref<CurveShaderFeed> curveFeed;
    Ref<Animator> helicopter;
    std::vector<std::string> flyBys;
    float heliTimer = 0;
};

}  // namespace vx
