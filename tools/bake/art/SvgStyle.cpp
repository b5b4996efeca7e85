/*
 * Works out how an SVG element is painted: a style gathers attributes on the way down the tree,
 * and a gradient element becomes colour stops plus a matrix from pixels to gradient space.
 * GradientInk first collects the gradient and those it links to in a GradientChain, then asks the
 * chain for attributes and stops. A style's paints are views into the document's text, so the
 * document must outlive it. Lengths and keywords that can't be read throw SvgFault.
 */
#include "tools/bake/art/SvgStyle.h"

#include <fmt/format.h>

namespace art {
namespace {

/// The position of `value` among `choices`.
template <class T>
T Chosen(std::string_view value, std::initializer_list<std::string_view> choices) {
  // The index becomes the result, so callers must list the words in the order of their enum:
  // "evenodd" at index 1 gives the FillRule numbered 1, or true for bool.
  const auto* found = std::ranges::find(choices, value);
  if (found == choices.end()) throw SvgFault(fmt::format("\"{}\" is not one of {}", value, fmt::join(choices, ", ")));
  return static_cast<T>(found - choices.begin());
}

/// A gradient element, followed by those that it takes its defaults from.
class GradientChain {
 public:
  GradientChain(const SvgDocument& document, pugi::xml_node gradient) {
    for (; gradient; gradient = document.Linked(gradient)) {
      const std::string_view name = gradient.name();
      if (!name.ends_with("Gradient")) throw SvgFault(fmt::format("can't paint with a <{}>", name));
      // Links that form a ring never run out, so this cap ends the walk.
      if (links.size() > kDeepestNesting) throw SvgFault("its gradient refers to itself");
      links.push_back(gradient);
    }
  }

  // Looked up per attribute: x1 may come from the gradient itself and x2 from one it links to.
  std::string_view Value(const char* name, std::string_view fallback) const {
    const auto found = std::ranges::find_if(links, [&](pugi::xml_node link) { return link.attribute(name); });
    return found == links.end() ? fallback : Attribute(*found, name);
  }

  // Stops come whole from the nearest element that has some, and are not merged along the chain.
  pugi::xml_node StopHolder() const {
    const auto found = std::ranges::find_if(links, [](pugi::xml_node link) { return link.child("stop"); });
    return found == links.end() ? pugi::xml_node() : *found;
  }

