// The glare round the sun, which turns with the sky.
#include "curve.glsl"
#pragma pass Main blend=screen cull=none

VARYING vec3 color;
VARYING vec2 corner;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * vec4(uCameraPosition.xyz + FromCompass(aPosition - uCameraPosition.xyz) * 0.9, 1.0);
    color = uSunColor.rgb * 0.5;
    corner = aUv * 2.0 - 1.0;
}
#else
void main() {
    float inside = max(1.0 - length(corner), 0.0);
    fragColor = vec4(color * inside * inside, 0.0);
}
#endif
