// What is blended round a vehicle and follows the bend of the road with it: shadows, beams, tyre marks, particles and
// the lettering of its plate. With no keyword it draws the vertices' own colours.
#include "curve.glsl"
#pragma keywords DOT FLAME TEXTURED
#pragma pass Main blend=premultiplied cull=none
#pragma fog hides
#pragma default _GhostFade 1
#pragma sampler _MainTex trilinear

uniform float _GhostFade;

VARYING vec4 color;
VARYING vec2 uv;
VARYING float age;

#ifdef VERTEX

void main() {
    vec3 bent = Bend((uModel * vec4(aPosition, 1.0)).xyz);
    color = aColor;
    color.a *= min(_GhostFade, 1.0) * (1.0 - FogAmount(distance(bent, uCameraPosition.xyz)));
    uv = aUv;
    age = aUv1.x;
    gl_Position = uViewProjection * vec4(bent, 1.0);
}

#else

uniform sampler2D _MainTex;

void main() {
    vec4 result = color;
#if defined(DOT) || defined(FLAME)
    float inside = max(1.0 - length(2.0 * uv - 1.0), 0.0);
    result.a *= inside * inside;
#endif
#ifdef FLAME
    // White hot in the middle while it is young; as it cools its colour shifts round towards the next.
    result.rgb = mix(result.rgb, result.brg * result.a + result.rgb * 0.6, age * age);
    result.rgb += smoothstep(0.62, 0.95, inside) * (1.0 - age) * (1.0 - age);
#endif
#ifdef TEXTURED
    result *= texture(_MainTex, uv);
#endif
    fragColor = vec4(result.rgb * result.a, result.a);
}

#endif
