// Draws where a car is, in red, for the alpha of its picture.

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
#else
void main() {
    fragColor = vec4(1.0, 0.0, 0.0, 1.0);
}
#endif
