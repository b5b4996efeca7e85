/*
 * Turns stamps and strokes into bytes of `pixelChannels`. `DrawLine` fills the band between two
 * stamps with Bresenham lines and ends in `DrawBrush`, which picks a shape. Both routes offer
 * single pixels to `TryDrawPixel`, which decides whether a pixel takes paint, while
 * `DrawColorOnPixel` decides how it mixes and `ReplacePixel` writes it. The times in
 * `pixelDrawTimes` belong to the canvas, so a pixel's pause holds across fingers and brushes.
 * `touch.Brush` has to be set before drawing, and so has its `OwnerSurface` if the brush has sizes
 * or a sized area.
 */
#include "graphics/drawing/DrawSurface.h"
#include "placement/CollisionArea.h"

DESCRIBE_ENUM(DrawSurface::BrushSettings::BrushTypeEnum, Default, Square, Spray);
DESCRIBE(DrawSurface::BrushSettings::BrushSizeSetting, void, SizeMod, Alpha, CanDrip, SprayThickness);
// `OwnerSurface` is not described here; it is set at run time, as `DrawSurfaceEraser` does for
// each canvas.
DESCRIBE(DrawSurface::BrushSettings, void, Type, ConstantDraw, ConnectDrawnBrushes, Diameter, SamePixelDrawLatency,
         Area, UseAdditiveColors, DrawSoundStart, DrawSoundMoving, DrawSoundEnd, Sizes);

namespace {

using BrushType = DrawSurface::BrushSettings::BrushTypeEnum;

/// Seconds into a location in which pixels take paint at any rate, for the strokes that are there from the start.
constexpr float kFreePaintingTime = 1;

// Clamps before the cast, since 300 would otherwise wrap to 44.
uint8_t ChannelByte(float value) { return static_cast<uint8_t>(Clamp(ToInt(value), 0, 255)); }

/// Visits the cells of a rectangular stamp. They are counted from 1, so the first is left out and one more follows
/// the last row.
template <class Visit>
void ForEachStampCell(int width, int height, Visit visit) {
  // A width of 3 and a height of 2 give (1,0), (2,0), (0,1), (1,1), (2,1), (0,2). A width of 0
  // ends the loop before the modulo.
  for (int cell = 1; cell <= width * height; ++cell) visit(cell % width, cell / width);
}

/// From the middle of the band that joins two stamps to the edge at which its lines start.
Vec2 HalfBandAcross(const DrawSurface::BrushSettings& brush, Vec2 start, Vec2 end) {
  // Picks the corner that sticks out sideways: a 64 by 64 square going up and right gives (32,
  // -32), and the band runs to the opposite corner.
  const Vec2 half =
      Vec2(brush.GetWidth(), brush.GetHeight()) / 2.f * Vec2(-Sign(start.x - end.x), Sign(start.y - end.y));
  if (brush.Type == BrushType::Square) return half;
  // Other brushes use the stroke's normal, scaled by half the height: straight up with a height of
  // 64 gives (32, 0).
  const float angle = std::atan2(end.y - start.y, end.x - start.x);
  return Vec2(-std::sin(angle), std::cos(angle)) * half.y;
}

bool IsKnownBrushType(BrushType type) { return type >= BrushType::Default && type <= BrushType::Spray; }

}  // namespace

DrawSurface::BrushSettings::BrushSizeSetting DrawSurface::BrushSettings::GetCurrentSize() const {
  // The canvas has one size index for all its brushes, so a brush with fewer sizes falls back to
  // its last: index 5 of three sizes reads entry 2.
  return Sizes.Empty() ? BrushSizeSetting() : Sizes[Clamp(OwnerSurface->CurrentSizeIndex, 0, Sizes.Count() - 1)];
}

int DrawSurface::BrushSettings::GetExtent(int axis) const {
  // Decided for each axis. An area 2 units wide at 50 pixels a unit gives 100, and a `SizeMod` of
  // 0.5 makes that 50.
  const bool fromArea = Area && Area->BoxTestRect.Size[axis] > 0;
  const int base = fromArea ? ToInt(Area->GetLocalSize()[axis] * OwnerSurface->ResolutionScaler) : Diameter;
  return ToInt(GetCurrentSize().SizeMod * base);
}

void DrawSurface::DrawBrush(BrushTouch& touch, Color32 color, Vec2 pixel) {
  const BrushSettings& brush = *touch.Brush;
  switch (brush.Type) {
    case BrushType::Default: DrawCircle(touch, color, pixel); break;
    case BrushType::Square: DrawSquare(touch, color, pixel); break;
    case BrushType::Spray: DrawSpray(touch, color, pixel); break;
    default: Log::Error("{} is not yet properly set up!", EnumName(brush.Type));
  }
  if (brush.GetCurrentSize().CanDrip && Random::Value() < DripChance) StartDrips(brush, pixel);
}

