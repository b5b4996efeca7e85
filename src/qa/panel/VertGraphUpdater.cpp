/*
 * Adds up frame times and, once every updateFrame frames, writes their mean rate to the next
 * numbered shader value, returning to the first after the last.
 */
#include "qa/panel/VertGraphUpdater.h"

#include "engine/render/Material.h"
#include "engine/ui/UiImage.h"

DESCRIBE(VertGraphUpdater, Behaviour, graphPoints, updateFrame, arrayName);

void VertGraphUpdater::OnFirstFrame() {
  if (const Ref<UiImage> image = node()->GetComponent<UiImage>()) mat = image->CustomMaterial;
}

void VertGraphUpdater::Tick() {
  if (graphIndex >= graphPoints) graphIndex = 0;
  frameTime += Time::UnscaledDelta();
  // With 5, frames 4, 9, 14 and so on pass, each closing a batch of five.
  if (Time::FrameCount() % updateFrame != updateFrame - 1) return;
  // Five frames that took 0.1 seconds together give a rate of 50.
  if (mat && frameTime > 0) mat->SetFloat(arrayName + std::to_string(graphIndex), updateFrame / frameTime);
  ++graphIndex;
  frameTime = 0;
}
