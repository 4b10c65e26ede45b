// Sea and rivers: drifting swell, a glittering path under the sun, and pale shallows where a vertex's alpha is low.
#include "haze.glsl"
#pragma pass Main cull=none
#pragma queue 1980
#pragma sampler _MainTex repeat mipmaps

uniform vec4 _Color;
uniform vec4 _Glitter;

VARYING vec3 color;
VARYING vec3 glint;
VARYING vec2 uv;
// From the eye, level: along the sun's bearing and across it. Then how much the fog lets through.
VARYING vec3 sunPath;

#ifdef VERTEX

const float Tile = 50.0;

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 bent = Bend(world);
    gl_Position = uViewProjection * vec4(bent, 1.0);

    vec3 fromEye = bent - uCameraPosition.xyz;
    vec3 ray = normalize(fromEye);
    // Water keeps some of its colour to the horizon, which draws the line between sea and sky.
    float fog = 0.7 * Haze(length(fromEye), world.z, 1.0);
    vec3 sky = SkyBehind(ray);
    color = mix(_Color.rgb, SkyBehind(normalize(vec3(ray.x, 0.25, ray.z))), 0.35 * pow(1.0 + min(ray.y, 0.0), 5.0));
    color = mix(mix(color * 1.25 + sky * 0.15, color, aColor.a), sky, fog);
    glint = sky * mix(0.5, 0.22, aColor.a) * (1.0 - fog);
    uv = aPosition.xz / Tile + uTime * vec2(0.012, 0.004);

    vec2 level = ToCompass(fromEye).xz, sun = normalize(uSunDirection.xz);
    sunPath = vec3(dot(level, sun), level.x * sun.y - level.y * sun.x, 1.0 - 0.5 * fog);
}

#else

uniform sampler2D _MainTex;

void main() {
    vec2 waves = texture(_MainTex, uv, -1.0).rg;
    float aside = sunPath.y / max(sunPath.x + 12.0, 0.01);
    float path = sunPath.z / (1.0 + 50.0 * aside * aside);
    fragColor = vec4(color * (0.86 + 0.28 * waves.r) + glint * waves.g + _Glitter.rgb * path * (0.25 + waves.g), 1.0);
}

#endif
