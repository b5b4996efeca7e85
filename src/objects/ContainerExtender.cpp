#include "objects/ContainerExtender.h"

#include "objects/Container.h"
#include "objects/Item.h"

DESCRIBE(ContainerExtender, Behaviour, MoveParticlesTo, stepTabbableToDisableWhenHasContent,
         tappableToDisableWhenHasContent);

void ContainerExtender::OnCreate() {
  container_ = GetComponent<Container>();
  container_->MoveParticlesTo = MoveParticlesTo;
}

void ContainerExtender::OnActivate() {
  container_->DepthSorting.OnAttachPost.Add(this, &ContainerExtender::DisableTappables);
  container_->DepthSorting.OnDetachPre.Add(this, &ContainerExtender::EnableTappables);
}

void ContainerExtender::OnDeactivate() {
  if (!container_) return;
  container_->DepthSorting.OnAttachPost.Remove(this, &ContainerExtender::DisableTappables);
  container_->DepthSorting.OnDetachPre.Remove(this, &ContainerExtender::EnableTappables);
}

void ContainerExtender::DisableTappables(Ref<ComponentContainer>) { SetTappablesEnabled(false); }

void ContainerExtender::EnableTappables(Ref<ComponentContainer>) { SetTappablesEnabled(true); }

void ContainerExtender::SetTappablesEnabled(bool enabled) {
  if (stepTabbableToDisableWhenHasContent) stepTabbableToDisableWhenHasContent->StepTappable.MyEnabled = enabled;
  if (tappableToDisableWhenHasContent) tappableToDisableWhenHasContent->Tappable.MyEnabled = enabled;
}
