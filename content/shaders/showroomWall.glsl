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
    // The colour swings from cold to warm and back four times round the room.
    vec3 neon = mix(Cold, Warm, smoothstep(0.25, 0.75, abs(2.0 * fract(bearing * 4.0 + 0.08) - 1.0)));

    float low = exp(-0.9 * height);
    float blur = 0.6 * fwidth(toTube) + 0.004 + below * 0.09 * height;
    float tube = smoothstep(0.022 + blur, 0.022 - blur, toTube) * (0.9 - 0.4 * below);
    float halo = max(1.0 - toTube, 0.0);
    halo *= halo;
    halo *= halo;
    vec3 color = vec3(0.012, 0.016, 0.035) + neon * (0.11 * low + 0.02);
    color += ((0.6 * neon + 0.45) * tube + 0.18 * neon * halo) * smoothstep(0.12, 0.3, height);
    color = mix(color + vec3(0.022, 0.027, 0.05) * low, color * (0.3 + 0.7 * low) * low, below);
    fragColor = vec4(color, 1.0);
}

#endif
