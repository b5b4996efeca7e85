/*
 * Draws the built-in shapes by working out an alpha for each pixel, mostly from its distance to an
 * outline. DrawTextureShape turns pixels into points and ShapeAlpha picks the formula. Outlines
 * are built from discs and strokes, which Melted joins where there are several. Covered turns a
 * distance into a crisp edge, while Faded gives a gradual falloff.
 */
#include "engine/render/TextureShapes.h"

// Points run from -1 to 1 across the picture. Outlines are signed distances, negative inside.
namespace engine {
namespace {

constexpr int kShapeSide = 128;
constexpr float kShapePixel = 2.f / kShapeSide;
constexpr float kShapeRadius = 0.95f;

// Blends over one pixel centred on the outline: a distance of 0 gives 0.5, half a pixel inside
// gives 1 and half a pixel outside gives 0.
float Covered(float distance) { return Clamp01(0.5f - distance / kShapePixel); }
// Falls smoothly from 1 at a share of 0 to 0 at a share of 1.
float Faded(float share) { return SmoothStep(1, 0, share); }
float FromDisc(Vec2 p, Vec2 center, float radius) { return Distance(p, center) - radius; }

/// The union of two outlines, with the corner between them filled in.
float Melted(float a, float b, float reach) {
  // The filling is strongest where both distances are equal: 0.1 and 0.1 with a reach of 0.2 give
  // 0.05. Once they differ by reach or more, the plain minimum is left. The reach must be above
  // zero, as it divides.
  const float overlap = std::max(reach - std::abs(a - b), 0.f) / reach;
  return std::min(a, b) - overlap * overlap * reach / 4;
}

/// A stroke whose radius changes from one end to the other.
float FromStroke(Vec2 p, Vec2 from, float fromRadius, Vec2 to, float toRadius) {
  const float length = Distance(from, to);
  const Vec2 axis = (to - from) / length;
  const float slope = (fromRadius - toRadius) / length;
  const float across = std::abs(Dot(p - from, Vec2(-axis.y, axis.x)));
  // On a tapering stroke the nearest disc is not straight across but shifted towards the wide end.
  // For the drop, slope is 0.5 / 1.16, about 0.43, so a point 0.1 to the side moves back by about
  // 0.048. The ends must lie further apart than their radii differ, or the square root fails.
  const float along = Clamp01((Dot(p - from, axis) - across * slope / std::sqrt(1 - slope * slope)) / length);
  return FromDisc(p, Lerp(from, to, along), Lerp(fromRadius, toRadius, along));
}

float FromStar(Vec2 p, int points, float coreRadius, float tipRadius, float fillet) {
  float distance = 1;
  for (int i = 0; i < points; ++i) {
    const float angle = 2 * kPi * i / points;
    // The centre stops short by tipRadius, so the rounded tip just reaches kShapeRadius. The first
    // tip points straight up.
    const Vec2 tip = Vec2(std::sin(angle), std::cos(angle)) * (kShapeRadius - tipRadius);
    distance = Melted(distance, FromStroke(p, {}, coreRadius, tip, tipRadius), fillet);
  }
  return distance;
}

/// Each disc is x, y and radius.
float FromDiscs(Vec2 p, std::initializer_list<Vec3> discs, float fillet) {
  float distance = 2;
  for (const Vec3& disc : discs) distance = Melted(distance, FromDisc(p, XY(disc), disc.z), fillet);
  return distance;
}

float BubbleAlpha(Vec2 p) {
  constexpr float kRim = 0.1f, kFilm = 0.25f;
  const float edge = FromDisc(p, {}, kShapeRadius);
  const float shine = FromStroke(p, {-0.5f, 0.25f}, 0.1f, {-0.28f, 0.5f}, 0.11f);
  // The strongest of film, rim and shine shows, cut off at the disc. The rim is the band within
  // 0.1 of the edge: at a depth of 0.05 its distance is -0.05, which is covered, and at 0.3 it is
  // 0.2, which leaves the film.
  return Covered(edge) * std::max({kFilm, Covered(-edge - kRim), Covered(shine)});
}

/// A cone of light that shines down from the middle of the top edge.
float BeamAlpha(Vec2 p) {
  const float depth = (1 - p.y) / 2;
  const float halfWidth = Lerp(0.2f, 1.f, depth);
  // The factors soften the sides, dim the light with depth and ease in the first 5% below the top.
  // Halfway down, halfWidth is 0.6, so the sides start to fade at 0.36 from the middle.
  return Faded(InverseLerp(0.6f, 1, std::abs(p.x) / halfWidth)) * Faded(depth) * (1 - Faded(depth / 0.05f));
}

float ShapeAlpha(TextureShape shape, Vec2 p) {
  switch (shape) {
    case TextureShape::Square: return 1;
    case TextureShape::Round: return Covered(FromDisc(p, {}, kShapeRadius));
    case TextureShape::Soft: return Faded(Length(p));
    // Taking the absolute distance from a circle of radius 0.85 and subtracting 0.1 leaves a band
    // from 0.75 to 0.95.
    case TextureShape::Ring: return Covered(std::abs(FromDisc(p, {}, kShapeRadius - 0.1f)) - 0.1f);
    case TextureShape::Bubble: return BubbleAlpha(p);
    case TextureShape::Star: return Covered(FromStar(p, 5, 0.42f, 0.14f, 0.03f));
    case TextureShape::Sparkle: return Covered(FromStar(p, 4, 0.2f, 0.06f, 0.22f));
    case TextureShape::Heart:
      // Folding x onto its positive side mirrors one slanted stroke into both halves of the heart.
      return Covered(FromStroke({std::abs(p.x), p.y}, {0.43f, 0.33f}, 0.52f, {0, -0.7f}, 0.14f));
    case TextureShape::Drop: return Covered(FromStroke(p, {0, -0.33f}, 0.62f, {0, 0.83f}, 0.12f));
    case TextureShape::Puff:
      return Covered(FromDiscs(p,
                               {{0, 0, 0.6f},
                                {-0.5f, 0.15f, 0.43f},
                                {0.08f, 0.44f, 0.48f},
                                {0.54f, 0, 0.4f},
                                {0.22f, -0.45f, 0.42f},
                                {-0.35f, -0.4f, 0.38f}},
                               0.04f));
    case TextureShape::Splat:
      return Covered(FromDiscs(p,
                               {{0, 0, 0.5f},
                                {-0.62f, 0.25f, 0.2f},
                                {0.05f, 0.66f, 0.17f},
                                {0.62f, 0.3f, 0.24f},
                                {0.45f, -0.52f, 0.16f},
                                {-0.32f, -0.58f, 0.24f},
                                {-0.55f, 0.75f, 0.08f},
                                {0.85f, -0.25f, 0.07f}},
                               0.2f));
    case TextureShape::Beam: return BeamAlpha(p);
  }
  return 0;
}

}  // namespace

void DrawTextureShape(Texture& texture, TextureShape shape) {
  texture.Resize(kShapeSide, kShapeSide);
  texture.Filter = TextureFilter::Mipmapped;
  for (int y = 0; y < kShapeSide; ++y) {
    for (int x = 0; x < kShapeSide; ++x) {
      // The half samples pixel centres, which keeps the picture symmetric: x = 0 maps to about
      // -0.992 and x = 127 to 0.992.
      texture.SetPixel(x, y, Color(1, 1, 1, ShapeAlpha(shape, (Vec2(x, y) + 0.5f) * kShapePixel - 1.f)));
    }
  }
}

}  // namespace engine
