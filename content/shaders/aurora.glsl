// A curtain of light: a strip that hangs from y = 0 and runs from x = 0 to _SizeX.
VARYING vec4 vColor;
VARYING float vAlong;

uniform float _Speed;

#ifdef VERTEX
uniform float _Strength, _Frequency, _NoiseFactor, _BendFactor, _SizeX;
uniform float _UpwardPullTolerance, _UpwardPullStrength, _UseGlobeMapCurvature, _GlobalAlphaMod;

const float kGlobeCurvature = 0.006;

void main() {
  float time = uTime * _Speed * 0.3;
  float x = aPosition.x;
  float wave = sin(x * _Frequency + time) + 0.5 * sin(x * _Frequency * 2.3 - time * 1.4);
  float ripple = sin(x * 1.9 + time * 3.0) * sin(x * 0.7 - time * 2.0);

  vec3 position = aPosition;
  position.y += wave * _Strength + ripple * _NoiseFactor;
  position.x -= aPosition.y * _BendFactor * cos(x * _Frequency + time) * 0.5;
  // On the crests, the hem is drawn up.
  position.y -= aPosition.y * max(wave - _UpwardPullTolerance, 0.0) * _UpwardPullStrength;

  vec4 world = uObjectToWorld * vec4(position, 1.0);
  world.y -= _UseGlobeMapCurvature * kGlobeCurvature * world.x * world.x;
  gl_Position = uWorldToClip * world;

  float across = x / _SizeX;
  vColor = aColor;
  vColor.a *= _GlobalAlphaMod * smoothstep(0.0, 0.2, across) * (1.0 - smoothstep(0.7, 0.95, across));
  vAlong = x;
}
#else
void main() {
  float time = uTime * _Speed;
  float rays = 0.8 + 0.2 * sin(vAlong * 3.1 + time * 0.5) * sin(vAlong * 1.3 - time * 0.3);
  oColor = vec4(vColor.rgb, vColor.a * rays);
}
#endif
