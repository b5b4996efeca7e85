// A wall or floor of a house's room in its paint, or the paint brush that carries a swatch there: its colour, chosen by "_ColorMix" among the paint's colours, times
// its wallpaper or flooring, which is laid in the world so that it runs on across the room. "_MainTex_OriginalTexelSize"
// gives one over the picture's size in drawing pixels, a hundred to a unit; a plain paint has none and is flat.
VARYING vec4 vColor;
VARYING vec2 vWorld;

#ifdef VERTEX

uniform vec4 _Color;

void main() {
  vColor = aColor * _Color;
  vWorld = (uObjectToWorld * vec4(aPosition, 1.0)).xy;
  gl_Position = uObjectToClip * vec4(aPosition, 1.0);
}

#else

uniform sampler2D _MainTex, _BrushTex;
uniform vec4 _MainTex_OriginalTexelSize, _BrushTex_OriginalTexelSize;
uniform vec4 _GlobalLight, _BrushColor1;

vec4 Laid(sampler2D picture, vec4 texelSize) {
  // Drawings count y downwards; the picture's top row lies at the top.
  vec2 uv = fract(vec2(vWorld.x, -vWorld.y) * 100.0 * texelSize.xy);
  return textureLod(picture, vec2(uv.x, 1.0 - uv.y), 0.0);
}

void main() {
#ifdef BRUSH
  // The brush carries the swatch that is dragged: its picture in its colour for walls.
  vec4 color = vColor * _BrushColor1 * Laid(_BrushTex, _BrushTex_OriginalTexelSize);
  oColor = vec4(color.rgb * _GlobalLight.rgb, vColor.a);
#else
  vec4 color = vColor * Laid(_MainTex, _MainTex_OriginalTexelSize);
#ifdef HOVERED
  color.rgb = mix(color.rgb, vec3(1.0), 0.3);
#endif
  oColor = vec4(color.rgb * _GlobalLight.rgb, 1.0);
#endif
}

#endif
