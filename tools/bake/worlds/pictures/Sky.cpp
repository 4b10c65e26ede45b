/*
 * Works out the colour of the sky in a given direction and bakes it into three pictures. HazeColor
 * is the base of all of them. The panorama lays the stars and the sun's disc, then the clouds,
 * then the skyline over it, in that order, so that nearer things hide what lies behind them. The
 * haze map shows the bare base, while the cars' cube adds clouds, a simpler skyline and strong
 * lights. Nothing is kept between calls, and directions have y up.
 */
#include "tools/bake/worlds/pictures/Sky.h"

#include "tools/bake/worlds/Noise.h"

namespace vx::bake {
namespace {

/// The smaller, the more of the panorama's rows go to the sky near the horizon.
constexpr float HorizonBias = 0.4f;
// Layer 0 is painted last and takes the least haze; a higher layer lies further off.
constexpr int SkylineLayers = 3;

// In radians from -Pi to Pi, with 0 along +z and a quarter turn along +x. PanoramaPlace and
// PaintPanorama both count from here, which puts +z in the middle of the panorama.
float BearingOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z);
}

// The sixth power of the cosine between the two bearings, with elevation left out. It is 1 towards
// the sun, 0.016 at 60 degrees from it, and 0 from a right angle on.
float Sunwardness(const SkyLook& sky, Vec3 direction) {
    const float alignment = dot(Normalized(Vec2(direction.x, direction.z)), Normalized(Vec2(sky.Sun.x, sky.Sun.z)));
    return Square(Square(std::max(alignment, 0.f)) * std::max(alignment, 0.f));
}

Vec3 WithClouds(Vec3 color, const SkyLook& sky, Vec3 direction) {
    const float fade = Ramp(0.03f, 0.13f, direction.y);
    if (fade == 0) return color;
    // Dividing by the elevation lays the clouds on a flat ceiling, so that they shrink towards the
    // horizon. The added 0.16 keeps that in bounds: the scale is about 5 at a y of 0.03, where the
    // clouds fade in, and 0.86 overhead.
    const Vec2 level(direction.x, direction.z);
    const Vec2 at = level / (direction.y + 0.16f) * mix(Vec2(1.25f), Vec2(0.7f, 1.9f), sky.CloudStreak) +
                    Vec2(40 + 13 * sky.CloudSeed, 23);
    // More cover lowers the density at which cloud begins: 0.5 for a CloudCover of 0.5, and 0.25
    // for 1.
    const float density = Fractal(at, 5), edge = mix(0.75f, 0.25f, sky.CloudCover);
    const float cover = Ramp(edge, edge + mix(0.05f, 0.18f, sky.CloudStreak), density) * fade;
    if (cover == 0) return color;
    // Where the cloud thins towards the viewer, its top catches the light.
    const float lit = Clamp01(0.55f + (density - Fractal(at - level * 0.16f, 4)) * 6);
    const Vec3 glow = sky.Halo * std::exp(-2.4f * distance(direction, sky.Sun)) * 0.7f;
    return mix(color, mix(sky.CloudShaded, sky.CloudLit + glow, lit), cover * 0.9f);
}

/// As the sine of its elevation. Layer 0 is the nearest.
float SkylineHeight(const SkyLook& sky, float bearing, int layer) {
    const auto depth = static_cast<float>(layer);
    // The features are counted over a full turn and passed on as the period too, so that the line
    // joins up where the bearing wraps at Pi. The depth moves each layer to other rows of the
    // noise.
    const auto wave = [&](int features, int octaves) {
        return Fractal({bearing / FullTurn * static_cast<float>(features), depth * 9}, octaves, {features, 64});
    };
    float height = 0;
    if (sky.Skyline == Skyline::Towers) {
        const int tower = FloorToInt(bearing * (44 + 9 * depth));
        // The fourth power keeps most towers low: a hash of 0.5 adds 0.009, a hash of 1 adds 0.15.
        height = (0.025f + 0.15f * Square(Square(Hash(tower, layer))) + 0.04f * Hash(tower, layer + 7)) *
                 (1 + depth * 0.15f);
    } else if (sky.Skyline == Skyline::Mesas && layer < SkylineLayers - 1) {
        // The furthest layer fails the test above and gets the rolling hills of the last branch
        // instead.
        const float lie = wave(44, 3);
        height = 0.008f + (0.045f + depth * 0.02f) * Ramp(0.52f, 0.57f, lie) + 0.025f * Ramp(0.38f, 0.54f, lie);
    } else if (sky.Skyline == Skyline::Peaks) {
        // Folding the noise about 0.5 turns its smooth crossings of that value into sharp crests.
        height = (0.07f + 0.075f * depth) * (Square(1 - std::abs(2 * wave(17, 2) - 1)) * 0.75f + 0.4f * wave(70, 4));
    } else {
        height = 0.015f + (0.08f + depth * 0.05f) * wave(36, 5);
    }
    if (!sky.HasSea) return height;
    // With a sea, land is kept at bearings from about 0 up to Pi, and sinks to nothing just before
    // Pi so that no cliff stands where the bearing jumps to -Pi. The other half is open but for an
    // island in layer 1 at -0.8.
    const float island = layer == 1 ? 0.6f * Bell(bearing + 0.8f, 0.13f) : 0;
    return height *
           (Ramp(-0.1f - depth * 0.08f, 0.3f - depth * 0.08f, bearing) * Ramp(Pi, Pi - 0.4f, bearing) + island);
}

