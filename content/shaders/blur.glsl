// One pass of a blur along _Direction, in pixels of a screen of the size _Resolution.
#include "blit.glsl"
#pragma pass Main cull=none depthTest=false
uniform vec4 _Resolution;
uniform vec4 _Direction;

#ifndef VERTEX
void main() {
    vec2 reach = 1.3333 * _Direction.xy / _Resolution.xy;
    vec3 sides = texture(_MainTex, uv + reach).rgb + texture(_MainTex, uv - reach).rgb;
    fragColor = vec4(0.2941 * texture(_MainTex, uv).rgb + 0.35295 * sides, 1.0);
}
#endif
