// A vehicle on the road. A ghost first lays down its depth, so that only its nearest surface is blended.
#include "curve.glsl"
#include "carSurface.glsl"
#pragma keywords VINYL GHOST CAR_NITRO_FX ROAD_LIGHTMAP
#pragma pass Solid if=!GHOST
#pragma pass Depth if=GHOST colorWrite=false
#pragma pass Ghost if=GHOST blend=premultiplied
#pragma queue 2000
#pragma fog hides
#pragma default _GhostFade 1
#pragma sampler _Vinyl mipmaps clear
#pragma sampler _RoadLightmapTex repeatY grey
#pragma sampler _CubeReflection clear
#pragma sampler _NitroFXTex repeat

uniform float _EnvMapScrollX;
uniform float _GhostFade;
uniform float _NitroFXProgress;
uniform vec4 _NitroColor;

// Fog, and the strength of the reflections.
VARYING vec2 air;
VARYING vec2 uv;

#ifdef VERTEX

uniform sampler2D _RoadLightmapTex;

// Metres across and along the road that a lightmap covers. Mid grey changes nothing.
const vec2 LightmapSize = vec2(40.0, 200.0);

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 bent = Bend(world);
    vec3 n = normalize(mat3(uModel) * aNormal);
    // The fill light keeps traffic readable in the darkest world.
    vec3 fill = vec3(mix(0.1, 0.42, n.y * 0.5 + 0.5) + 0.22 * max(-n.z, 0.0));
    vec3 light = 0.6 * Ambient(n) + 0.8 * uSunColor.rgb * max(dot(n, uSunDirection.xyz), 0.0);
#ifdef ROAD_LIGHTMAP
    light *= 2.0 * textureLod(_RoadLightmapTex, world.xz / LightmapSize + vec2(0.5, 0.0), 0.0).rgb;
#endif
    PassSurface(n, bent - uCameraPosition.xyz, light + fill);
    air = vec2(FogAmount(length(ray)), 1.0 + 0.1 * sin(6.2832 * (_EnvMapScrollX + aPosition.z / 7.0)));
    uv = aUv;
    gl_Position = uViewProjection * vec4(bent, 1.0);
}

#else

uniform samplerCube _CubeReflection;
uniform sampler2D _Vinyl;
#ifdef CAR_NITRO_FX
// Streaks of light along the body, which the band drives from the tail to the nose.
uniform sampler2D _NitroFXTex;
#endif

const vec3 Energy = vec3(0.25, 0.75, 1.0);

void main() {
#ifdef PASS_Depth
    fragColor = vec4(0.0);
#else
    vec3 surface = albedo;
#ifdef VINYL
    surface = WithVinyl(texture(_Vinyl, uv));
#endif
    float edge;
    vec3 color = Shade(surface, _CubeReflection, air.y, edge) + _NitroColor.rgb * edge;
#ifdef CAR_NITRO_FX
    // A band of light runs from the tail to the nose, and leaves a fading rim behind it.
    float behindBand = 2.5 * _NitroFXProgress - 0.3 - uv.x;
    float band = max(1.0 - 5.0 * abs(behindBand), 0.0);
    float streaks = texture(_NitroFXTex, vec2(uv.x - 1.5 * _NitroFXProgress, uv.y * 2.0)).r;
    color += Energy * finish.w *
             (band * (0.35 + 1.3 * streaks) + step(0.0, behindBand) * (0.1 + edge + 0.4 * streaks) * (1.0 - _NitroFXProgress));
#endif
    fragColor = vec4(mix(color, uFogColor.rgb, air.x), 1.0);
#ifdef PASS_Ghost
    float fade = min(_GhostFade, 1.0);
    fragColor = fragColor * fade + vec4(Energy * (0.08 + edge) * 1.8 * fade * (1.0 - fade), 0.0);
#endif
#endif
}

#endif
