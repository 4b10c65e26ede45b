// What stands by the road. Its light is baked into its vertices' colours, unless it is LIT as it moves; alpha is its
// share of the fog. With WINDOWS, a texture adds its own colour and lets the wall's through by its alpha.
#include "haze.glsl"
#pragma keywords WINDOWS LIT
#pragma pass Main cull=none
#pragma queue 1990
#pragma fog hides
#pragma sampler _MainTex repeatX mipmaps

VARYING vec3 color;
#ifdef WINDOWS
VARYING vec3 haze;
// The texture's place, and how much of it the fog lets through.
VARYING vec3 window;
#endif

#ifdef VERTEX

void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    // Tall things stand out of the fog, so they rise from the horizon as they come into range instead of popping up.
    world.y *= 1.0 - smoothstep(0.7, 1.0, FogAmount(abs(world.z - uCameraPosition.z)));
    vec3 bent = Bend(world);
    gl_Position = uViewProjection * vec4(bent, 1.0);

    float range = distance(bent, uCameraPosition.xyz);
    float fog = Haze(range, world.z, aColor.a) * (1.0 - 0.3 * smoothstep(0.0, 60.0, world.y));
    vec3 sky = SkyBehind((bent - uCameraPosition.xyz) / range);
    color = aColor.rgb;
#ifdef LIT
    vec3 n = normalize(mat3(uModel) * aNormal);
    color *= mix(0.2 + Ambient(n) + 0.45 * uSunColor.rgb * max(dot(n, uSunDirection.xyz), 0.0), vec3(1.0), aUv2.x);
#endif
#ifdef WINDOWS
    color *= 1.0 - fog;
    haze = sky * fog;
    window = vec3(aUv, (1.0 - fog) * (1.0 + 0.5 * fog));
#else
    color = mix(color, sky, fog);
#endif
}

#else

uniform sampler2D _MainTex;

void main() {
#ifdef WINDOWS
    vec4 glass = texture(_MainTex, window.xy, -0.6);
    fragColor = vec4(color * glass.a + glass.rgb * window.z + haze, 1.0);
#else
    fragColor = vec4(color, 1.0);
#endif
}

#endif
