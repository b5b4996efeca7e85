/*
 * Hooks into the attach and detach events of the surface on the same node and turns them into a
 * state for ItemToAffect, from activation until deactivation.
 */
#include "placement/VudizSurfaceExtender.h"

#include "objects/Item.h"
#include "placement/VudizSurface.h"

DESCRIBE_ENUM(VudizSurfaceExtender::BoolEnum, Nope, True, False);
DESCRIBE(VudizSurfaceExtender, Behaviour, ItemToAffect, SetTappable, ParticleOffsetY);

void VudizSurfaceExtender::OnCreate() {
  surface_ = GetComponent<VudizSurface>();
  surface_->ParticleOffsetY = ParticleOffsetY;
}

void VudizSurfaceExtender::OnActivate() {
  surface_->OnAttachPost.Add(this, &VudizSurfaceExtender::OnAttachedObject);
  surface_->OnDetachPost.Add(this, &VudizSurfaceExtender::OnDetachedObject);
}

void VudizSurfaceExtender::OnDeactivate() {
  if (!surface_) return;
  surface_->OnAttachPost.Remove(this, &VudizSurfaceExtender::OnAttachedObject);
  surface_->OnDetachPost.Remove(this, &VudizSurfaceExtender::OnDetachedObject);
}

void VudizSurfaceExtender::Switch(bool attached) {
  if (!ItemToAffect || SetTappable == BoolEnum::Nope) return;
  // With False, an arrival gives true == false, so StateOf(false), and a departure gives false ==
  // false, so StateOf(true).
  ItemToAffect->Tappable.SetState(TappableObject::StateOf(attached == (SetTappable == BoolEnum::True)));
}
