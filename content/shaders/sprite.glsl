// A sprite in the scene's light. Put a PlaysetLitObject with isSprite beside it.
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color, _GlobalLight;

void main() {
  vColor = aColor * _Color * vec4(_GlobalLight.rgb, 1.0);
  vUv = aUv;
  gl_Position = uObjectToClip * vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() { oColor = texture(_MainTex, vUv) * vColor; }
#endif
