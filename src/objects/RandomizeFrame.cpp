/*
 * Draws a random frame only while `StartFrame` is still -1. The record saves and restores that
 * number, so a loaded item keeps its look.
 */
#include "objects/RandomizeFrame.h"

#include "frame/Extensions.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/Persist.h"

DESCRIBE(RandomizeFrame, KeloComponent, Enabled, Animator, StartFrame);
PERSIST(RandomizeFrame::SerializableRandomizeFrame, void, SerializableRandomizeFrame, SavedRandomFrame);

void RandomizeFrame::OnFirstFrame() {
  if (!Enabled) return;
  if (StartFrame == -1) StartFrame = Extensions::GetRandomIndex(Animator->AnimationAsset->frameReferences);
  Animator->Jump(StartFrame);
}
