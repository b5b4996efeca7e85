/*
 * Turns one SVG file into the shapes, gradients and facts of its frames. Read takes the view box
 * first, since lengths and the matrix depend on it, and then walks the tree once for each frame.
 * Draw recurses through groups, uses and shapes with its own copy of a Context, so style and
 * matrix pass down but not sideways. Layers come back up in painting order, and are clipped and
 * faded at each level. Pivots and colours are noted in `contents` on the way, and ReadFrame turns
 * the layers into shapes.
 */
#include "tools/bake/art/SvgReader.h"

#include <fmt/format.h>

#include "svgruntime/MeshData.h"
#include "tools/bake/art/SvgStyle.h"

namespace art {
namespace {

/// Pixels. The runtime can only be coarser.
constexpr double kFinestTolerance = 0.05;
constexpr std::string_view kFramePrefix = "frame-", kPivotPrefix = "pivot-";

Box BoundsOf(const svg::Drawing& drawing) {
  Box box{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (const svg::Shape& shape : drawing.shapes) {
    for (const svg::Contour& contour : shape.contours) {
      for (const svg::Point& point : contour)
        box = {glm::min(box.min, point.position), glm::max(box.max, point.position)};
    }
  }
  // Without any points the box is still inside out, so a default one is returned instead.
  return box.min.x <= box.max.x ? box : Box{};
}

/// Walks a document once for each frame, and turns its elements into layers.
class SvgReader {
 public:
  explicit SvgReader(const Source& source) : source(source), document(source) {}

  // Good for one call, as it moves the contents out.
  SvgContents Read() {
    contents.info = {.bundle = source.bundle, .file = source.file};
    const Matrix toPixels = document.Blame(document.Root(), [&] { return ReadViewBox(); });
    for (pugi::xml_node group : FrameGroups()) ReadFrame(group, toPixels);
    return std::move(contents);
  }

 private:
  struct Context {
    SvgStyle style;
    Matrix toPixels;
    bool clipping = false;  ///< Inside a clip path, where only the fill's area counts.
    int depth = 0;
  };

  static glm::vec2 ToWorld(const Matrix& toPixels, Vec point) {
    return glm::vec2(Apply(toPixels, point)) / kPixelsPerUnit;
  }

  // Sets viewSize, which Lengths and the styles need, so it must run before any frame is read.
  Matrix ReadViewBox() {
    const pugi::xml_node root = document.Root();
    Vec corner(0);
    if (Scanner box(Attribute(root, "viewBox")); !box.AtEnd()) {
      corner = box.Pair();
      viewSize = box.Pair();
    } else {
      // A width or height that is left out counts as 0, and is refused below.
      viewSize = Lengths(root, "width", "height");
    }
    if (viewSize.x <= 0 || viewSize.y <= 0) throw SvgFault("it needs a viewBox with a width and a height");

    // With fitTo at 100, a view of 200 by 50 is scaled by 100 / 200 = 0.5, so its longer side
    // fits.
    const double scale = source.fitTo > 0 ? source.fitTo / std::max(viewSize.x, viewSize.y) : 1;
    // The minus turns SVG's downward y up. The view's corner isn't subtracted, so the document's
    // own origin stays the origin of the world.
    const Matrix toPixels = Scaling({scale, -scale});
    // The flip makes the lower left corner the minimum: at scale 1, a 200 by 50 view at (0, 0)
    // runs from (0, -50) to (200, 0) in pixels.
    contents.info.viewBox = {ToWorld(toPixels, corner + Vec(0, viewSize.y)),
                             ToWorld(toPixels, corner + Vec(viewSize.x, 0))};
    return toPixels;
  }

  // Only a direct child of the root counts, and only digits may follow the prefix. With
  // stackFrames nothing counts, so the groups are drawn on top of one another as ordinary ones.
  bool IsFrameGroup(pugi::xml_node element) const {
    const std::string_view id = Attribute(element, "id");
    return !source.stackFrames && element.parent() == document.Root() && id.starts_with(kFramePrefix) &&
           id.find_first_not_of("0123456789", kFramePrefix.size()) == id.npos;
  }

  /// One empty node for a drawing without frames.
  std::vector<pugi::xml_node> FrameGroups() const {
    std::vector<pugi::xml_node> groups;
    for (pugi::xml_node child : document.Root()) {
      if (!IsFrameGroup(child)) continue;
      // Frames must be numbered from 0, without gaps and in document order, because a frame's
      // index is its place in the list. "frame-00" fails here too.
      const std::string expected = fmt::format("{}{}", kFramePrefix, groups.size());
      if (Attribute(child, "id") != expected)
        document.Fail(child, fmt::format("the next frame must be \"{}\"", expected));
      groups.push_back(child);
    }
    if (groups.empty()) groups.emplace_back();
    return groups;
  }

  void ReadFrame(pugi::xml_node group, const Matrix& toPixels) {
    // DrawChildren compares against this to leave out the other frames, so it must be set before
    // Draw.
    currentGroup = group;
    Frame& frame = contents.info.frames.emplace_back();
    // The size is this frame's index, because its drawing is added only further down. The third
    // frame of wing.svg hashes "wing#2".
    frame.filename32 = svg::NameHash(fmt::format("{}#{}", source.file.stem().string(), contents.frames.size()));

    const pugi::xml_node root = document.Root();
    const bool isOutlined = std::ranges::count(Classes(root), kOutlinedClass) > 0;
    svg::Drawing& drawing = contents.frames.emplace_back();
    Region silhouette;
    // This also fills in the pivots of the frame just added, since DrawShape writes to the last
    // one.
    for (const Layer& layer : Draw(root, {.toPixels = toPixels})) {
      drawing.shapes.push_back(ToShape(layer, contents.gradients));
      if (isOutlined) silhouette = silhouette | layer.region;
    }
    drawing.outline = silhouette.ToContours(false);
    if (drawing.shapes.size() > svg::MeshData::kMaxShapes) {
      document.Fail(root, fmt::format("it has more than {} shapes", svg::MeshData::kMaxShapes));
    }

    frame.bounds = BoundsOf(drawing);
    // Counted before the placeholder below is added, so a blank frame has a count of 0.
    frame.shapeCount = static_cast<int>(drawing.shapes.size());
    contents.info.pivots.insert(frame.pivots.begin(), frame.pivots.end());
    // A frame may be blank on purpose, and the game takes a drawing without shapes for a fault.
    if (group && drawing.shapes.empty()) drawing.shapes.emplace_back();
  }

  // Takes the context by value, so that what this element changes reaches its descendants but not
  // its siblings.
  std::vector<Layer> Draw(pugi::xml_node element, Context context) {
    return document.Blame(element, [&]() -> std::vector<Layer> {
      // Prepare limits the tree to kDeepestNesting, but a <use> can lead back to one of its own
      // ancestors. This ends such a loop.
      if (++context.depth > 2 * kDeepestNesting) throw SvgFault("it refers to itself");
      // Artists hide all frames but one to look at a file.
      if (Attribute(element, "display") == "none" && !IsFrameGroup(element)) return {};
      context.style.Apply(element, viewSize);
      // Multiplying on the right applies an element's own transform to its points before those of
      // its ancestors. The x and y of a <use> come after it, and so shift the content within that
      // transform.
      context.toPixels *= ParseTransform(Attribute(element, "transform"));
      if (std::string_view(element.name()) == "use") context.toPixels *= Translation(Lengths(element, "x", "y"));

      std::vector<Layer> layers = DrawContent(element, context);
      // Clipping uses the matrix with the element's transform in it. It comes before fading, so
      // that FadeAsGroup splits layers only by what is left of those above them. Inside a clip
      // path opacity is left out, as only areas matter.
      Clip(layers, element, context);
      if (!context.clipping) FadeAsGroup(layers, ParseFraction(element.attribute("opacity").as_string("1")));
      return layers;
    });
  }

  std::vector<Layer> DrawContent(pugi::xml_node element, const Context& context) {
    const std::string_view name = element.name();
    if (name == "svg" || name == "g" || name == "a") return DrawChildren(element, context);
    // Elements such as <defs> and <clipPath> end up in DrawShape too, where they have no path.
    // Their children are therefore drawn only when something refers to them.
    if (name != "use") return DrawShape(element, context);
    const pugi::xml_node used = document.Linked(element);
    if (!used) throw SvgFault("it needs an href");
    return Draw(used, context);
  }

  std::vector<Layer> DrawChildren(pugi::xml_node element, const Context& context) {
    std::vector<Layer> layers;
    for (pugi::xml_node child : element) {
      // Whatever stands outside the frame groups is drawn in each frame, at its place in the
      // order.
      if (IsFrameGroup(child) && child != currentGroup) continue;
      std::ranges::move(Draw(child, context), std::back_inserter(layers));
    }
    return layers;
  }

  void Clip(std::vector<Layer>& layers, pugi::xml_node element, const Context& context) {
    const std::string_view reference = Attribute(element, "clip-path");
    if (reference.empty() || reference == "none") return;
    // Both "url(#id)" and a bare id are accepted.
    const pugi::xml_node clipPath = document.ElementWithId(ParseUrl(reference).value_or(reference));
    if (std::string_view(clipPath.name()) != "clipPath")
      throw SvgFault(fmt::format("{} is not a clip path", reference));
    // Clip calls itself for a clip path that is clipped in turn, without passing through Draw, so
    // it needs a depth check of its own.
    if (context.depth > 2 * kDeepestNesting) throw SvgFault("its clip path refers to itself");

    // The style is made from the clip path alone, without that of the element being clipped, while
    // the matrix is the element's.
    Context inside{SvgStyle::InPlace(clipPath, viewSize), context.toPixels, true, context.depth + 1};
    Clip(layers, clipPath, inside);
    inside.toPixels *= ParseTransform(Attribute(clipPath, "transform"));
    // Starts empty, so a clip path that draws nothing hides everything.
    Region window;
    for (const Layer& layer : DrawChildren(clipPath, inside)) window = window | layer.region;
    for (Layer& layer : layers) layer.region = layer.region & window;
    std::erase_if(layers, [](const Layer& layer) { return layer.region.Empty(); });
  }

  std::vector<Layer> DrawShape(pugi::xml_node element, const Context& context) {
    const auto& [style, toPixels, clipping, depth] = context;
    // Noted before the visibility test, so a hidden marker still sets a pivot; with
    // display="none", Draw has returned before this. An id of "pivot-hand" is stored as "hand".
    if (const std::string_view id = Attribute(element, "id"); id.starts_with(kPivotPrefix)) {
      const glm::vec2 pivot = ToWorld(toPixels, Lengths(element, "cx", "cy"));
      contents.info.frames.back().pivots[std::string(id.substr(kPivotPrefix.size()))] = pivot;
    }
    // A matrix with no determinant flattens the shape to a line or a point, which leaves no area.
    // Past this test, the division below can't be by zero.
    if (!style.visible || glm::determinant(toPixels) == 0) return {};

    // Curves are flattened in the shape's own units, before the matrix applies. At a scale of 10,
    // 0.05 pixels are 0.005 units.
    const double tolerance = kFinestTolerance / std::max(glm::length(toPixels[0]), glm::length(toPixels[1]));
    const FlatPath path = PathOf(element, tolerance);
    if (path.Lines().empty()) return {};
    // Only the region of this layer is used, so its ink stays at the default. Strokes and paints
    // play no part, not even a fill of "none".
    if (clipping) return {{Region(path.Lines(), toPixels, style.clipRule)}};

    std::vector<Layer> layers;
    const auto paint = [&](std::string_view text, double opacity, const std::vector<Polyline>& polygons,
                           FillRule rule) {
      Layer layer{Region(polygons, toPixels, rule), InkOf(text, path, context), opacity, style.userType};
      // Something that can't be seen makes no layer, and its colours aren't noted.
      const bool shows = std::ranges::any_of(layer.ink.stops, [&](auto& stop) { return stop.color.a * opacity > 0; });
      if (!shows || layer.region.Empty()) return;
      NoteColors(layer.ink, element);
      layers.push_back(std::move(layer));
    };
    // The fill goes first, so that the stroke lies on top of it.
    if (style.fillPaint != "none") paint(style.fillPaint, style.fillOpacity, path.Lines(), style.fillRule);
    if (style.strokePaint != "none" && style.stroke.width > 0) {
      // The outline is made before the matrix applies, so an uneven scale stretches the stroke's
      // width as well.
      paint(style.strokePaint, style.strokeOpacity, OutlineStroke(path.Lines(), style.stroke, tolerance),
            FillRule::NonZero);
    }
    return layers;
  }

  /// Empty for the elements that only define something.
  FlatPath PathOf(pugi::xml_node element, double tolerance) const {
    const std::string_view name = element.name();
    FlatPath path(tolerance);
    if (name == "path") {
      path.AddCommands(Attribute(element, "d"));
    } else if (name == "rect") {
      path.AddRectangle(Lengths(element, "x", "y"), Lengths(element, "width", "height"), Radii(element));
    } else if (name == "circle" || name == "ellipse") {
      const Vec radii = name == "circle" ? Vec(Length(element, "r", Diagonal(viewSize))) : Radii(element);
      // With a centre of (10, 10) and a radius of 4, the rectangle starts at (6, 6), measures 8 by
      // 8 and has corner radii of 4.
      path.AddRectangle(Lengths(element, "cx", "cy") - radii, 2.0 * radii, radii);
    } else if (name == "line") {
      path.MoveTo(Lengths(element, "x1", "y1"));
      path.LineTo(Lengths(element, "x2", "y2"));
    } else if (Scanner points(Attribute(element, "points")); name.starts_with("poly") && !points.AtEnd()) {
      path.MoveTo(points.Pair());
      while (!points.AtEnd()) path.LineTo(points.Pair());
      // A polyline stays open, which matters for its stroke only: Region fills it as if closed.
      if (name == "polygon") path.Close();
    }
    return path;
  }

  Ink InkOf(std::string_view paint, const FlatPath& path, const Context& context) const {
    const auto id = ParseUrl(paint);
    if (!id) return {.stops = {{0, context.style.ColorOf(paint)}}};
    // The box is that of the path itself, even when the ink is for its stroke.
    return GradientInk(document, document.ElementWithId(*id), path.BoundingBox(), context.toPixels, viewSize);
  }

  void NoteColors(const Ink& ink, pugi::xml_node element) {
    for (const GradientStop& stop : ink.stops) {
      const auto [red, green, blue, alpha] = ToBytes(stop.color);
      // Packs red, green and blue into one number, so (255, 128, 0) becomes 0xFF8000. Alpha is
      // left out, so shades that differ only in opacity count as one colour.
      contents.info.colors.emplace(red << 16 | green << 8 | blue, document.LineOf(element));
    }
  }

  // An attribute that is absent reads as 0.
  static double Length(pugi::xml_node element, const char* name, double whole) {
    return ParseLength(element.attribute(name).as_string("0"), whole);
  }

  Vec Lengths(pugi::xml_node element, const char* x, const char* y) const {
    return {Length(element, x, viewSize.x), Length(element, y, viewSize.y)};
  }

  /// A radius that is left out is the same as the other.
  Vec Radii(pugi::xml_node element) const {
    const Vec given = Lengths(element, "rx", "ry");
    // With only rx="5" this gives (5, 5), and with neither radius (0, 0).
    return {element.attribute("rx") ? given.x : given.y, element.attribute("ry") ? given.y : given.x};
  }

  const Source& source;
  SvgDocument document;
  Vec viewSize{0};
  pugi::xml_node currentGroup;
  SvgContents contents;
};

}  // namespace

SvgContents ReadSvg(const Source& source) { return SvgReader(source).Read(); }

}  // namespace art
