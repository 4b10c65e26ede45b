// A car in the showroom or before the picture rig. It brings its own light, so it looks the same in any scene.
// On the showroom's floor it is drawn a second time, upside down. A close car leaves that to a plainer body, as the
// software rasteriser's time goes on triangles more than on pixels: UPRIGHT draws no reflection, REFLECTION only one.
#include "carSurface.glsl"
#pragma keywords VINYL FLOOR_REFLECTION INSTALL_EFFECT UPRIGHT REFLECTION
#pragma pass Main if=!REFLECTION
#pragma pass Reflection if=FLOOR_REFLECTION if=!UPRIGHT cull=front
#pragma sampler _Vinyl trilinear clear

VARYING vec2 uv;
VARYING vec3 place;

#ifdef VERTEX

void main() {
    place = (uModel * vec4(aPosition, 1.0)).xyz;
    vec3 drawn = place;
    vec3 eye = uCameraPosition.xyz;
#ifdef PASS_Reflection
    drawn.y = -drawn.y;
    eye.y = -eye.y;
#endif
    vec3 n = normalize(mat3(uModel) * aNormal);
    vec3 ambient = mix(vec3(0.08, 0.08, 0.1), vec3(0.58, 0.6, 0.66), n.y * 0.5 + 0.5);
    PassSurface(n, place - eye, ambient + 0.8 * max(dot(n, vec3(0.57735)), 0.0));
    uv = aUv;
    gl_Position = uViewProjection * vec4(drawn, 1.0);
}

#else

uniform samplerCube _StudioCube;
uniform sampler2D _Vinyl;
uniform float VHC_INSTALL_FX_FACTOR;

void main() {
    vec3 surface = albedo;
#ifdef VINYL
    surface = WithVinyl(texture(_Vinyl, uv));
#endif
    float edge;
    vec3 color = Shade(surface, _StudioCube, 1.0, edge);
#ifdef INSTALL_EFFECT
    // The car turns into a glowing drawing of itself, from the floor up, while the new part goes on.
    float depth = 2.2 * VHC_INSTALL_FX_FACTOR - 0.1 - place.y;
    vec2 grid = abs(fract(vec2(place.y * 14.0 - 2.0 * uTime, place.z * 7.0)) - 0.5);
    float line = smoothstep(0.1, 0.03, min(grid.x, grid.y * 2.0));
    vec3 drawing = vec3(0.15, 0.7, 1.0) * (0.2 + 0.5 * color.g + 0.7 * line + 1.2 * edge);
    color = mix(color, drawing, step(0.0, depth)) + smoothstep(0.06, 0.0, abs(depth));
#endif
#ifdef PASS_Reflection
    color *= 0.55 * exp(-2.4 * place.y);
#endif
    fragColor = vec4(color, 1.0);
}

#endif
