// The interface's quads. With no keyword it only blends a colour; PLATE, GLYPH and PICTURE are the other brushes.
#pragma attributes own
#pragma keywords PLATE GLYPH PICTURE OWN_TEXTURE FADE
#pragma pass Main blend=premultiplied cull=none depthTest=false
#pragma sampler _Atlas trilinear

VARYING vec4 tint;
#if defined(PLATE) || defined(PICTURE)
VARYING vec2 local;
flat VARYING vec4 shape;
#endif
#if defined(GLYPH) || defined(PICTURE)
VARYING vec2 uv;
#endif
#ifdef PLATE
flat VARYING float sharpness;
flat VARYING vec4 borderTint;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 aPixelAndUv;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aBorderTint;

void main() {
    gl_Position = PixelToClip(aPixelAndUv.xy);
    tint = aTint;
#if defined(PLATE) || defined(PICTURE)
    local = aLocal;
    shape = aShape;
#endif
#if defined(GLYPH) || defined(PICTURE)
    uv = aPixelAndUv.zw;
#endif
#ifdef PLATE
    sharpness = aPixelAndUv.z;
    borderTint = aBorderTint;
#endif
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _Atlas;
uniform vec4 _Clip;      // Left, bottom, right, top.
uniform vec4 _FadeRate;  // Opacity gained per pixel from each of them.

#if defined(PLATE) || defined(PICTURE)
float PixelsOutside() {
    vec2 corner = abs(local) - shape.xy + shape.z;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
}

// A sharp edge fades evenly over one pixel; a blurred one eases in and out.
float Coverage(float outside, float rate) {
    float share = clamp(0.5 - outside * rate, 0.0, 1.0);
    return rate > 0.9 ? share : share * share * (3.0 - 2.0 * share);
}
#endif

void main() {
    vec4 color = tint;
#if defined(PLATE)
    float outside = PixelsOutside();
    float whole = Coverage(outside, sharpness);
    float border = whole - Coverage(outside + shape.w, sharpness);
    color = tint * (whole - border * borderTint.a) + borderTint * border;
#elif defined(GLYPH)
    color *= texture(_MainTex, uv).r;
#elif defined(PICTURE)
#ifdef OWN_TEXTURE
    vec4 picture = texture(_MainTex, uv);
#else
    // The bias keeps the sharper mipmap for longer.
    vec4 picture = texture(_Atlas, uv, -0.6);
#endif
    picture.rgb = mix(vec3(dot(picture.rgb, vec3(0.3, 0.59, 0.11))), picture.rgb, shape.w);
    color *= picture * clamp(0.5 - PixelsOutside(), 0.0, 1.0);
#endif
#ifdef FADE
    vec2 pixel = FragmentPixel();
    vec4 seen = min(vec4(pixel - _Clip.xy, _Clip.zw - pixel) * _FadeRate, 1.0);
    color *= max(seen.x * seen.y * seen.z * seen.w, 0.0);
#endif
    fragColor = color;
}
#endif
