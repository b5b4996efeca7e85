/*
 * Lowers its object each frame by CURVATURE times the square of its world x, which makes 0.6 at x
 * 10.
 */
#include "globemap/GlobeMapAnchor.h"

#include "frame/CSTransform.h"

DESCRIBE(GlobeMapAnchor, Behaviour);

void GlobeMapAnchor::Tick() {
  const float x = transform()->Position().x;
  CSTransform::SetLocalY(transform(), startY - CURVATURE * x * x);
}
