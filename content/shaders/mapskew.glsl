// The globe map's drawings, bent round the globe. mapskew.yaml lists the variants:
//   GROUND    each vertex sinks with the curve            (else the whole object sinks and leans about its origin)
//   FAN_LEAN  each part leans by its own place            GRADIENT  coloured by a row of the gradient texture
//   LIT       darkened by the scene's light               BLENDED   has an alpha
//
// An object at x sinks by _Curvature * x * x and leans by x * _Curvature * _LeanAmount * 60 degrees, as
// SkewableMapObject reckons for touch areas and anchors. _Tension leans its top behind the strip's movement.

VARYING vec4 vColor;
#ifdef GRADIENT
VARYING vec4 vUv;  // The place along the gradient, its row, and 1 when it is radial.
#endif

#ifdef VERTEX

uniform vec4 _Color;
uniform float _Curvature, _LeanAmount, _LeanSquash;
#ifndef GROUND
uniform vec4 _ObjectOrigin;
uniform float _Tension;
uniform float _FlutterSpeedX, _FlutterSpeedY, _FlutterStrengthX, _FlutterStrengthY;
#endif

void main() {
  vec4 world = uObjectToWorld * vec4(aPosition, 1.0);
#ifdef GROUND
  world.y -= _Curvature * world.x * world.x;
#else
  vec2 origin = _ObjectOrigin.xy;
  vec2 local = world.xy - origin;
  float height = max(local.y, 0.0);  // The foot stays put.
  local.x += _Tension * height;
  local.x += sin(uTime * _FlutterSpeedX + world.y) * _FlutterStrengthX * height;
  local.y += sin(uTime * _FlutterSpeedY + world.x) * _FlutterStrengthY * height;
#ifdef FAN_LEAN
  float leanAt = world.x;
#else
  float leanAt = origin.x;
#endif
  float angle = radians(leanAt * _Curvature * _LeanAmount * 60.0);
  local.y *= 1.0 - _LeanSquash * abs(angle);
  float c = cos(angle), s = sin(angle);
  local = vec2(local.x * c + local.y * s, local.y * c - local.x * s);  // Clockwise to the right of the middle.
  world.xy = origin + local;
  world.y -= _Curvature * origin.x * origin.x;
#endif
#ifdef GRADIENT
  vUv = vec4(aUv, aSecondUv);
#endif
  vColor = aColor * _Color;
  gl_Position = uWorldToClip * world;
}

#else

uniform sampler2D _MainTex;
uniform vec4 _GlobalLight;
uniform float _NightOnly, _GlobalDayNight;  // A shape that shows only by night fades in with it.

const float kGradientWidth = 256.0;

void main() {
  vec4 color = vColor;
#ifdef GRADIENT
  float along = clamp(mix(vUv.x, length(vUv.xy), vUv.w), 0.0, 1.0);
  color *= textureLod(_MainTex, vec2((along * (kGradientWidth - 1.0) + 0.5) / kGradientWidth, vUv.z), 0.0);
#endif
#ifdef LIT
  color.rgb *= _GlobalLight.rgb;
#endif
#ifdef BLENDED
  color.a *= mix(1.0, _GlobalDayNight, _NightOnly);
  if (color.a < 0.002) discard;
#else
  color.a = 1.0;
#endif
  oColor = color;
}

#endif
