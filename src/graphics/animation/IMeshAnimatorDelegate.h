#pragma once

#include "engine/Engine.h"

namespace NimbEngine {

class MeshAnimator;

/// Is told what a `MeshAnimator` does.
class IMeshAnimatorDelegate {
 public:
  virtual void OnMeshAnimatorFrame(Ref<MeshAnimator> animator) = 0;
  virtual void OnMeshAnimatorPlay(Ref<MeshAnimator> animator) = 0;
  virtual void OnMeshAnimatorStop(Ref<MeshAnimator> animator) = 0;

 protected:
  ~IMeshAnimatorDelegate() = default;
};

/// A base for delegates that want only some of the calls.
class MeshAnimatorDelegate : public Behaviour, public IMeshAnimatorDelegate {
 public:
  void OnMeshAnimatorFrame(Ref<MeshAnimator>) override {}
  void OnMeshAnimatorPlay(Ref<MeshAnimator>) override {}
  void OnMeshAnimatorStop(Ref<MeshAnimator>) override {}
};

}  // namespace NimbEngine
