// Water that flows: a sprite in the scene's light whose texture slides by the offset of `_MainTexTransform` and
// repeats by its scale.
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color, _GlobalLight, _MainTexTransform;

void main() {
  vColor = aColor * _Color * vec4(_GlobalLight.rgb, 1.0);
  vUv = aUv * _MainTexTransform.xy + _MainTexTransform.zw;
  gl_Position = uObjectToClip * vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() { oColor = texture(_MainTex, vUv) * vColor; }
#endif
