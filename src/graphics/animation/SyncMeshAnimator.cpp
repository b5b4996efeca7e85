/*
 * While active, follows the frame event of another animator and jumps its own to the same number.
 */
#include "graphics/animation/SyncMeshAnimator.h"

#include "graphics/animation/MeshAnimator.h"

DESCRIBE(SyncMeshAnimator, Behaviour, AnimatorToSyncWith);

void SyncMeshAnimator::OnCreate() { thisAnimator = GetComponent<MeshAnimator>(); }

void SyncMeshAnimator::OnActivate() { AnimatorToSyncWith->OnSwitchFrame.Add(this, &SyncMeshAnimator::OnSwitchFrame); }

void SyncMeshAnimator::OnDeactivate() {
  if (AnimatorToSyncWith) AnimatorToSyncWith->OnSwitchFrame.Remove(this, &SyncMeshAnimator::OnSwitchFrame);
}

// `Jump` raises this animator's own event too, so two animators must not follow each other.
void SyncMeshAnimator::OnSwitchFrame(int frame) { thisAnimator->Jump(frame); }
