// A floor of light squares. Each flash lights a scatter of them, which _Seed picks and whose share is _Rate, in
// _PixelColor, over the drawing's own dark colours; the rest glow faintly.
VARYING vec4 vColor;
VARYING vec2 vPlace;

#ifdef VERTEX
void main() {
  vColor = aColor;
  vPlace = aPosition.xy;
  gl_Position = uObjectToClip * vec4(aPosition, 1.0);
}
#else
uniform vec4 _PixelColor;
uniform float _Seed, _Rate, _Square;

float Hash(vec2 square) {
  return fract(sin(dot(square + _Seed * vec2(0.1731, 0.3217), vec2(12.9898, 78.233))) * 43758.5453);
}

void main() {
  vec2 square = floor(vPlace / _Square);
  vec2 within = fract(vPlace / _Square);
  float inside = step(0.08, within.x) * step(within.x, 0.92) * step(0.08, within.y) * step(within.y, 0.92);
  // Only the dark floor lights up, not its rim.
  float floor = step(dot(vColor.rgb, vec3(0.3, 0.59, 0.11)), 0.3);
  float lit = step(Hash(square), _Rate) * inside * floor;
  vec3 glow = vColor.rgb * (1.0 + 0.15 * inside * floor);
  oColor = vec4(mix(glow, _PixelColor.rgb, lit * _PixelColor.a), vColor.a);
}
#endif
