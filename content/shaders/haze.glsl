// The fog on scenery. It takes the colour of the sky behind it, so that what is far away melts into the sky.
// The baker's arena cards are fogged by the same rule (tools/bake/worlds/pictures/ArenaCard.cpp).
#include "curve.glsl"

#ifdef VERTEX

// The bare sky seen from above, with the horizon round its rim.
uniform sampler2D _DynEnvMap;

// Metres over which the road's own beginning is hidden in fog.
const float FirstStretch = 110.0;

vec3 SkyBehind(vec3 ray) {
    vec3 direction = ToCompass(ray);
    return textureLod(_DynEnvMap, 0.5 + 0.5 * direction.xz / (1.0 + max(direction.y, 0.0)), 0.0).rgb;
}

// `share` below 1 lets a light shine through the nearer fog.
float Haze(float range, float straightZ, float share) {
    float distant = max(FogAmount(range), 1.0 - straightZ / FirstStretch);
    return distant * (2.0 - distant) * mix(share, 1.0, distant);
}

// How nearly a ray runs towards the sun, whatever their heights.
float Sunward(vec3 ray) {
    return max(dot(normalize(ToCompass(ray).xz), normalize(uSunDirection.xz)), 0.0);
}

#endif
