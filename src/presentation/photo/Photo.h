#pragma once

#include "engine/render/Camera.h"
#include "presentation/photo/PhotoFilter.h"

class CollisionArea;
class DrawSurfacePrintout;

/// The last picture that a photo booth or a camera took.
class Photo {
 public:
  /// Gives it the area's proportions, and a fraction of the screen's height.
  void Measure(const CollisionArea& area, float screenFraction);
  /// Draws what `camera` sees, through the same depths as the main camera.
  void Take(Camera& camera, PhotoFilter filter, bool allowBlur);
  void ApplyTo(Ref<DrawSurfacePrintout> printout) const;

  Vec2i Size;
  List<uint8_t> Bytes;  ///< RGBA, bottom row first; empty until a picture is taken.
};
