#pragma once

#include "graphics/svg/SvgMeshInterface.h"
#include "tests/support/Support.h"
#include "tools/preview/Preview.h"

/// An SVG file whose view box is two units wide and high, around the origin.
inline art::Source Svg(const std::string& name, const std::string& body, const std::string& rootAttributes = "") {
  return {"Test", name + ".svg",
          fmt::format("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                      "viewBox='-100 -100 200 200' {}>\n{}</svg>",
                      rootAttributes, body)};
}

/// A square that fills the view box.
inline std::string Square(const std::string& attributes) {
  return fmt::format("<rect x='-100' y='-100' width='200' height='200' {}/>", attributes);
}

/// "#fade" runs from red on the left to blue on the right.
inline const std::string kFade =
    "<linearGradient id='fade'><stop stop-color='red'/><stop offset='1' stop-color='blue'/></linearGradient>";

inline void UseDrawings(const std::vector<art::Source>& sources) { preview::UseArt(art::Bake(sources)); }

inline SVGMeshResource::Reference Drawing(std::string_view name) {
  return SVGMeshResource::Reference::Named("Test", name);
}

inline Ref<SvgMeshInterface> ShowDrawing(std::string_view name) {
  const Ref<SvgMeshInterface> svg = Make<SvgMeshInterface>();
  svg->SetMesh(Drawing(name));
  return svg;
}

/// The colour that a camera sees at a point of the world, on white.
inline Color32 SeenAt(float x, float y) {
  return preview::Photograph({x - 0.01f, y - 0.01f, 0.02f, 0.02f}, {1, 1})->Pixel(0, 0);
}

inline int Difference(Color32 a, Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

MATCHER_P3(IsAbout, red, green, blue, "") {
  *result_listener << "which is " << Color(arg).ToHex();
  return Difference(arg, Color32(red, green, blue)) <= 4;
}
