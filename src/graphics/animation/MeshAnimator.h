#pragma once

#include "graphics/animation/FrameAnimator.h"
#include "graphics/animation/IMeshAnimatorDelegate.h"
#include "graphics/svg/SvgMeshInterface.h"

namespace NimbEngine {

/// Plays frame animations on its node's `SvgMeshInterface`. Most of its operations are in `FrameAnimator`.
class MeshAnimator : public FrameAnimator {
 public:
  bool AutoPlay = false;
  bool startOnRandomFrame = false;      ///< With `AutoPlay`.
  int DefaultFrame = 0;                 ///< Shown on creation.
  Ref<IMeshAnimatorDelegate> Delegate;  ///< By default, the first on the node.

  /// Runs once, and may be called early.
  void OnCreate() override;

  /// Has the frames built ahead. With none, clears what is shown.
  void SetAnimation(Ref<MeshAnimationAsset> animation) override;
  /// Without an animation, clears what is shown.
  void Jump(int frame, float accumulatedTime = 0) override;
  /// Shows a drawing that is not part of the animation, and stops without telling anyone.
  void AssignOverriddenFrame(const SVGMeshResource::Reference& frame);
  void NullifyFrame();
  void Step(float deltaTime) { AdvanceFrames(GatherTime(deltaTime)); }

  Ref<MeshRenderer> GetMeshRenderer();
  void SetColor(Color color);
  void SetAlternateColor(Color color, SvgMeshInterface::UserType userType, bool cacheColor);

  void AssignFrame() override;

 protected:
  void OnFirstFrame() override;
  void Tick() override { Step(Time::Delta()); }

 private:
  void OnStarted() override;
  void OnStopped() override;
  void OnFrameAdvanced() override;
  Ref<SvgMeshInterface> Interface();

  Ref<SvgMeshInterface> svgMeshInterface;
  Ref<MeshRenderer> meshRenderer;
  bool awakened = false;
};

}  // namespace NimbEngine
