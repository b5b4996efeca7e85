/*
 * Works out the time per frame and per play from whichever of rate and duration is given.
 */
#include "graphics/animation/MeshAnimationAsset.h"

namespace NimbEngine {

DESCRIBE(MeshAnimationAsset, Asset, duration, FPS, frameReferences);

float MeshAnimationAsset::Interval() const {
  if (FPS > 0) return 1 / FPS;
  // Two seconds over ten frames give 0.2. The 0 for no frames keeps an animator from advancing.
  return frameReferences.Empty() ? 0 : duration / frameReferences.Count();
}

float MeshAnimationAsset::Duration() const {
  if (duration != 0) return duration;
  return FPS > 0 ? frameReferences.Count() / FPS : 0;
}

void MeshAnimationAsset::OnAfterAssetLoad() {
  if (FPS > 0 && duration == kDefaultDuration) duration = 0;  // Left out, so it follows from the rate.
}

}  // namespace NimbEngine
