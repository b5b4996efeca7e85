/*
 * Jumps the mesh animation to the frame whose index equals the requested state, then opens or
 * closes the owner's containers and picks its touch area according to the frame reached.
 */
#include "objects/ItemAnimator.h"

#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "placement/VudizSurface.h"

DESCRIBE_ENUM(ItemAnimator::StateEnum, Default, Held, Hanging);
DESCRIBE(ItemAnimator, ComponentContainer, State, ContentAllowed, ContentAllowedWhileHanging, Animation);

void ItemAnimator::OnCreate() {
  ComponentContainer::OnCreate();
  owner_ = GetComponentInParent<Item>();
  owner_->Animator = this;
}

void ItemAnimator::Animate(StateEnum state) {
  auto animator = GetComponent<MeshAnimator>();
  if (Animation) animator->SetAnimation(Animation);
  animator->SetLoop(0);
  animator->Jump(static_cast<int>(state));
  State = static_cast<StateEnum>(animator->CurrentFrame);
  if (!App::IsPlaying()) return;

  if (!ContentAllowedWhileHanging) {
    for (auto surface : GetComponentsInChildren<VudizSurface>(Search::IncludeInactive)) {
      surface->node()->SetActive(state != StateEnum::Hanging);
    }
  }
  // With ContentAllowedWhileHanging off, Default enables the containers and the default touch
  // area, while Held and Hanging disable the containers and select the alternative area. Switching
  // it on moves only Hanging to the open side.
  const bool isOpen = State == StateEnum::Default || (State == StateEnum::Hanging && ContentAllowedWhileHanging);
  owner_->SetContainerEnabled(isOpen);
  if (!owner_->TouchParser) return;
  if (isOpen) {
    owner_->TouchParser->ActivateDefaultTouchArea();
  } else {
    owner_->TouchParser->ActivateAlternativeArea();
  }
}
