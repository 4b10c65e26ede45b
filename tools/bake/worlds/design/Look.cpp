/*
 * Builds a Look from a file of design choices and the world's record. Look::Read hands the sky,
 * light and road sections to their own readers, and rejects unread fields once all of them have
 * run. DirectionOf turns angles into the light's direction, and Entry gives the paths under which
 * the world's files are stored.
 */
#include "tools/bake/worlds/design/Look.h"

#include <fmt/format.h>
#include "data/arenas/WorldData.h"

namespace vx::bake {
namespace {

// The horizon takes the fog's colour, so sky and fog meet in one tone. The record's rotation tells
// which way the light travels, hence the minus sign to point back at its source. SunSize is given
// in degrees: 2 becomes about 0.035 radians.
SkyLook ReadSky(const Parameters& sky, const WorldData& record) {
    const Parameters clouds = sky["Clouds"], skyline = sky["Skyline"];
    return {.Zenith = sky["Zenith"].Color(),
            .Middle = sky["Middle"].Color(),
            .Horizon = Vec3(record.FogColor.ToVec4()),
            .Sunward = sky["Sunward"].Color(),
            .Halo = sky["Halo"].Color(),
            .Sun = Euler(record.DirectionalLightRotation) * -Axis::Forward,
            .SunSize = sky["SunSize"].Number(0, 10) * Deg2Rad,
            .CloudLit = clouds["Lit"].Color(),
            .CloudShaded = clouds["Shaded"].Color(),
            .CloudCover = clouds["Cover"].Number(0, 1),
            .CloudSeed = clouds["Seed"].Integer(0, 9999),
            .CloudStreak = clouds["Streak"].Number(0, 1),
            .Skyline = skyline["Shape"].Choice<Skyline>({"Hills", "Mesas", "Peaks", "Towers"}),
            .SkylineColor = skyline["Color"].Color(),
            .HasSea = skyline.Is("Sea")};
}

// The elevation starts at 15 degrees, which keeps this light off the horizon however low the
// record's sun stands.
LightLook ReadLight(const Parameters& light) {
    return {.Direction = DirectionOf(light["Bearing"].Number(-180, 180), light["Elevation"].Number(15, 90)),
            .Sun = light["Sun"].Color(),
            .Above = light["Above"].Color(),
            .Below = light["Below"].Color(),
            .GroundLit = light["GroundLit"].Triple(),
            .GroundShaded = light["GroundShaded"].Triple()};
}

RoadLook ReadRoad(const Parameters& road) {
    return {.Asphalt = road["Asphalt"].Color(),
            .EdgeLine = road["EdgeLine"].Color(),
            .Sheen = road["Sheen"].Color(),
            .Verge = road["Verge"].Choice<Verge>({"Plain", "Kerb", "Drift"}),
            .VergeColor = road["VergeColor"].Color()};
}

}  // namespace

Look Look::Read(const Parameters& file, const WorldData& record) {
    // Rain halves both fog distances: 100 and 800 m become 50 and 400 m.
    const Look look{.Name = ToString(record.Type),
                    .Bundle = record.Skybox.AssetBundleName,
                    .Layout = file["Layout"].Text(),
                    .Sky = ReadSky(file["Sky"], record),
                    .Light = ReadLight(file["Light"]),
                    .Road = ReadRoad(file["Road"]),
                    .Water = file["Water"].Color(),
                    .LitWindows = file["LitWindows"].Number(0, 1),
                    .Fog = Vec2(record.FogMinDistance, record.FogMaxDistance) * (record.IsRaining ? 0.5f : 1),
                    .IsNight = record.NeedNightLights,
                    .IsWet = record.IsWet,
                    .IsSnowy = record.IsSnowing};
    file.RejectUnread();
    return look;
}

std::string Look::Entry(std::string_view file) const {
    return fmt::format("worlds/{}/{}", Name, file);
}

Vec3 DirectionOf(float bearing, float elevation) {
    // A positive pitch turns downwards, so the elevation is negated. Bearing 0 at elevation 0
    // gives +z, and bearing 90 gives +x.
    return Euler(-elevation, bearing, 0) * Axis::Forward;
}

}  // namespace vx::bake