using SkylineColumn = std::array<float, SkylineLayers>;

// The heights must be those of the column in which the direction falls. Layers go on from the
// furthest to the nearest, each with an edge that is softened over one pixel.
Vec3 WithSkyline(Vec3 color, const Look& look, Vec3 direction, const SkylineColumn& heights, float pixel) {
    const SkyLook& sky = look.Sky;
    for (int layer = SkylineLayers - 1; layer >= 0; --layer) {
        const float height = heights[layer], cover = Ramp(pixel / 2, -pixel / 2, direction.y - height);
        if (cover == 0) continue;
        const Vec2 at(BearingOf(direction), direction.y);
        const Vec3 haze = HazeColor(sky, direction * Vec3(1, 0, 1));
        Vec3 land = sky.SkylineColor;
        if (sky.Skyline == Skyline::Peaks) {
            const float gullies = Fractal({at.x * 42 + at.y * 30, at.y * 22}, 3);
            land *= 0.85f + 0.3f * Ramp(0.45f, 0.55f, gullies);
            // The pale caps start at an uneven height: 0.13 where the gullies are 0.5, lower where
            // they are less.
            land = mix(land, sky.CloudLit * 1.15f, Ramp(0, 0.006f, at.y - 0.075f - 0.11f * gullies));
        } else if (sky.Skyline == Skyline::Towers && look.IsNight) {
            land +=
                Vec3(0.9f, 0.65f, 0.6f) * Ramp(0.8f, 1, Hash(FloorToInt(at.x * 330), FloorToInt(at.y * 260))) * 0.7f;
        }
        land = mix(land, haze, 0.3f + 0.17f * static_cast<float>(layer));
        color = mix(color, mix(haze, land, Ramp(0, 0.055f, direction.y)), cover);
    }
    return color;
}

Vec3 WithSunAndStars(Vec3 color, const Look& look, Vec3 direction, float pixel) {
    const float fromSun = distance(direction, look.Sky.Sun);
    if (look.IsNight && !look.IsWet) {
        // A cell is as large as a pixel, so a star fills about one, and roughly one cell in 550
        // passes the threshold.
        const float star = Hash(FloorToInt(BearingOf(direction) / pixel), FloorToInt(direction.y / pixel));
        color += Ramp(0.9982f, 1, star) * Ramp(0.1f, 0.3f, direction.y) * 0.7f;
    }
    if (look.Sky.SunSize == 0 || fromSun > look.Sky.SunSize + pixel) return color;
    const Vec3 disc = look.IsNight
                          ? Vec3(0.9f, 0.92f, 1) * (1 - 0.2f * Ramp(0.45f, 0.65f, Fractal(Vec2(direction) * 70.f, 2)))
                          : Vec3(1, 0.99f, 0.9f);
    return mix(color, disc, Ramp(pixel, -pixel, fromSun - look.Sky.SunSize));
}

/// The lit fronts and tubes of a street at night.
Vec3 StreetLights(Vec3 direction, float skyline) {
    // These are amounts of linear light, added after ToLinear, and may exceed 1.
    const Vec3 pink(1, 0.16f, 0.62f), cyan(0.1f, 0.85f, 1), amber(1, 0.7f, 0.4f);
    const bool isWindow = direction.y > 0 && direction.y < skyline &&
                          Hash(FloorToInt(BearingOf(direction) * 22), FloorToInt(direction.y * 24)) > 0.75f;
    return amber * (isWindow ? 2.f : 0.f) +
           amber * 4.f * Bell(std::abs(direction.x) - 0.5f, 0.06f) * Ramp(0.4f, 0.6f, direction.y) +
           (direction.x > 0 ? pink : cyan) * 1.6f * Bell(std::abs(direction.x) - 0.85f, 0.07f) *
               Ramp(0, 0.2f, direction.y);
}

}  // namespace

