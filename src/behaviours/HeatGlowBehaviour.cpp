/*
 * Fades a list of meshes in and out with an item's switch, and makes those that swell pulse in
 * size while lit. At creation it gives a night glow to each mesh that no other glow covers. The
 * first frame takes the item's state as the starting point; after that each tick compares the
 * switch with the remembered state, restarts the fade on a change, and writes alpha and scale to
 * the meshes. Without an item nothing fades, but the night glow is still added.
 */
#include "behaviours/HeatGlowBehaviour.h"

#include "behaviours/GlowInTheDark.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Item.h"

DESCRIBE(HeatGlowBehaviour::GlowObject, void, SVGMeshInterface, ShouldChangeScale);
DESCRIBE(HeatGlowBehaviour, Behaviour, tappable, glows, alphaSpeed, scaleSpeed, minMaxScale);

namespace {

/// Whether a glow in the dark already keeps this mesh lit at night.
bool GlowsAlready(Ref<SvgMeshInterface> mesh) {
  // A glow on the mesh's own node counts whatever its flag; one on an ancestor counts only if it
  // covers its children.
  if (mesh->GetComponent<GlowInTheDark>()) return true;
  for (Ref<Node> parent = mesh->transform()->Parent(); parent; parent = parent->Parent()) {
    if (auto glow = parent->GetComponent<GlowInTheDark>(); glow && glow->applyToAllChildSVGs) return true;
  }
  return false;
}

float TargetFor(TappableObject::StateEnum state) { return state == TappableObject::StateEnum::On ? 1.f : 0.f; }

}  // namespace

void HeatGlowBehaviour::OnCreate() {
  for (const GlowObject& glow : glows) {
    if (glow.SVGMeshInterface && !GlowsAlready(glow.SVGMeshInterface)) {
      glow.SVGMeshInterface->node()->AddComponent<GlowInTheDark>();
    }
  }
}

void HeatGlowBehaviour::OnFirstFrame() {
  if (!tappable) return;
  state_ = tappable->Tappable.State;
  // An item that starts switched on glows up from dark, as if it had just been switched on.
  currentAlpha_ = startAlpha_ = 0;
  targetAlpha_ = TargetFor(state_);
  changedAt_ = Time::Now();
}

void HeatGlowBehaviour::Tick() {
  if (!tappable) return;
  const float now = Time::Now();
  if (tappable->Tappable.State != state_) {
    state_ = tappable->Tappable.State;
    changedAt_ = now;
    // Starting from the present alpha avoids a jump when the switch flips mid-fade.
    startAlpha_ = currentAlpha_;
    targetAlpha_ = TargetFor(state_);
  }
  // A fade lasts 1 / alphaSpeed seconds whatever the distance: at speed 2, from 0.4 down to 0
  // takes half a second.
  currentAlpha_ = Lerp(startAlpha_, targetAlpha_, std::clamp((now - changedAt_) * alphaSpeed, 0.f, 1.f));
  // Weighted by alpha, so the size settles at the minimum as the glow dies. With a range of 1 to
  // 1.2 and alpha 0.5, the peak is 1.1.
  const float pulse = std::abs(std::sin(now * scaleSpeed)) * currentAlpha_;
  const float scale = Lerp(minMaxScale.GetMin(), minMaxScale.GetMax(), pulse);
  for (const GlowObject& glow : glows) {
    if (!glow.SVGMeshInterface) continue;
    glow.SVGMeshInterface->SetAlpha(currentAlpha_);
    if (!glow.ShouldChangeScale) continue;
    const Ref<Node> node = glow.SVGMeshInterface->transform();
    const Vec3 was = node->LocalScale();
    node->SetLocalScale({scale, scale, was.z});
  }
}
