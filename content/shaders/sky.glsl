// The vertex colours, dithered so that a wide, dark gradient shows no bands.
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vColor = aColor;
  gl_Position = uObjectToClip * vec4(aPosition, 1.0);
}
#else
void main() {
  float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
  oColor = vec4(vColor.rgb + grain / 255.0, 1.0);
}
#endif
