// The halos of a vehicle's lamps: cards that turn to face the camera. A vertex has its offset from its lamp in aUv,
// the way that the lamp shines in aNormal (up for all round), and flashes a second and their phase in aUv1.
#include "curve.glsl"
#pragma pass Main blend=screen cull=none
#pragma default _Color 1 1 1 1
#pragma default _GhostFade 1

uniform vec4 _Color;
uniform float _GhostFade;

VARYING vec3 color;
VARYING vec2 corner;

#ifdef VERTEX

// Beyond this many metres a halo grows, so that it can still be seen.
const float FullSizeDistance = 45.0;

void main() {
    vec3 lamp = Bend((uModel * vec4(aPosition - vec3(aUv, 0.0), 1.0)).xyz);
    float range = distance(uCameraPosition.xyz, lamp);
    vec3 toEye = (uCameraPosition.xyz - lamp) / range;
    float facing = max(smoothstep(0.0, 0.5, dot(mat3(uModel) * aNormal, toEye)), aNormal.y);
    float lit = step(fract(uTime * aUv1.x + aUv1.y), 0.5);
    float strength = _Color.a * min(_GhostFade, 1.0) * facing * lit * (1.0 - 0.8 * FogAmount(range));

    // An unlit card shrinks to nothing. A lit one comes forward, so that the body does not slice it.
    vec2 offset = aUv * sqrt(max(range / FullSizeDistance, 1.0)) * step(0.01, strength);
    vec4 seen = uView * vec4(lamp + toEye * 0.45, 1.0);
    gl_Position = uProjection * (seen + vec4(offset, 0.0, 0.0));
    color = aColor.rgb * _Color.rgb * strength;
    corner = sign(aUv);
}

#else

void main() {
    float inside = max(1.0 - length(corner), 0.0);
    float core = smoothstep(0.72, 0.95, inside) * max(color.r, color.b);
    fragColor = vec4(color * inside * inside * 1.3 + 0.3 * core, 0.0);
}

#endif
