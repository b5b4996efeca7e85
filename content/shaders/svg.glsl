// Every drawing of the game. svg.yaml lists the variants:
//   GRADIENT  coloured by a row of the gradient texture     TEXTURED  coloured by a picture
//   LIT       darkened by the scene's light                 WATER     fades out below the waterline
//   SKIN      can be ill and muddy                          BLENDED   has an alpha, and can show by night only
//   CUTOUT    leaves the depth buffer alone where it is clear

VARYING vec4 vColor;
#if defined(GRADIENT) || defined(TEXTURED)
VARYING vec4 vUv;  // For a gradient: the place along it, its row, and 1 when it is radial.
#endif
#ifdef WATER
VARYING float vDepthInWater;
#endif
#ifdef SKIN
VARYING vec2 vFromOrigin;
#endif

#ifdef VERTEX

uniform vec4 _Color;
uniform float _NightOnly, _GlobalDayNight;
uniform float _WaterHeight;
uniform vec4 _DiseaseColor;
uniform float _DiseaseGradient;

void main() {
  vec4 tint = _Color;
#ifdef SKIN
  tint.rgb = mix(tint.rgb, _DiseaseColor.rgb, _DiseaseColor.a * _DiseaseGradient);
  vFromOrigin = (uObjectToWorld * vec4(aPosition, 0.0)).xy;
#endif
#ifdef BLENDED
  tint.a *= mix(1.0, _GlobalDayNight, _NightOnly);
#endif
#ifdef WATER
  vDepthInWater = _WaterHeight - (uObjectToWorld * vec4(aPosition, 1.0)).y;
#endif
#if defined(GRADIENT) || defined(TEXTURED)
  vUv = vec4(aUv, aSecondUv);
#endif
  vColor = aColor * tint;
  gl_Position = uObjectToClip * vec4(aPosition, 1.0);
}

#else

uniform sampler2D _MainTex;
uniform vec4 _GlobalLight;
uniform float _Progress;
uniform vec4 _WaterTint;
uniform sampler2D _DirtTexture;
uniform float _DirtStartOffset, _DirtScale, _DirtAlpha;

const float kGradientWidth = 256.0;
const float kWaterFadeDepth = 0.5;
const vec3 kMud = vec3(0.45, 0.31, 0.2);

void main() {
  vec4 color = vColor;
#ifdef GRADIENT
  float along = clamp(mix(vUv.x, length(vUv.xy), vUv.w), 0.0, 1.0);
  color *= textureLod(_MainTex, vec2((along * (kGradientWidth - 1.0) + 0.5) / kGradientWidth, vUv.z), 0.0);
#endif
#ifdef TEXTURED
  color *= texture(_MainTex, vUv.xy);
#endif
#ifdef SKIN
  // The mask stands on the start offset, two units high at scale 1, and repeats sideways.
  vec2 onMask = (vFromOrigin - vec2(0.0, _DirtStartOffset)) / (2.0 * _DirtScale);
  if (_DirtAlpha > 0.0 && onMask.y < 1.0) {
    color.rgb = mix(color.rgb, kMud, _DirtAlpha * textureLod(_DirtTexture, vec2(fract(onMask.x), onMask.y), 0.0).a);
  }
#endif
#ifdef WATER
  if (vDepthInWater > 0.0) {
    color.rgb = mix(color.rgb, _WaterTint.rgb, 0.5);
    color.a *= 0.7 * max(1.0 - vDepthInWater / kWaterFadeDepth, 0.0);
  }
#endif
#ifdef LIT
  color.rgb *= _GlobalLight.rgb;
#endif
#ifdef CUTOUT
  if (color.a < 0.002) discard;
#endif
#ifndef BLENDED
  color.a = 1.0;
#endif
  oColor = vec4(mix(color.rgb, vec3(1.0), _Progress), color.a);
}

#endif
