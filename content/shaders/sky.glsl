// A panorama that turns by _Rotation degrees with the road's heading, and tips with its slope. It has more rows
// towards the horizon; tools/bake/worlds/pictures/Sky.cpp paints it.
#include "curve.glsl"
#pragma sampler _MainTex repeatX

uniform float _Rotation;

VARYING vec3 direction;

#ifdef VERTEX
void main() {
    direction = aPosition;
    direction.y += ToCompass(vec3(0.0, 0.0, 1.0)).y * aPosition.z;
    gl_Position = SkyToClip(aPosition);
}
#else

uniform sampler2D _MainTex;

const float HorizonBias = 0.4;

void main() {
    float height = max(direction.y, 0.0) * inversesqrt(dot(direction, direction));
    float bearing = atan(direction.x, direction.z) / 6.2831853 + _Rotation / 360.0;
    fragColor = textureLod(_MainTex, vec2(bearing + 0.5, 1.0 - height * (1.0 + HorizonBias) / (height + HorizonBias)), 0.0);
}

#endif
