// The rim that edit mode draws round a piece of furniture: the drawing's silhouette, each point pushed out along its
// normal. _Offset is the rim's width beside its full width (-0.1 hides it behind the drawing, above 0 it overshoots),
// and _PulseA makes it swell and shrink.
VARYING vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Offset, _PulseA, _FullWidth, _PulsesPerSecond;

void main() {
  float pulse = _PulseA * sin(uTime * _PulsesPerSecond * 6.2831853);
  float width = max(_FullWidth + _Offset + pulse, 0.0);
  vColor = _Color;
  gl_Position = uObjectToClip * vec4(aPosition + aNormal * width, 1.0);
}
#else
void main() { oColor = vColor; }
#endif
