// Particles that twinkle, each in its own time. The alpha of _Color fades them all.
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
  float phase = dot(aPosition.xy, vec2(1.7, 2.3));
  vColor = aColor * _Color;
  vColor.a *= 1.5 + 0.5 * sin(uTime * 1.6 + phase);
  vUv = aUv;
  gl_Position = uObjectToClip * vec4(aPosition, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() { oColor = texture(_MainTex, vUv) * vColor; }
#endif
