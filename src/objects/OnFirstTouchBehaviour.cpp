/*
 * Reacts once to the first touch of an object, and restores the outcome when the object is loaded
 * already touched. The owner's `Touched` flag is the state that both hooks go by: `OnFirstFrame`
 * either hides the node again or blocks combining, and `OnTouch` undoes the block and sets the
 * flag.
 */
#include "objects/OnFirstTouchBehaviour.h"

#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"

DESCRIBE(OnFirstTouchBehaviour, KeloComponent, Enabled, HideAfterFirstTouch, OnTouchAnimator, TriggerParticles,
         SetCombinableTrue, ignoreDraggableRequirement);

void OnFirstTouchBehaviour::OnCreate(Ref<ComponentContainer> container) {
  owner_ = container.As<PlaysetObject>();
  // Without such an owner the part stays idle, as both later hooks return early.
  if (!owner_) Log::Error("Non-playsetobject sent into constructor of OnFirstTouchBehaviour!");
  KeloComponent::OnCreate(container);
}

void OnFirstTouchBehaviour::OnFirstFrame() {
  if (!Enabled || !owner_) return;
  if (owner_->Touched) {
    Hide();
  } else {
    SetCombinable(false);
  }
}

void OnFirstTouchBehaviour::OnTouch() {
  if (!Enabled || !owner_ || owner_->Touched) return;
  if (TriggerParticles) {
    Instantiate(TriggerParticles, WithZ(XY(MyTransform->Position()), VimoExtensions::FrontmostZ()))->Play();
  }
  SetCombinable(true);
  Hide();
  if (OnTouchAnimator) OnTouchAnimator->Play();
  owner_->Touched = true;
}

void OnFirstTouchBehaviour::Hide() {
  if (!HideAfterFirstTouch) return;
  // Just the renderer goes off; the node and its children stay active.
  if (auto renderer = HideAfterFirstTouch->GetComponent<Renderer>()) renderer->SetEnabled(false);
}

void OnFirstTouchBehaviour::SetCombinable(bool combinable) {
  // With `SetCombinableTrue` off, the item's own combine setting is left as it is.
  if (auto item = owner_.As<Item>(); item && SetCombinableTrue) item->Combine.Enabled = combinable;
}
