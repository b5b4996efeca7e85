/*
 * Turns the attach and detach events of one container or surface into a state for the linked
 * props. Activation subscribes and deactivation unsubscribes, both finding the source through
 * Listened, so the two references must not change in between. The props keep their state until the
 * first event arrives.
 */
#include "behaviours/ToggleOnAttach.h"

#include "objects/Container.h"
#include "objects/Item.h"
#include "placement/VudizSurface.h"
#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"

DESCRIBE(ToggleOnAttach, Behaviour, container, surface, effectObjectToToggle, sceneObjectToToggle, itemToToggle,
         stateOnAttach);

Ref<ComponentContainer> ToggleOnAttach::Listened() const {
  if (container) return container;
  return surface;
}

void ToggleOnAttach::OnActivate() {
  if (Ref<ComponentContainer> listened = Listened()) {
    listened->DepthSorting.OnAttachPost.Add(this, &ToggleOnAttach::OnAttached);
    listened->DepthSorting.OnDetachPost.Add(this, &ToggleOnAttach::OnDetached);
  }
}

void ToggleOnAttach::OnDeactivate() {
  if (Ref<ComponentContainer> listened = Listened()) {
    listened->DepthSorting.OnAttachPost.Remove(this, &ToggleOnAttach::OnAttached);
    listened->DepthSorting.OnDetachPost.Remove(this, &ToggleOnAttach::OnDetached);
  }
}

void ToggleOnAttach::OnAttached(Ref<ComponentContainer> /*thing*/) { SetAll(stateOnAttach); }

void ToggleOnAttach::OnDetached(Ref<ComponentContainer> /*thing*/) {
  // Any single detach switches the props back, even if other things are still attached. A
  // stateOnAttach other than On gives On here.
  SetAll(stateOnAttach == TappableObject::StateEnum::On ? TappableObject::StateEnum::Off
                                                        : TappableObject::StateEnum::On);
}

void ToggleOnAttach::SetAll(TappableObject::StateEnum state) {
  // Unset props become null entries, which the loop skips along with switches that are not
  // enabled.
  for (TappableObject* tappable : {effectObjectToToggle ? &effectObjectToToggle->Tappable : nullptr,
                                   sceneObjectToToggle ? &sceneObjectToToggle->Tappable : nullptr,
                                   itemToToggle ? &itemToToggle->Tappable : nullptr}) {
    if (tappable && tappable->Enabled) tappable->SetState(state);
  }
}
