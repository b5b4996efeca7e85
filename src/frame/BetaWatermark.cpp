/*
 * Loads the canvas prefab and keeps the copy across scene loads; each call adds another copy.
 */
#include "frame/BetaWatermark.h"

#include "engine/Engine.h"

void BetaWatermark::ApplyWatermark() {
  Instantiate(Assets::Load<Node>("Prefabs/System/BetaWatermarkCanvas"))->KeepAcrossScenes();
}
