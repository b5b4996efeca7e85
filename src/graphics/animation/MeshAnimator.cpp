/*
 * Shows the frames that `FrameAnimator` counts, by setting their drawings on the node's mesh
 * interface, and tells an optional delegate of plays, stops and frames. The methods that show or
 * clear a frame run `OnCreate` first, so they work even before the engine has created the
 * behaviour. The interface and renderer are looked up at first need and kept.
 */
#include "graphics/animation/MeshAnimator.h"

#include "engine/render/MeshRenderer.h"
#include "frame/Extensions.h"

namespace NimbEngine {

DESCRIBE(MeshAnimator, FrameAnimator, AutoPlay, startOnRandomFrame, DefaultFrame, Delegate);
DESCRIBE(MeshAnimatorDelegate, Behaviour);

void MeshAnimator::OnCreate() {
  // The flag is set before the work, so the `Jump` below, which calls back here, returns at once
  // instead of recursing.
  if (std::exchange(awakened, true)) return;
  if (!Delegate) Delegate = GetComponent<IMeshAnimatorDelegate>();
  TakeDefaultAnimation();
  if (Animation()) Jump(DefaultFrame);
}

void MeshAnimator::OnFirstFrame() {
  if (!AutoPlay) return;
  // Without repeats, a random start at frame 7 of 10 shows only 7, 8 and 9.
  PlayFromFrame(startOnRandomFrame && AnimationAsset ? Extensions::GetRandomIndex(AnimationAsset->frameReferences) : 0);
}

void MeshAnimator::SetAnimation(Ref<MeshAnimationAsset> animation) {
  FrameAnimator::SetAnimation(animation);
  if (!animation) {
    if (GetMeshRenderer()) meshRenderer->SharedMesh = nullptr;
    if (Interface()) svgMeshInterface->ResetMesh();
    return;
  }
  const Ref<SvgMeshInterface> svg = Interface();
  for (const auto& frame : animation->frameReferences) {
    if (!svg || !frame.IsValid()) continue;
    // The ID takes in the interface's tolerance, material override and masking as they are now, so
    // set these before the animation.
    SVGMeshResource::Instance().SubmitMeshCacheRequest(
        {frame.ToResourceID(svg->ToleranceLevel, svg->MaterialOverride, svg->isMasked)});
  }
}

void MeshAnimator::Jump(int frame, float accumulatedTime) {
  // Creation jumps to the default frame, so it must not come after this jump.
  OnCreate();
  if (Animation()) {
    FrameAnimator::Jump(frame, accumulatedTime);
  } else {
    NullifyFrame();
  }
}

void MeshAnimator::AssignFrame() {
  OnCreate();
  if (!Interface()) return;
  if (IsLoaded()) {
    svgMeshInterface->SetMesh(CurrentReference());
  } else {
    // With no frames to show, only the colours of the present drawing are refreshed.
    svgMeshInterface->UpdateColors();
  }
}

void MeshAnimator::AssignOverriddenFrame(const SVGMeshResource::Reference& frame) {
  OnCreate();
  Interface()->SetMesh(frame, true);
  _isPlaying = false;
}

void MeshAnimator::NullifyFrame() {
  OnCreate();
  // Empties the renderer alone, whereas `SetAnimation` with null resets the interface too.
  if (GetMeshRenderer()) meshRenderer->SharedMesh = nullptr;
}

Ref<MeshRenderer> MeshAnimator::GetMeshRenderer() {
  // A failed search is not remembered, so a renderer added later is still found.
  if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
  return meshRenderer;
}

Ref<SvgMeshInterface> MeshAnimator::Interface() {
  if (!svgMeshInterface) svgMeshInterface = GetComponent<SvgMeshInterface>();
  return svgMeshInterface;
}

void MeshAnimator::SetColor(Color color) { Interface()->SetColor(color); }

void MeshAnimator::SetAlternateColor(Color color, SvgMeshInterface::UserType userType, bool cacheColor) {
  Interface()->SetAlternateColor(color, userType, cacheColor);
}

void MeshAnimator::OnStarted() {
  if (Delegate) Delegate->OnMeshAnimatorPlay(this);
  // The starting frame is up without a step, so it is reported here, after the play itself.
  OnFrameAdvanced();
}

void MeshAnimator::OnStopped() {
  if (Delegate) Delegate->OnMeshAnimatorStop(this);
}

void MeshAnimator::OnFrameAdvanced() {
  if (Delegate) Delegate->OnMeshAnimatorFrame(this);
}

}  // namespace NimbEngine