Vec3 HazeColor(const SkyLook& sky, Vec3 direction) {
    // Below the horizon the gradient stays at its lowest colours, but the halo still follows the
    // true direction.
    const float height = std::max(direction.y, 0.f), sunward = Sunwardness(sky, direction);
    Vec3 color = mix(sky.Horizon, sky.Sunward, sunward);
    color = mix(color, mix(sky.Middle, sky.Sunward, sunward * 0.22f), Ramp(0, 0.2f + 0.07f * sunward, height));
    color = mix(color, sky.Zenith, Ramp(0.08f, 0.55f, height));
    const float fromSun = distance(direction, sky.Sun);
    return color + sky.Halo * (0.42f * std::exp(-9 * fromSun) + 0.12f * std::exp(-3 * fromSun));
}

// PaintPanorama inverts this formula, so the two must change together. A y of 0.1 lands at 0.72,
// and 0.72 gives 0.1 back: the lowest tenth of the height takes 28% of the rows.
Vec2 PanoramaPlace(Vec3 direction) {
    const float height = std::max(direction.y, 0.f);
    return {BearingOf(direction) / FullTurn + 0.5f, 1 - height * (1 + HorizonBias) / (height + HorizonBias)};
}

Picture PaintPanorama(const Look& look, int width) {
    const float pixel = FullTurn / static_cast<float>(width);
    // The skyline depends on the bearing alone, so it is worked out once for each column, at the
    // column's centre.
    std::vector<SkylineColumn> skyline(width);
    for (int x = 0; x < width; ++x)
        for (int layer = 0; layer < SkylineLayers; ++layer)
            skyline[x][layer] = SkylineHeight(look.Sky, (static_cast<float>(x) + 0.5f) * pixel - Pi, layer);

    return Picture::Paint(width, width / 10, [&](Vec2 at) {
        const float height = HorizonBias * (1 - at.y) / (HorizonBias + at.y), bearing = (at.x - 0.5f) * FullTurn;
        const float level = std::sqrt(1 - Square(height));
        const Vec3 direction(std::sin(bearing) * level, height, std::cos(bearing) * level);
        const Vec3 clear = WithSunAndStars(HazeColor(look.Sky, direction), look, direction, pixel);
        // This needs at.x to stay below 1; at 1 the index would be past the last column.
        const SkylineColumn& column = skyline[static_cast<size_t>(at.x * static_cast<float>(width))];
        return Vec4(WithSkyline(WithClouds(clear, look.Sky, direction), look, direction, column, pixel), 1);
    });
}

Picture PaintHazeMap(const SkyLook& sky) {
    return Picture::Paint(128, 128, [&](Vec2 at) {
        const Vec2 place = at * 2.f - 1.f;
        // A stereographic projection: halfway to the rim the direction has a y of 0.6. The corners
        // lie beyond the rim, where the clamp holds them at the horizon.
        const float spread = dot(place, place);
        return Vec4(HazeColor(sky, normalize(Vec3(2 * place.x, std::max(1 - spread, 0.f), 2 * place.y))), 1);
    });
}

Picture PaintCarCube(const Look& look) {
    // The light that is stored as 1. After the square root a light of 2 becomes 0.5, which leaves
    // more steps for the dark tones. Code that reads the cube has to undo it with the same number.
    constexpr float Range = 8;
    return Picture::PaintCube(128, [&](Vec3 direction) {
        const float bearing = BearingOf(direction), fromSun = distance(direction, look.Light.Direction);
        // Towers grow with the distance to the side, which leaves the view ahead and behind low,
        // as in a street.
        const float skyline = look.Sky.Skyline == Skyline::Towers
                                  ? 0.1f + 0.45f * Hash(FloorToInt(bearing * 7)) * std::abs(direction.x)
                                  : 0.02f + 0.12f * Noise({bearing * 5, 0});
        Vec3 light = direction.y > skyline ? ToLinear(WithClouds(HazeColor(look.Sky, direction), look.Sky, direction)) *
                                                 (look.IsNight ? 5 : 2.1f)
                                           : ToLinear(look.Road.Asphalt * 0.7f);
        light += look.IsNight ? StreetLights(direction, skyline) : look.Light.Sun * 9.f * Bell(fromSun, 0.16f);
        // A streak overhead with one hard edge, which gives the rear glass something to show.
        const float across = direction.x * 0.9f - (direction.y - 0.8f) * 0.7f;
        light += mix(look.Sky.CloudLit, Vec3(0.5f, 0.7f, 1), 0.4f) * 2.6f * Ramp(0.5f, 0.75f, direction.y) *
                 Ramp(-0.02f, 0.01f, across) * Square(Ramp(0.5f, 0, across));
        // A formula stands in for a real blur: a slow rise from below the horizon to overhead, and
        // a much wider bell round the sun than the one in the colour.
        const float brightness = 0.07f + (look.IsNight ? 0.55f : 0.7f) * Ramp(-0.1f, 0.8f, direction.y) +
                                 1.4f * look.Light.Sun.r * Bell(fromSun, 0.6f);
        return sqrt(Vec4(light, brightness) / Range);
    });
}

}  // namespace vx::bake
