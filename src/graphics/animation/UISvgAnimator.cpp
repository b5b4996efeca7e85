/*
 * Passes frame playback on to the node's `UISvg`: each assigned frame becomes its drawing through
 * `SetSvgReference`, which also refits the rectangle and marks the geometry for rebuilding.
 */
#include "graphics/animation/UISvgAnimator.h"

#include "graphics/animation/UISvg.h"

DESCRIBE(UISvgAnimator, NimbEngine::FrameAnimator, StartDelay);

void UISvgAnimator::OnCreate() {
  uiSvg = GetComponent<UISvg>();
  TakeDefaultAnimation();
}

void UISvgAnimator::Tick() {
  if (IsPlaying()) Step(Time::Delta());
}

void UISvgAnimator::PlayAsset(Ref<MeshAnimationAsset> asset) {
  StopAtFrame(0);
  FrameAnimator::PlayAsset(asset);
}

void UISvgAnimator::AssignFrame() {
  OnCreate();
  if (uiSvg && IsLoaded()) uiSvg->SetSvgReference(CurrentReference());
}
