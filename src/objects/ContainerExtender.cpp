/*
 * Ties the tappability of two optional items to the attach and detach events of the container's
 * sorter. Activation subscribes a pair of handlers for each item that is set, and deactivation
 * takes them off again.
 */
#include "objects/ContainerExtender.h"

#include "objects/Container.h"
#include "objects/Item.h"

DESCRIBE(ContainerExtender, Behaviour, MoveParticlesTo, stepTabbableToDisableWhenHasContent,
         tappableToDisableWhenHasContent);

void ContainerExtender::OnCreate() {
  thisContainer = GetComponent<Container>();
  // Replaces whatever the container itself had set, and is what ParticlePositionAt goes by.
  thisContainer->MoveParticlesTo = MoveParticlesTo;
}

void ContainerExtender::OnActivate() {
  DepthSort& sorter = thisContainer->DepthSorting;
  // The handlers use their item without a check, so they are added only when it is set.
  if (stepTabbableToDisableWhenHasContent) {
    sorter.OnAttachPost.Add(this, &ContainerExtender::DisableStepTappable);
    sorter.OnDetachPre.Add(this, &ContainerExtender::EnableStepTappable);
  }
  if (tappableToDisableWhenHasContent) {
    sorter.OnAttachPost.Add(this, &ContainerExtender::DisableTappable);
    sorter.OnDetachPre.Add(this, &ContainerExtender::EnableTappable);
  }
}

void ContainerExtender::OnDeactivate() {
  if (!thisContainer) return;
  DepthSort& sorter = thisContainer->DepthSorting;
  // All four are removed, including those that were not added because their item is not set.
  sorter.OnAttachPost.Remove(this, &ContainerExtender::DisableStepTappable);
  sorter.OnDetachPre.Remove(this, &ContainerExtender::EnableStepTappable);
  sorter.OnAttachPost.Remove(this, &ContainerExtender::DisableTappable);
  sorter.OnDetachPre.Remove(this, &ContainerExtender::EnableTappable);
}

void ContainerExtender::DisableStepTappable(Ref<ComponentContainer>) {
  stepTabbableToDisableWhenHasContent->StepTappable.MyEnabled = false;
}

void ContainerExtender::EnableStepTappable(Ref<ComponentContainer>) {
  // Runs before the object is detached, so the container still holds it at this point.
  stepTabbableToDisableWhenHasContent->StepTappable.MyEnabled = true;
}

void ContainerExtender::DisableTappable(Ref<ComponentContainer>) {
  tappableToDisableWhenHasContent->Tappable.MyEnabled = false;
}

void ContainerExtender::EnableTappable(Ref<ComponentContainer>) {
  tappableToDisableWhenHasContent->Tappable.MyEnabled = true;
}
