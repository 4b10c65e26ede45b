/*
 * Lays the road ahead of the player from pooled segments, end to end in the order of the race's
 * indexes, and sets up the sky, light and sounds around it. `roads` only grows: `firstActive`
 * moves along it past the segments the player has left behind, and `firstArmed` follows, never
 * ahead of it, past those whose triggers are off. The race itself runs on the straight road; the
 * curve feed works out where its points are drawn.
 */
#include "race/road/RoadManager.h"

#include "data/arenas/WorldData.h"
#include "engine/anim/Animator.h"
#include "engine/render/Rendering.h"
#include "engine/render/effects/Lights.h"
#include "race/AssetLoader.h"
#include "race/GameLogicManager.h"
#include "race/road/CurveShaderFeed.h"
#include "race/road/RoadData.h"
#include "race/vehicles/VehicleLogic.h"
#include "race/vehicles/VehicleManager.h"
#include "race/visual/VehicleModel.h"

namespace vx {
namespace {

constexpr float RoadAhead = 1200;
constexpr float RoadBehind = 100;
constexpr float FlyByInterval = 20;
constexpr int FlyByClips = 5;
/// The layouts keep their first segments free of anything that passes over the road.
constexpr int32_t OpenSegments = 4;

void SetSkyAndFog(const WorldData& world, const AssetLoader& assets) {
    Environment& environment = Environment::Current();
    // A copy, because the curve feed turns this material's `_Rotation` as the player drives, and
    // the loaded asset must keep its own.
    environment.Sky = assets.Skybox ? assets.Skybox->Copy() : nullptr;
    environment.AmbientSky = world.AmbientSky;
    environment.AmbientEquator = world.AmbientEquator;
    environment.AmbientGround = world.AmbientGround;

    // Rain halves both fog distances: a far end of 800 becomes 400.
    const float visibility = world.IsRaining ? 0.5f : 1;
    environment.Fog = true;
    environment.FogColor = world.FogColor;
    environment.FogStart = world.FogMinDistance * visibility;
    environment.FogEnd = world.FogMaxDistance * visibility;
}

void AddSun(const WorldData& world, const AssetLoader& assets) {
    const auto sun = SceneObject::Create("DirLight")->AddComponent<DirectionalLight>();
    sun->Color = world.DirectionalLightColor;
    sun->Intensity = world.DirectionalLightIntensity;
    if (assets.LensFlare) sun->Materials = {assets.LensFlare};
    sun->Owner()->SetEulerAngles(world.DirectionalLightRotation);
}

void SetShadingValues(const WorldData& world, const AssetLoader& assets) {
    ShaderValues& globals = ShaderGlobals();
    globals.SetTexture("_DynEnvMap", assets.DynEnvmap);
    globals.SetTexture("_CubeReflection", assets.CarCubeMap);
    globals.SetKeyword("RAIN_ON", world.IsRaining);
    globals.SetFloat("_GlobalWetness", world.IsWet ? 0.2f : 0);
    globals.SetFloat("_RoadWidth", world.RoadWidth * 2 + 3);
    globals.SetFloat("_BaseReflectionPower", world._ReflectionPower);
    globals.SetInt("_ReflectionContrast", world._ReflectionContrast);
    globals.SetFloat("_ReflectionMultiplier", world._ReflectionMultiplier);
}

}  // namespace

// The pools come first because `Generate` skips an index that has none, and would use up the
// indexes without laying anything.
void RoadManager::Init(GameLogicData& raceData) {
    data = &raceData;
    const auto& assets = *GameLogicManager::GetModule<AssetLoader>();
    InitPools(assets);
    Generate({});
    SetEnvironment(assets);
    AddFollowers(assets);
    SetFinishLine(assets);
}

/// Every segment of the race is made now, so that none is made while it runs.
void RoadManager::InitPools(const AssetLoader& assets) {
    // At most one entry is added per index, so neither list moves in memory during the race.
    roads.reserve(data->RoadSegmentIndexes.size());
    roadIndexes.reserve(data->RoadSegmentIndexes.size());
    const auto roadParent = SceneObject::Create("Roads");
    for (int index = 0; const auto& segment : assets.RoadSegments) {
        const auto uses = static_cast<int>(std::ranges::count(data->RoadSegmentIndexes, index));
        if (segment && uses > 0)
            segmentPools[index] =
                Pool<RoadData>::GetPool({segment}, {.MinInstanceCount = uses, .MaxInstanceCount = 10}, roadParent);
        // Empty entries are counted too, so that the pools' keys stay equal to the numbers in
        // `RoadSegmentIndexes`.
        ++index;
    }
}

void RoadManager::SetEnvironment(const AssetLoader& assets) {
    const WorldData& world = *WorldData::GetData(data->WorldType);
    SetSkyAndFog(world, assets);
    AddSun(world, assets);
    SetShadingValues(world, assets);
    if (assets.CurveData) {
        // Takes the sky that `SetSkyAndFog` has put in the environment, so that call must come
        // before this one.
        curveFeed = MakeRef<CurveShaderFeed>(assets.CurveData, Environment::Current().Sky);
        curveFeed->InitShader();
        // Gives the feed its pivot and first window before the race's first step. In a race that
        // is not watched, the pivot stays at 0.
        curveFeed->UpdateShader(0, {});
    } else {
        // The keyword is global to the shaders, so a world without a curve has to switch it off
        // explicitly.
        ShaderGlobals().SetKeyword("DO_CURVE", false);
    }
}

void RoadManager::AddFollowers(const AssetLoader& assets) {
    const Ref<SceneObject>& follower = GameLogicManager::Instance()->CameraFollower();
    if (assets.Helicopter) helicopter = Instantiate(assets.Helicopter, follower)->GetComponentInChildren<Animator>();
    for (int clip = 1; clip <= FlyByClips; ++clip) flyBys.push_back(fmt::format("Helicopter_Fly_0{}", clip));
    for (const auto& sound : {assets.PoliceRadio, assets.PoliceSiren})
        if (sound) Instantiate(sound, follower);
}

void RoadManager::SetFinishLine(const AssetLoader& assets) const {
    Instantiate(assets.FinishLine, Vec3(0, 0, data->TrackLength), Quat());
}

void RoadManager::Update(float deltaTime) {
    if (const auto* vehicles = GameLogicManager::GetModule<VehicleManager>()) {
        const VehicleLogic& player = *vehicles->GetPlayerVehicle();
        const Vec3 position = player.Owner()->Position();
        if (curveFeed && data->IsWatched)
            curveFeed->UpdateShader(position.z, player.VModel->RotateData.BodyBrake->Position());
        Generate(position);
        Remove(player.DistanceTaken);
        RetireTriggers(*vehicles);
    }
    UpdateHelicopter(deltaTime);
}

// Appends segments until the road's end is at least `RoadAhead` from the position. From 0, with
// segments of 300, the end moves to 300, 600, 900 and 1200, and the loop stops after four; a fifth
// follows as soon as the player moves forward.
void RoadManager::Generate(Vec3 position) {
    const auto& indexes = data->RoadSegmentIndexes;
    while (actualIDX < indexes.size() && glm::distance(roadEnd, position) < RoadAhead) {
        // The index is used up even without a pool, so a segment that was not loaded leaves no
        // gap: the next one starts at the same end.
        const auto pool = segmentPools.find(indexes[actualIDX++]);
        if (pool == segmentPools.end()) continue;
        roadIndexes.push_back(pool->first);
        const SceneObject& end = *roads.emplace_back(pool->second->Spawn(roadEnd, roadEndRotation))->ConnectionPoint;
        roadEnd = end.Position();
        roadEndRotation = end.Rotation();
    }
}

std::span<const Ref<RoadData>> RoadManager::ActiveRoads() const {
    return std::span(roads).subspan(firstActive);
}

// Moves past at most one segment a call and despawns nothing, as its triggers may still be needed
// by opponents. With a first segment of 300, it is dropped once the player has gone more than 400;
// a second of 300 follows beyond 700.
void RoadManager::Remove(float playerDistance) {
    if (firstActive == roads.size() || roads[firstActive]->RoadLength + RoadBehind >= playerDistance - droppedLength)
        return;
    droppedLength += roads[firstActive++]->RoadLength;
}

/// Otherwise every step would cost more, the more road lay behind.
void RoadManager::RetireTriggers(const VehicleManager& vehicles) {
    // The player is already well past these segments, so only the opponents are checked. One
    // opponent short of the end holds up this segment and those after it.
    if (firstArmed == firstActive) return;
    RoadData& road = *roads[firstArmed];
    const float end = road.ConnectionPoint->Position().z;
    for (const auto& opponent : vehicles.GetOpponentVehicles())
        if (opponent->DistanceTaken < end) return;
    road.DisableTriggers();
    ++firstArmed;
}

void RoadManager::UpdateHelicopter(float deltaTime) {
    if (!helicopter) return;
    heliTimer += deltaTime;
    if (heliTimer <= FlyByInterval) return;
    heliTimer = 0;
    helicopter->Play(flyBys[static_cast<size_t>(CosmeticRandom::Range(0, FlyByClips))]);
}

// Zones count from their segment's origin, both ends included: with a segment at 600 and a zone
// from 50 to 120, a distance of 700 lies 100 along and is inside. Segments that `Remove` has
// passed no longer count.
bool RoadManager::IsNightLightZone(float dist) const {
    for (const auto& road : ActiveRoads()) {
        const float along = dist - road->Owner()->Position().z;
        for (const NightLightZone& zone : road->Zones)
            if (along >= zone.Start && along <= zone.End) return true;
    }
    return false;
}

// Looks at all segments laid so far, passed ones too, for one that overlaps the range and is not
// an open one. A segment from 600 to 900 overlaps 850 to 1000, but not 900 to 1000, which only
// touches it.
bool RoadManager::MayBeCovered(float from, float to) const {
    for (size_t place = 0; place < roads.size(); ++place) {
        const float start = roads[place]->Owner()->Position().z;
        if (start < to && start + roads[place]->RoadLength > from && roadIndexes[place] >= OpenSegments) return true;
    }
    return false;
}

Vec3 RoadManager::DrawnPosition(Vec3 position) const {
    return curveFeed ? curveFeed->Bend(position) : position;
}

// Without a road module the position comes back unchanged.
Vec3 RoadManager::DrawnInRace(Vec3 position) {
    const auto* road = GameLogicManager::GetModule<RoadManager>();
    return road ? road->DrawnPosition(position) : position;
}

}  // namespace vx
