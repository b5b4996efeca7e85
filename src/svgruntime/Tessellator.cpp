/*
 * Cuts contours into triangles and appends them to lists that may already hold other shapes, so
 * indices count from the start of the lists. Add filters the points, then halves a single convex
 * contour directly and leaves the rest to GLU. GLU answers through callbacks that write to
 * `target`, which must therefore be set before AddGeneral runs.
 */
#include "svgruntime/Tessellator.h"

#include <GL/glu.h>

namespace svg {
namespace {

/// GLU takes a null vertex for a missing one, so the indices that it carries
/// count from 1.
void* IndexAsHandle(size_t index) { return reinterpret_cast<void*>(index + 1); }
int32_t HandleAsIndex(void* handle) { return static_cast<int32_t>(reinterpret_cast<size_t>(handle) - 1); }

template <class... Arguments>
void SetCutterCallback(GLUtesselator* cutter, GLenum event, void (*callback)(Arguments...)) {
  gluTessCallback(cutter, event, reinterpret_cast<_GLUfuncptr>(reinterpret_cast<void*>(callback)));
}

/// Whether a polygon turns only left, and goes round once.
bool IsConvex(std::span<const glm::vec2> polygon) {
  int upturns = 0;
  glm::vec2 from = polygon.back();
  // Needs at least two points; Add has dropped contours of fewer than three.
  glm::vec2 before = from - polygon[polygon.size() - 2];
  for (const glm::vec2& to : polygon) {
    const glm::vec2 edge = to - from;
    if (before.x * edge.y < before.y * edge.x) return false;
    // Counts the times that the direction starts to rise, once for each round. A five-pointed star
    // drawn in one stroke turns only left too, but counts 2.
    if (before.y <= 0 && edge.y > 0) ++upturns;
    before = edge;
    from = to;
  }
  return upturns == 1;
}

/// Halves the polygon again and again, which gives fat triangles: a fan's
/// slivers are slow to draw.
void AddConvex(int32_t first, int32_t last, std::vector<int32_t>& indices) {
  if (last - first < 2) return;
  const int32_t middle = (first + last) / 2;
  // Points 0 to 4 give (0, 2, 4), then (0, 1, 2) and (2, 3, 4).
  indices.insert(indices.end(), {first, middle, last});
  AddConvex(first, middle, indices);
  AddConvex(middle, last, indices);
}

}  // namespace

Tessellator::Tessellator() : cutter(gluNewTess(), gluDeleteTess) {
  GLUtesselator* glu = cutter.get();
  // Fixes anticlockwise as positive; without it GLU would work out a normal from the points.
  gluTessNormal(glu, 0, 0, 1);
  // A clockwise hole takes 1 from the area around it, and 1 - 1 = 0 is not positive, so it stays
  // open.
  gluTessProperty(glu, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_POSITIVE);
  // Asking for edge flags gives separate triangles in place of fans and strips.
  SetCutterCallback(glu, GLU_TESS_EDGE_FLAG, +[](GLboolean) {});
  SetCutterCallback(
      glu, GLU_TESS_VERTEX_DATA,
      +[](void* vertex, Tessellator* self) { self->target->indices.push_back(HandleAsIndex(vertex)); });
  SetCutterCallback(
      glu, GLU_TESS_COMBINE_DATA, +[](const GLdouble* at, void**, const GLfloat*, void** vertex, Tessellator* self) {
        *vertex = IndexAsHandle(self->target->vertices.size());
        self->target->vertices.emplace_back(at[0], at[1]);
      });
  SetCutterCallback(glu, GLU_TESS_ERROR_DATA, +[](GLenum, Tessellator* self) { self->failed = true; });
}

bool Tessellator::Add(std::span<const Contour> contours, float tolerance, Triangles& result) {
  std::vector<glm::vec2>& vertices = result.vertices;
  const size_t first = vertices.size();
  contourEnds.clear();
  for (const Contour& contour : contours) {
    const size_t start = vertices.size();
    for (const Point& point : contour) {
      if (point.detail >= tolerance) vertices.push_back(point.position);
    }
    // Fewer than three points enclose nothing, so they are taken out again and get no contour end.
    if (vertices.size() - start < 3) {
      vertices.resize(start);
    } else {
      contourEnds.push_back(vertices.size());
    }
  }

  // An area that vanishes at this tolerance is no failure; it just adds no triangles.
  if (contourEnds.empty()) return true;
  if (contourEnds.size() == 1 && IsConvex(std::span(vertices).subspan(first))) {
    AddConvex(static_cast<int32_t>(first), static_cast<int32_t>(vertices.size() - 1), result.indices);
    return true;
  }
  target = &result;
  return AddGeneral(first);
}

bool Tessellator::AddGeneral(size_t firstVertex) {
  GLUtesselator* glu = cutter.get();
  failed = false;
  gluTessBeginPolygon(glu, this);
  size_t index = firstVertex;
  for (size_t end : contourEnds) {
    gluTessBeginContour(glu);
    for (; index < end; ++index) {
      GLdouble at[] = {target->vertices[index].x, target->vertices[index].y, 0};
      // GLU gets an index and not a pointer, since a crossing appends to the vector and may move
      // its points.
      gluTessVertex(glu, at, IndexAsHandle(index));
    }
    gluTessEndContour(glu);
  }
  gluTessEndPolygon(glu);
  return !failed;
}

}  // namespace svg