 private:
  std::vector<pugi::xml_node> links;
};

std::vector<GradientStop> ReadStops(const SvgDocument& document, pugi::xml_node holder, Vec viewSize) {
  std::vector<GradientStop> stops;
  for (pugi::xml_node stop : holder.children("stop")) {
    document.Blame(stop, [&] {
      const double offset = ParseFraction(stop.attribute("offset").as_string("0"));
      Rgba color = SvgStyle::InPlace(stop, viewSize).ColorOf(Trimmed(stop.attribute("stop-color").as_string("black")));
      color.a *= ParseFraction(stop.attribute("stop-opacity").as_string("1"));
      // Offsets never run backwards: 0.5 followed by 0.3 is stored as 0.5 and 0.5.
      stops.push_back({std::max(offset, stops.empty() ? 0 : stops.back().offset), color});
    });
  }
  return stops;
}

/// Takes the x axis from 0 to 1, or the unit circle, to where the gradient's attributes put it.
Matrix GradientPlacement(const GradientChain& chain, bool isRadial, Vec whole) {
  const auto point = [&](const char* x, const char* y, std::string_view defaultX, std::string_view defaultY) {
    return Vec(ParseLength(chain.Value(x, defaultX), whole.x), ParseLength(chain.Value(y, defaultY), whole.y));
  };
  if (!isRadial) {
    const Vec start = point("x1", "y1", "0", "0"), along = point("x2", "y2", "100%", "0") - start;
    // The y axis is the x axis turned a quarter. From (10, 20) to (40, 20), `along` is (30, 0), so
    // (0, 0) lands on (10, 20) and (1, 0) on (40, 20).
    return Affine(along.x, along.y, -along.y, along.x, start.x, start.y);
  }
  const Vec centre = point("cx", "cy", "50%", "50%");
  // A missing focus defaults to the centre's own text, so it parses to an equal point and passes.
  if (point("fx", "fy", chain.Value("cx", "50%"), chain.Value("cy", "50%")) != centre) {
    throw SvgFault("a gradient whose focus is off its centre is not supported");
  }
  return Translation(centre) * Scaling(Vec(ParseLength(chain.Value("r", "50%"), Diagonal(whole))));
}

}  // namespace

void SvgStyle::Apply(pugi::xml_node element, Vec viewSize) {
  for (pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name(), value = Trimmed(attribute.value());
    // The style already holds the outer values when an element is applied, so skipping keeps them.
    if (value == "inherit") continue;
    if (name == "fill") fillPaint = value;
    if (name == "stroke") strokePaint = value;
    // Storing "currentcolor" here would leave ColorOf nothing real to put in its place.
    if (name == "color" && Lowered(value) != "currentcolor") color = value;
    if (name == "fill-opacity") fillOpacity = ParseFraction(value);
    if (name == "stroke-opacity") strokeOpacity = ParseFraction(value);
    if (name == "fill-rule") fillRule = Chosen<FillRule>(value, {"nonzero", "evenodd"});
    if (name == "clip-rule") clipRule = Chosen<FillRule>(value, {"nonzero", "evenodd"});
    if (name == "stroke-width") stroke.width = ParseLength(value, Diagonal(viewSize));
    if (name == "stroke-linecap") stroke.cap = Chosen<Stroke::Cap>(value, {"butt", "round", "square"});
    if (name == "stroke-linejoin") stroke.join = Chosen<Stroke::Join>(value, {"miter", "round", "bevel"});
    if (name == "stroke-miterlimit") stroke.miterLimit = ParseLength(value, 1);
    if (name == "visibility") visible = Chosen<int>(value, {"visible", "hidden", "collapse"}) == 0;
  }
  for (std::string_view name : Classes(element)) userType = UserTypeOfClass(name).value_or(userType);
}

SvgStyle SvgStyle::InPlace(pugi::xml_node element, Vec viewSize) {
  // Recurses to the root first, so nearer elements override outer ones.
  SvgStyle style = element.parent() ? InPlace(element.parent(), viewSize) : SvgStyle();
  style.Apply(element, viewSize);
  return style;
}

Rgba SvgStyle::ColorOf(std::string_view text) const {
  return ParseColor(Lowered(text) == "currentcolor" ? color : text);
}

Ink GradientInk(const SvgDocument& document, pugi::xml_node gradient, const Matrix& boundingBox, const Matrix& toPixels,
                Vec viewSize) {
  const GradientChain chain(document, gradient);
  const bool isRadial = std::string_view(gradient.name()) == "radialGradient";
  const bool inUserSpace =
      Chosen<bool>(chain.Value("gradientUnits", "objectBoundingBox"), {"objectBoundingBox", "userSpaceOnUse"});
  // The rightmost matrix acts first: the gradient's own transform, then the bounding box, then
  // pixels.
  const Matrix space =
      toPixels * (inUserSpace ? Matrix(1) : boundingBox) * ParseTransform(chain.Value("gradientTransform", ""));
  const Matrix placement = GradientPlacement(chain, isRadial, inUserSpace ? viewSize : Vec(1));

  std::vector<GradientStop> stops = ReadStops(document, chain.StopHolder(), viewSize);
  if (stops.empty() || glm::determinant(space) == 0) return {};
  // A gradient of no length or radius can't be inverted, so its last stop alone is kept.
  if (stops.size() == 1 || glm::determinant(placement) == 0) return {.stops = {stops.back()}};
  // Inverted because painting starts from a pixel and needs its place in the gradient.
  return {isRadial ? svg::PaintKind::Radial : svg::PaintKind::Linear, std::move(stops),
          glm::inverse(space * placement)};
}

}  // namespace art
