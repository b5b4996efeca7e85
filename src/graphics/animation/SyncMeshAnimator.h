#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

/// Has its node's animator show the same frame as another.
class SyncMeshAnimator : public Behaviour {
 public:
  Ref<MeshAnimator> AnimatorToSyncWith;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnSwitchFrame(int frame);

  Ref<MeshAnimator> thisAnimator;
};
