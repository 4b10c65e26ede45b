// The showroom's floor: a pool of light and a ring, laid over the reflections that are drawn beneath it.
#pragma pass Main blend=screen cull=none
#pragma queue 2900

VARYING vec2 place;

#ifdef VERTEX

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    place = world.xz;
    gl_Position = uViewProjection * world;
}

#else

const float RingRadius = 3.05;

void main() {
    float radius = length(place);
    float toRing = abs(radius - RingRadius);
    float pixel = fwidth(radius);
    float pool = 1.0 / (1.0 + radius * radius * (0.12 + 0.012 * radius * radius));
    vec3 color = vec3(0.022, 0.027, 0.05) + vec3(0.2, 0.22, 0.3) * pool;
    color *= 1.0 + 0.25 * step(radius, RingRadius);
    float ring = smoothstep(0.012 + pixel, 0.012 - pixel, toRing);
    color += vec3(0.3, 0.8, 1.0) * (0.8 * ring + 0.13 / (1.0 + toRing * (8.0 + 60.0 * toRing)));
    // A little noise hides the steps of so dark a gradient.
    color += (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 200.0;
    fragColor = vec4(color, 1.0);
}

#endif
