// A plain surface: the vertex colour times _Color, perhaps textured, perhaps lit at the vertices, in fog.
#include "curve.glsl"
#pragma keywords TEXTURED LIT
#pragma default _Color 1 1 1 1
#pragma default _Tiling 1 1
#pragma sampler _MainTex repeat trilinear

uniform vec4 _Color;
uniform vec2 _Tiling;
uniform sampler2D _MainTex;
VARYING vec4 color;
VARYING vec3 haze;
VARYING vec2 uv;

#ifdef VERTEX
void main() {
    vec3 world = Bend((uModel * vec4(aPosition, 1.0)).xyz);
    gl_Position = uViewProjection * vec4(world, 1.0);
    uv = aUv * _Tiling;
    color = aColor * _Color;
#ifdef LIT
    vec3 normal = normalize(mat3(uModel) * aNormal);
    color.rgb *= Ambient(normal) + uSunColor * max(dot(normal, uSunDirection), 0.0);
#endif
    float fog = FogAmount(distance(world, uCameraPosition));
    color.rgb *= 1.0 - fog;
    haze = uFogColor * fog;
}
#else
void main() {
    fragColor = color;
#ifdef TEXTURED
    fragColor *= texture(_MainTex, uv);
#endif
    fragColor.rgb += haze;
}
#endif
