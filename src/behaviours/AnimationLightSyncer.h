#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class LightSource;

/// Blends its owner's light through a list of colours as an animation runs from its first frame to its last.
class AnimationLightSyncer : public Behaviour {
 public:
  Ref<MeshAnimator> animator;
  List<Color32> colors;  ///< At least two, spread evenly over the play.

 protected:
  void OnCreate() override;

 private:
  void Tick() override;

  LightSource* ownerLight_ = nullptr;
  List<float> colorPositionsAlongAnimation_;
  bool updateRasterLight_ = false;
};
