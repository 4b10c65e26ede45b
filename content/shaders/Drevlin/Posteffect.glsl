// The passes of the race camera's post effect. Only Combine runs at the screen's size, so it is kept short: the
// radial blur, the lens dirt and the bloom come to it as one small picture, to lay over the sharp one.
#include "blit.glsl"
#pragma keywords GRADING_MASK
#pragma pass Threshold
#pragma pass RadialBlur
#pragma pass Blur
#pragma pass Combine
#pragma sampler _LensDirtTex black
#pragma sampler _BloomTex black
#pragma sampler _RadialBlurTex black

#ifndef VERTEX

// The width and height of the blurred picture, the bloom's intensity and its threshold.
uniform vec4 _BloomParams;

const vec3 Luminance = vec3(0.3, 0.59, 0.11);

vec4 Picture(vec2 at) {
    return textureLod(_MainTex, at, 0.0);
}

#if defined(PASS_Threshold)

void main() {
    vec3 color = Picture(uv).rgb;
    // Halfway to the brightest channel, so that strong colours bloom as well as white.
    float brightness = 0.5 * (dot(color, Luminance) + max(color.r, max(color.g, color.b)));
    fragColor = vec4(color * smoothstep(_BloomParams.w, 1.0, brightness) * _BloomParams.z, 1.0);
}

#elif defined(PASS_RadialBlur)

uniform float _SampleDist;
uniform float _SampleStrength;
uniform float _LensDirtThreshold;
uniform sampler2D _RadialBlurMaskTex;
uniform sampler2D _LensDirtTex;
uniform sampler2D _BloomTex;

const int Samples = 5;

// What is added to the sharp picture, and in alpha how much of that is kept. The blur replaces the picture by its
// share, premultiplied; the middle, where the traffic is, stays sharp. The bloom then lightens as a screen does, by
// its mean where its colours part.
void main() {
    vec2 outwards = uv - vec2(0.5, 0.42);
    float share = smoothstep(0.3, 0.62, length(outwards * vec2(1.0, 0.55))) * min(0.42 * _SampleStrength, 1.0);
    share *= textureLod(_RadialBlurMaskTex, uv, 0.0).r;
    vec3 sum = vec3(0.0);
    for (int i = 0; i < Samples; ++i)
        sum += Picture(uv - outwards * _SampleDist * 0.1 * float(i - Samples / 2)).rgb;
    sum /= float(Samples);
    vec3 dirt = textureLod(_LensDirtTex, uv, 0.0).rgb * max(sum - _LensDirtThreshold, 0.0);
    vec3 bloom = textureLod(_BloomTex, uv, 0.0).rgb;
    fragColor = vec4((sum * share + dirt) * (1.0 - bloom) + bloom, (1.0 - share) * (1.0 - dot(bloom, vec3(1.0 / 3.0))));
}

#elif defined(PASS_Blur)

// In pixels of the blurred picture.
uniform vec4 _Direction;

void main() {
    vec2 stride = _Direction.xy / _BloomParams.xy;
    fragColor = 0.4 * Picture(uv) + 0.3 * (Picture(uv + stride * 1.3) + Picture(uv - stride * 1.3));
}

#else

uniform sampler2D _RadialBlurTex;
uniform sampler2D _ContrastMaskTex;
// The grading, with all that does not depend on the pixel worked out beforehand (Posteffect::SetGrading): what each
// channel gives the light and, in w, how much of that light the saturation keeps; each channel's own share; the tint
// in the shadows and what it gains towards the light; the scale and offset of the contrast and range.
uniform vec4 _GradeLight;
uniform vec4 _GradeColor;
uniform vec4 _GradeShadows;
uniform vec4 _GradeTowardsLight;
uniform vec4 _GradeRange;

vec3 Graded(vec3 color) {
    float light = min(dot(color, _GradeLight.xyz), 1.0);
    vec3 saturated = light * _GradeLight.w + color * _GradeColor.xyz;
    return saturated * (_GradeShadows.xyz + light * _GradeTowardsLight.xyz) * _GradeRange.x + _GradeRange.y;
}

void main() {
    vec4 over = textureLod(_RadialBlurTex, uv, 0.0);
    vec3 color = texelFetch(_MainTex, ivec2(uv * _MainTexSize.zw), 0).rgb * over.a + over.rgb;
#ifdef GRADING_MASK
    fragColor = vec4(mix(color, Graded(color), textureLod(_ContrastMaskTex, uv, 0.0).r), 1.0);
#else
    fragColor = vec4(Graded(color), 1.0);
#endif
}

#endif
#endif
