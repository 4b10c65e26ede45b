/// The scenery, traffic models, light and weather that one or more arenas share.
#pragma once

#include <vector>

#include "base/Math.h"
#include "core/plain/AssetData.h"
#include "data/IData.h"
#include "data/arenas/ArenaType.h"
#include "data/arenas/PosteffectParameters.h"
#include "data/texts/LocalizableData.h"

namespace vx {

struct WorldData : IData<WorldData, WorldType>, LocalizableData {
    /// Every road segment is this long, in metres; that is how an arena's `Segments` are known to cover its track.
    static constexpr int SegmentLength = 200;

    WorldType Type = WorldType::TestWorld;
    std::vector<AssetData> RoadSegments;
    AssetData Helicopter;
    AssetData PoliceCar;
    std::vector<AssetData> TrafficCars;
    std::vector<AssetData> TrafficCarsBig;
    std::vector<AssetData> Barriers;
    AssetData Skybox;
    AssetData CarCubeMap;
    Color AmbientSky;
    Color AmbientEquator;
    Color AmbientGround;
    AssetData Flare;
    AssetData DynEnvMap;
    Color DirectionalLightColor;
    float DirectionalLightIntensity = 0;
    Vec3 DirectionalLightRotation;  ///< Euler angles.
    AssetData FinishLine;
    Color FogColor;
    float FogMinDistance = 0;
    float FogMaxDistance = 0;
    bool NeedNightLights = false;
    bool IsRaining = false;
    bool IsWet = false;
    bool IsSnowing = false;
    bool IsSlipperyRoad = false;
    float RoadWidth = 0;  ///< Half the width that a car's centre may use.
    float _ReflectionPower = 0.3f;
    float _ReflectionMultiplier = 1;
    int32_t _ReflectionContrast = 2;
    ColorGradingParameters PosteffectContrastParameters;
    BloomParameters PosteffectBloomParameters;
};
BOOST_DESCRIBE_STRUCT(WorldData, (LocalizableData),
                      (Type, RoadSegments, Helicopter, PoliceCar, TrafficCars, TrafficCarsBig, Barriers, Skybox,
                       CarCubeMap, AmbientSky, AmbientEquator, AmbientGround, Flare, DynEnvMap, DirectionalLightColor,
                       DirectionalLightIntensity, DirectionalLightRotation, FinishLine, FogColor, FogMinDistance,
                       FogMaxDistance, NeedNightLights, IsRaining, IsWet, IsSnowing, IsSlipperyRoad, RoadWidth,
                       _ReflectionPower, _ReflectionMultiplier, _ReflectionContrast, PosteffectContrastParameters,
                       PosteffectBloomParameters))

}  // namespace vx
