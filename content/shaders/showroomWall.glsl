// The showroom's round wall with its slanted neon tubes. It goes on below the floor, as its own reflection.

VARYING vec3 place;
VARYING float bearing;

#ifdef VERTEX

void main() {
    place = (uModel * vec4(aPosition, 1.0)).xyz;
    bearing = aUv.x;
    gl_Position = uViewProjection * vec4(place, 1.0);
}

#else

const float Tubes = 44.0;
const float Spacing = 2.0;
const float Slant = 0.45;
const vec3 Cold = vec3(0.1, 0.55, 1.0);
const vec3 Warm = vec3(1.0, 0.2, 0.55);

void main() {
    float height = abs(place.y);
    float below = step(place.y, 0.0);
    float toTube = abs(fract(bearing * Tubes + height * Slant / Spacing) - 0.5) * Spacing;
    // Each quarter of the room runs from dark, where the menus' buttons stand, through cold to warm.
    float across = fract(bearing * 4.0 + 0.03);
    vec3 neon = mix(Cold, Warm, smoothstep(0.45, 0.78, across));
    float lit = smoothstep(0.02, 0.42, across) * smoothstep(1.0, 0.86, across);

    float low = exp(-0.9 * height);
    float blur = 0.6 * fwidth(toTube) + 0.004 + below * 0.09 * height;
    float tube = smoothstep(0.022 + blur, 0.022 - blur, toTube) * (0.9 - 0.4 * below);
    float halo = max(1.0 - toTube, 0.0);
    halo *= halo;
    halo *= halo;
    vec3 color = vec3(0.012, 0.016, 0.035) + neon * lit * (0.12 * low + 0.02);
    color += ((0.6 * neon + 0.45) * tube + 0.18 * neon * halo) * smoothstep(0.12, 0.3, height) * lit;
    color = mix(color + vec3(0.022, 0.027, 0.05) * low, color * (0.3 + 0.7 * low) * low, below);
    fragColor = vec4(color, 1.0);
}

#endif