void DrawSurface::DrawCircle(BrushTouch& touch, Color32 color, Vec2 pixel) {
  const int radius = touch.Brush->GetWidth() / 2, x = ToInt(pixel.x), y = ToInt(pixel.y);
  for (int i = -radius; i < radius; ++i) {
    // Half the column's height, from the circle's equation: radius 5 and i = 3 give 4, so k runs
    // from -4 to 3. A radius of 0 never gets here, which keeps the division below valid.
    const int reach = ToInt(std::sqrt(static_cast<float>(radius * radius - i * i)));
    for (int k = -reach; k < reach; ++k) {
      TryDrawPixel(touch, x + i, y + k, color, std::sqrt(static_cast<float>(i * i + k * k)) / radius);
    }
  }
}

void DrawSurface::DrawSquare(BrushTouch& touch, Color32 color, Vec2 pixel) {
  const int width = touch.Brush->GetWidth(), height = touch.Brush->GetHeight();
  const int left = ToInt(pixel.x - 0.5f * width), bottom = ToInt(pixel.y - 0.5f * height);
  ForEachStampCell(width, height, [&](int column, int row) {
    // In a 64 by 64 square this is 0.5 in the middle of a side and about 0.71 in a corner. Only
    // chalkboards make use of it.
    const float distance = Length(Vec2(column - width / 2, row - height / 2)) / std::min(width, height);
    TryDrawPixel(touch, left + column, bottom + row, color, distance);
  });
}

void DrawSurface::DrawSpray(BrushTouch& touch, Color32 color, Vec2 pixel) {
  const int width = touch.Brush->GetWidth(), radius = width / 2;
  const int left = ToInt(pixel.x - 0.5f * width), bottom = ToInt(pixel.y - 0.5f * width);
  const float thickness = touch.Brush->GetCurrentSize().SprayThickness;
  ForEachStampCell(width, touch.Brush->GetHeight(), [&](int column, int row) {
    const int x = left + column, y = bottom + row;
    const float distance = Distance(pixel, Vec2(x, y));
    // The threshold falls from 1 + thickness in the middle to the bare thickness at the rim. The
    // -1 below skips the random chalk test, as the noise has already made the grain.
    if (distance <= radius && ShouldDrawPixelPerlinBased(x, y, 1 - distance / radius + thickness)) {
      TryDrawPixel(touch, x, y, color, -1);
    }
  });
}

void DrawSurface::StartDrips(const BrushSettings& brush, Vec2 pixel) {
  // Keeps drips within the stamp: a brush 64 wide and a drip 4 wide give at most 28 pixels to
  // either side.
  const int spread = brush.GetWidth() / 2 - DripBrush.GetWidth(), top = ToInt(pixel.y);
  for (int left = Random::Int(1, 3); left > 0; --left) {
    const int x = ToInt(pixel.x) + ToInt((2 * Random::Value() - 1) * spread);
    drips.push_back({Vec2(x, top), top, top - ToInt(Random::Value() * DripLength), DripSpeed, Time::Now(), PaintColor});
  }
}

void DrawSurface::DrawLine(BrushTouch& touch, Color32 color, Vec2 start, Vec2 end) {
  const BrushSettings& brush = *touch.Brush;
  if (IsKnownBrushType(brush.Type)) {
    const Vec2 across = HalfBandAcross(brush, start, end);
    // Puts the lines less than a pixel apart: a half band of 32 gives 65 lines, with `side` going
    // from 1 to about -0.97. Its absolute value serves as the distance, so chalk thins out towards
    // both edges.
    const int lines = CeilToInt(2 * Length(across)) + 1;
    for (int i = 0; i < lines; ++i) {
      const float side = 1 - 2.f * i / lines;
      DrawBresenhamsLine(touch, start + across * side, end + across * side, color, std::abs(side), i > 0);
    }
  } else {
    Log::Error("{} hasn't been properly implemented yet!", EnumName(brush.Type));
  }
  DrawBrush(touch, color, end);
}

