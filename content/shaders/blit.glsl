// The vertex stage of a full-screen pass. The shader that includes it adds the fragment stage.
uniform sampler2D _MainTex;
uniform vec4 _MainTexSize;
VARYING vec2 uv;

#ifdef VERTEX
void main() {
    uv = aUv;
    gl_Position = vec4(aPosition, 1.0);
}
#endif
