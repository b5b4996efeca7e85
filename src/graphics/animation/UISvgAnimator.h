#pragma once

#include "graphics/animation/FrameAnimator.h"

class UISvg;

/// Plays frame animations on its node's `UISvg`. Most of its operations are in `FrameAnimator`.
class UISvgAnimator : public NimbEngine::FrameAnimator {
 public:
  float StartDelay = 0;  ///< Seconds that each play waits before it starts counting.

  void PlayAsset(Ref<MeshAnimationAsset> asset) override;
  void Step(float deltaTime) { AdvanceFrames(std::max(GatherTime(deltaTime), 0)); }

 protected:
  void OnCreate() override;
  void Tick() override;

 private:
  void AssignFrame() override;
  void OnStarted() override { AccumulatedTime = -StartDelay; }

  Ref<UISvg> uiSvg;
};