void DrawSurface::DrawBresenhamsLine(BrushTouch& touch, Vec2 start, Vec2 end, Color32 color, float distance,
                                     bool thick) {
  color.a = ChannelByte(touch.Brush->GetAlpha() * color.a);
  Vec2i at(ToInt(start.x), ToInt(start.y));
  const Vec2i last(ToInt(end.x), ToInt(end.y));
  const Vec2i step = glm::sign(last - at);
  const Vec2 span = glm::abs(end - start);
  const bool isFlat = span.x >= span.y;
  const int major = isFlat ? 0 : 1, minor = 1 - major;

  // From (0,0) to (4,2) this paints (0,0), (1,1), (2,1) and (3,2). The last pixel is left to the
  // stamp that `DrawLine` adds, and the walk also ends at the first pixel off the canvas.
  for (float error = 2 * span[minor] - span[major]; at[major] != last[major] && HasPixel(at.x, at.y);
       at[major] += step[major]) {
    TryDrawPixel(touch, at.x + !isFlat, at.y, color, distance);
    // A thick line covers three pixels across its direction, which closes the holes that rounding
    // leaves between neighbouring lines.
    if (thick && isFlat) {
      TryDrawPixel(touch, at.x, at.y + 1, color, distance);
      TryDrawPixel(touch, at.x, at.y - 1, color, distance);
    } else if (thick) {
      TryDrawPixel(touch, at.x - 1, at.y, color, distance);
      TryDrawPixel(touch, at.x, at.y, color, distance);
    }
    if (error >= 0) {
      error -= 2 * span[major];
      at[minor] += step[minor];
    }
    error += 2 * span[minor];
  }
}

void DrawSurface::TryDrawPixel(BrushTouch& touch, int x, int y, Color32 color, float distance) {
  if (!HasPixel(x, y)) return;
  const BrushSettings& brush = *touch.Brush;
  const int index = x + y * texWidth;
  // Overlapping stamps of one stroke would otherwise pile up paint: with 0.5, a pixel painted at
  // second 10 refuses until 10.5.
  if (Time::Now() - pixelDrawTimes[index] < brush.SamePixelDrawLatency && Time::SinceSceneLoad() > kFreePaintingTime)
    return;
  if (isChalkBoard && touch.IsEraser) {
    // The threshold goes from 0.9 in the middle to 0.675 at the edge, so some specks of chalk
    // survive a wipe. A distance of -1 counts like the edge.
    if (!ShouldDrawPixelPerlinBased(x, y, (1 - 0.25f * distance * distance) * CHALK_ERASE_STRENGTH)) return;
  } else if (isChalkBoard && distance >= 0) {
    const float luck = Random::Value();
    if (luck > GetChalkboardPixelDrawChance(distance)) return;
  }
  DrawColorOnPixel(touch, index, color, brush.UseAdditiveColors, brush.GetAlpha() * color.a);
  // Noted only for painted pixels, so one that failed the chalk test can be tried again by the
  // next stamp.
  pixelDrawTimes[index] = Time::Now();
}

/// `alpha` runs from 0 to 255.
void DrawSurface::DrawColorOnPixel(BrushTouch& touch, int pixelIndex, Color32 color, bool blend, float alpha) {
  const uint8_t* channels = &pixelChannels[4 * pixelIndex];
  const Color32 old(channels[0], channels[1], channels[2], channels[3]);
  if (isChalkBoard && touch.IsEraser) {
    if (old.a > 0) touch.AddErasedPixel(old);
    // Wiping keeps the colour and lowers only the alpha. A wiping colour with alpha 0 leaves a
    // tenth, so 255 becomes about 25.
    ReplacePixel(pixelIndex, {old.r, old.g, old.b, ChannelByte(Lerp(old.a, color.a, alpha + CHALK_ERASE_STRENGTH))});
  } else if (blend) {
    // A brush alpha of 0.25 with an opaque colour moves a channel from 100 towards 200 to 125.
    const auto mixed = [&](uint8_t from, uint8_t to) { return ChannelByte(Lerp(from, to, alpha / 255)); };
    ReplacePixel(pixelIndex,
                 {mixed(old.r, color.r), mixed(old.g, color.g), mixed(old.b, color.b), mixed(old.a, color.a)});
  } else {
    ReplacePixel(pixelIndex, {color.r, color.g, color.b, ChannelByte(alpha)});
  }
}

void DrawSurface::ReplacePixel(int pixelIndex, Color32 color) {
  // Relies on `Color32` being four bytes in the order of the channels. The index is not checked
  // here; `TryDrawPixel` has done so.
  std::memcpy(&pixelChannels[4 * pixelIndex], &color, sizeof color);
  textureNeedsUpdate = true;
}

bool DrawSurface::ShouldDrawPixelPerlinBased(int x, int y, float chance) const {
  // The noise depends on the place, so repeated stamps hit the same specks while
  // `perlinRandomizer` stays the same. A magnitude of 0.1 spreads one noise cell over 10 pixels.
  return PerlinNoise((perlinRandomizer + x) * PerlinMagnitude, (perlinRandomizer + y) * PerlinMagnitude) < chance;
}

float DrawSurface::GetChalkboardPixelDrawChance(float distance) {
  // The floor yields 0 to 3, and 0 about 27% of the time, which leaves gaps even in the middle. At
  // distance 0.5 a 1 gives a chance of 0.75, and a 2 gives 1.5, which is certain.
  return (1 - distance) * CHALK_STRENGTH * std::floor(Random::Value() * CHALK_STRENGTH * 2.5f);
}
