// The glow round a lamp or along a lit tube. A vertex lies on its light and has its offset from there in aUv; a tube's
// has no y, and its direction in aNormal. As a STREAK, a lamp's card lies on the road where that would mirror it.
#include "curve.glsl"
#pragma keywords STREAK
#pragma pass Main blend=screen cull=none

VARYING vec3 color;
VARYING vec2 corner;

#ifdef VERTEX

// Metres at which halos and streaks have faded out; the segments stop drawing them there.
const float HaloRange = 300.0;
const float StreakRange = 130.0;

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 eye = uCameraPosition.xyz;
    corner = sign(aUv);
#ifdef STREAK
    vec3 toFoot = vec3(world.x - eye.x, 0.0, world.z - eye.z);
    float range = length(toFoot);
    float mirrored = eye.y / (eye.y + world.y);
    float share = min(mirrored * (corner.y > 0.0 ? 2.1 : 0.6), 1.0);
    vec3 across = vec3(toFoot.z, 0.0, -toFoot.x) / range * (corner.x * 0.35 + aUv.x * 0.22) * share * 1.6;
    gl_Position = uViewProjection * vec4(Bend(vec3(eye.x, 0.04, eye.z) + toFoot * share + across), 1.0);
    color = aColor.rgb * 0.8 * clamp(1.6 - 1.6 * range / StreakRange, 0.0, 1.0) * smoothstep(6.0, 18.0, range);
#else
    vec3 light = Bend(world);
    float range = distance(eye, light);
    vec3 toEye = (eye - light) / range;
    if (aUv.y == 0.0) {
        gl_Position = uViewProjection * vec4(light + normalize(cross(mat3(uModel) * aNormal, toEye)) * aUv.x, 1.0);
    } else {
        // It comes forward, so that walls do not slice it.
        float pull = min(2.0 * abs(aUv.x), 0.5 * range);
        gl_Position = uProjection * (uView * vec4(light + toEye * pull, 1.0) + vec4(aUv * (1.0 - pull / range), 0.0, 0.0));
    }
    color = aColor.rgb * clamp(1.25 - 1.25 * range / HaloRange, 0.0, 1.0);
#endif
}

#else

void main() {
    float inside = max(1.0 - length(corner), 0.0);
    fragColor = vec4(color * inside * inside, 0.0);
}

#endif
