#pragma once

#include "engine/Engine.h"

/// Takes its ancestors' mirroring into its own scale, so that its particles are never drawn mirrored.
class ParticleCircleShapeMirrorFixer : public Behaviour {
 public:
  /// The sign of the ancestors' x scales together, its own left out.
  float GetVudizScaleXSign() const;

 protected:
  void OnFirstFrame() override { scaleSign_ = Sign(transform()->LocalScale().x); }

 private:
  void Tick() override;

  float scaleSign_ = 1;
};
