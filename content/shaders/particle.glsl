// Sprites and ribbons: a soft dot, a soft-edged strip (RIBBON) or a picture (TEXTURED). Fog fades them out.
#include "curve.glsl"
#pragma keywords TEXTURED RIBBON
#pragma pass Main blend=alpha cull=none
#pragma fog hides
#pragma default _Color 1 1 1 1
#pragma sampler _MainTex mipmaps

uniform vec4 _Color;
uniform sampler2D _MainTex;
VARYING vec4 color;
VARYING vec2 uv;

#ifdef VERTEX
void main() {
    vec3 world = Bend((uModel * vec4(aPosition, 1.0)).xyz);
    gl_Position = uViewProjection * vec4(world, 1.0);
    uv = aUv;
    color = aColor * _Color;
    color.a *= 1.0 - FogAmount(distance(world, uCameraPosition));
}
#else
void main() {
    fragColor = color;
    vec2 fromCenter = uv * 2.0 - 1.0;
#if defined(TEXTURED)
    fragColor *= texture(_MainTex, uv);
#elif defined(RIBBON)
    fragColor.a *= 1.0 - smoothstep(0.6, 1.0, abs(fromCenter.x));
#else
    float inside = max(1.0 - dot(fromCenter, fromCenter), 0.0);
    fragColor.a *= inside * inside;
#endif
}
#endif
