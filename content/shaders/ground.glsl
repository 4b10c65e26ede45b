// The road and the land beside it: a repeating texture under its segment's lightmap, which holds half the light and,
// in alpha, where the sun reaches. The ROAD shines towards the sun, and when WET it mirrors the sky and the street.
// The mirror is drawn only while its pictures are there (DUAL_ENVIRONMENT); low quality lets go of them.
// In rain, drops ring the near road. It is drawn first of all: it has many pixels and few triangles, so it fills
// while the scenery and the cars are being sorted.
#include "haze.glsl"
#pragma keywords ROAD WET RAIN_ON DUAL_ENVIRONMENT
#pragma pass Main cull=none
#pragma queue 1970
#pragma sampler _MainTex repeat mipmaps
#pragma sampler _Lightmap grey
#pragma sampler _DualEnvironmentUp clear
#pragma sampler _DualEnvironmentDown clear
#pragma sampler _RainDropTex repeat black

VARYING vec3 color;
VARYING vec3 haze;
// In the texture, and in the lightmap.
VARYING vec4 places;
#ifdef ROAD
VARYING vec3 sheen;
#endif
#if defined(WET) && defined(DUAL_ENVIRONMENT)
#define MIRROR
// The mirrored ray, and how much the road mirrors along it.
VARYING vec4 mirror;
#endif
#if defined(ROAD) && defined(RAIN_ON)
// How clearly the drops show, which they stop doing before they would flicker.
VARYING float rainNear;
#endif

// Metres across and along a segment that its lightmap covers.
const vec2 LightmapArea = vec2(64.0, 200.0);

#ifdef VERTEX

uniform vec4 _Sheen;
uniform float _GlobalWetness;
uniform float _BaseReflectionPower;
uniform float _ReflectionMultiplier;
uniform float _ReflectionContrast;

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 bent = Bend(world);
    gl_Position = uViewProjection * vec4(bent, 1.0);

    vec3 fromEye = bent - uCameraPosition.xyz;
    vec3 ray = normalize(fromEye);
    float fog = Haze(length(fromEye), world.z, 1.0);
    color = aColor.rgb * 2.0 * (1.0 - fog);
    haze = SkyBehind(ray) * fog;
    places = vec4(aUv, aPosition.xz / LightmapArea + vec2(0.5, 0.0));
#ifdef ROAD
    float grazing = 1.0 + min(ray.y, 0.0);
    sheen = _Sheen.rgb * pow(grazing, 5.0) * (0.1 + pow(Sunward(ray), 12.0)) * (1.0 - fog);
#endif
#ifdef WET
    float strength = (_BaseReflectionPower + _GlobalWetness) * _ReflectionMultiplier * pow(grazing, _ReflectionContrast);
    strength *= 1.0 - fog;
#ifdef MIRROR
    mirror = vec4(fromEye * vec3(1.0, -1.0, 1.0), strength);
#endif
    sheen += SkyBehind(ray * vec3(1.0, -1.0, 1.0)) * strength * 0.5;
#endif
#if defined(ROAD) && defined(RAIN_ON)
    rainNear = clamp(1.6 - length(fromEye) / 25.0, 0.0, 1.0) * (1.0 - fog);
#endif
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _Lightmap;
// What a camera under the road, at the mirror image of the eye, sees ahead, a quarter turn wide; and what it sees
// overhead, seven ninths of a half turn wide, which the road nearest the eye mirrors.
uniform sampler2D _DualEnvironmentUp;
uniform sampler2D _DualEnvironmentDown;
const float OverheadSpread = 2.747;

#if defined(ROAD) && defined(RAIN_ON)
uniform sampler2D _RainDropTex;
uniform float MY_TIME;

// Metres of road under one picture of drops, and the drops that land on a place each second.
const float DropTile = 2.4;
const float DropsPerSecond = 1.5;

// A ring that spreads from where a drop fell and fades as it grows.
float Ripple() {
    vec4 drop = textureLod(_RainDropTex, places.zw * LightmapArea / DropTile, 0.0);
    float age = fract(MY_TIME * DropsPerSecond + drop.g);
    return drop.b * max(1.0 - abs(drop.r - age) * 9.0, 0.0) * (1.0 - age) * rainNear;
}
#endif

void main() {
    vec4 surface = texture(_MainTex, places.xy, -0.7);
    vec4 light = textureLod(_Lightmap, places.zw, 0.0);
    vec3 result = surface.rgb * light.rgb * color + haze;
#ifdef ROAD
    result += sheen * surface.a * (0.15 + 0.85 * light.a);
#endif
    float ripple = 0.0;
#if defined(ROAD) && defined(RAIN_ON)
    ripple = Ripple() * surface.a;
    result += ripple * (0.12 + 0.5 * light.rgb) * min(color, vec3(1.0));
#endif
#ifdef MIRROR
    vec2 blur = vec2(0.0, 0.25) * (surface.a - 0.65) + ripple * 0.08;
    vec2 seen = mirror.xy / max(mirror.z, 0.01) + blur;
    vec2 over = mirror.xz / (max(mirror.y, 0.01) * OverheadSpread) + blur;
    float steep = clamp(mirror.y / max(mirror.z, 0.01) * 4.0 - 3.0, 0.0, 1.0);
    vec3 ahead = textureLod(_DualEnvironmentUp, vec2(0.5 + 0.5 * seen.x, 0.5 - 0.5 * seen.y), 0.0).rgb;
    vec3 above = textureLod(_DualEnvironmentDown, vec2(0.5 + 0.5 * over.x, 0.5 + 0.5 * over.y), 0.0).rgb;
    result += mix(ahead * step(0.0, mirror.z), above, steep) * mirror.w * surface.a;
#endif
    fragColor = vec4(result, 1.0);
}

#endif
