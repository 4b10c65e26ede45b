// What vehicles look like, on the road and in the showroom alike. A vertex brings its own finish: linear colour and
// occlusion in aColor, gloss and metal in aUv1, glow and its share of the paint in aUv2.
// The baker lights the cards and icons by the same rule (tools/bake/cars/Studio.cpp).
#pragma default _Color 0.8 0.8 0.8 1
#pragma default _CandyColor 0.8 0.8 0.8 1

uniform vec4 _Color;
uniform vec4 _CandyColor;

VARYING vec3 normal;
VARYING vec3 ray;
VARYING vec3 albedo;
VARYING vec3 diffuseLight;
// Gloss and metal, both already occluded; glow; paint.
VARYING vec4 finish;

#ifdef VERTEX

void PassSurface(vec3 worldNormal, vec3 fromEye, vec3 light) {
    normal = worldNormal;
    ray = fromEye;
    albedo = mix(aColor.rgb, _Color.rgb * _Color.rgb, aUv2.y);
    diffuseLight = light * aColor.a * (1.0 - 0.6 * aUv1.y);
    finish = vec4(aUv1 * aColor.a, aUv2);
}

#else

vec3 WithVinyl(vec4 vinyl) {
    return mix(albedo, vinyl.rgb * vinyl.rgb, vinyl.a * finish.w);
}

// The colour on screen. The cube map holds the square root of an eighth of the light, and in alpha its blurred
// brightness. `edge` comes back as 0 where the surface faces the eye and 1 where it turns away.
vec3 Shade(vec3 color, samplerCube surroundings, float shine, out float edge) {
    vec3 n = normalize(normal);
    vec3 i = normalize(ray);
    float facing = clamp(-dot(n, i), 0.0, 1.0);
    edge = (1.0 - facing) * (1.0 - facing);
    vec4 seen = texture(surroundings, i + 2.0 * facing * n);
    seen *= seen * 8.0 * shine;
    vec3 coat = mix(vec3(1.0), _CandyColor.rgb * 1.25, finish.w);
    vec3 light = color * (diffuseLight * (0.25 + 0.75 * facing) + finish.y * (seen.a + 0.35 * seen.rgb) + finish.z) +
                 seen.rgb * coat * finish.x * (0.055 + 0.65 * edge * edge);
    return min(sqrt(light * 1.3 / (1.0 + 0.5 * light)), 1.0);
}

#endif
