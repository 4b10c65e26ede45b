// The race runs on a straight road. This draws it bent: a point is carried to its place on the arena's curve, and the
// whole is then moved so that the road at the player's car stays where it is, pointing along +z.
#pragma keywords DO_CURVE DONOT_CURVE CURVE_POINTS

#ifdef VERTEX
#if defined(DO_CURVE) && !defined(DONOT_CURVE)

// A window of the curve's points, which starts at point 25 * _Part, resampled four times to a span from its second
// point to its last, so that a vertex blends two neighbours. A position's w bows the blend sideways towards the curve.
// With CURVE_POINTS, for a driver that has no room for them, the window's own points are read instead.
#ifdef CURVE_POINTS
uniform vec4 _Positions[50];
uniform vec4 _Rotations[50];
#else
uniform vec4 _StepPositions[193];
uniform vec4 _StepRotations[193];
#endif
uniform float _Part;
uniform float _Length;
uniform float _CurveScaleZ;
uniform float _CurveScaleX;
// The curve at the player's z.
uniform vec4 _Pivot_Translate;
uniform vec4 _Pivot_Rotation;
uniform float _PlayerZ;

vec3 RotateBy(vec4 rotation, vec3 v) {
    return v + 2.0 * cross(rotation.xyz, cross(rotation.xyz, v) + rotation.w * v);
}

// A direction as it is drawn, among the fixed bearings of the sky, and back.
vec3 ToCompass(vec3 drawn) {
    return RotateBy(normalize(_Pivot_Rotation), drawn);
}

vec3 FromCompass(vec3 direction) {
    return RotateBy(normalize(_Pivot_Rotation) * vec4(-1.0, -1.0, -1.0, 1.0), direction);
}

// Where a point of the straight world is drawn. Beyond the window the road runs straight on.
vec3 Bend(vec3 world) {
    float wanted = world.z / _CurveScaleZ * _Length - 25.0 * _Part;
    float place = clamp(wanted, 1.0, 48.999);
    float beyond = (wanted - place) * _CurveScaleZ / _Length;
#ifdef CURVE_POINTS
    int i = int(place);
    float t = place - float(i);
    // A Hermite span whose tangents are backward differences, as weights of the three points that it depends on.
    float before = -t * (1.0 - t) * (1.0 - t);
    float after = t * t * (2.0 - t);
    float here = 1.0 - before - after;
    vec3 position = before * _Positions[i - 1].xyz + here * _Positions[i].xyz + after * _Positions[i + 1].xyz;
    vec4 rotation = normalize(before * _Rotations[i - 1] + here * _Rotations[i] + after * _Rotations[i + 1]);
    vec3 across = vec3(world.x * _CurveScaleX, world.y, beyond);
#else
    float along = (place - 1.0) * 4.0;
    int i = int(along);
    float t = along - float(i);
    vec4 from = _StepPositions[i];
    vec3 position = mix(from.xyz, _StepPositions[i + 1].xyz, t);
    vec4 rotation = normalize(mix(_StepRotations[i], _StepRotations[i + 1], t));
    vec3 across = vec3(world.x * _CurveScaleX + t * (1.0 - t) * from.w, world.y, beyond);
#endif
    vec3 onCurve = position + RotateBy(rotation, across);
    return FromCompass(onCurve - _Pivot_Translate.xyz) + vec3(0.0, 0.0, _PlayerZ);
}

#else

vec3 ToCompass(vec3 drawn) {
    return drawn;
}

vec3 FromCompass(vec3 direction) {
    return direction;
}

vec3 Bend(vec3 world) {
    return world;
}

#endif
#endif
