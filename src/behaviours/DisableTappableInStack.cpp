/*
 * Finds a plain TappableObject among the parts of one object and ties its MyEnabled flag to the
 * contents of a container. OnActivate finds the switch and subscribes to the container, and
 * OnFirstFrame relies on that result. From then on the content events lock and unlock the switch.
 */
#include "behaviours/DisableTappableInStack.h"

#include "objects/Container.h"
#include "objects/Item.h"
#include "puzzles/Pet.h"

DESCRIBE(DisableTappableInStack, Behaviour, ccWithTappable, container, turnOffTappableOnStart);

// A kind derived from the plain switch does not count.
void DisableTappableInStack::OnActivate() {
  tappable_ = nullptr;
  for (Ref<KeloComponent> part : ccWithTappable->MyComponents) {
    const KeloComponent* component = part.Get();
    if (component && typeid(*component) == typeid(TappableObject)) {
      tappable_ = part.As<TappableObject>();
      break;
    }
  }
  // Not fatal: the later methods check for a missing switch and then do nothing.
  if (!tappable_) Log::Error("No TappableObject found");
  if (!container) {
    Log::Error("No Container assigned");
    return;
  }
  container->OnAddContent.Add(this, &DisableTappableInStack::ContentAdded);
  container->OnRemoveContent.Add(this, &DisableTappableInStack::ContentRemoved);
}

void DisableTappableInStack::OnDeactivate() {
  if (!container) return;
  container->OnAddContent.Remove(this, &DisableTappableInStack::ContentAdded);
  container->OnRemoveContent.Remove(this, &DisableTappableInStack::ContentRemoved);
}

void DisableTappableInStack::OnFirstFrame() {
  if (!turnOffTappableOnStart || !tappable_ || !container) return;
  // The container may lie on what the switch hides while on: something found there opens it all the same.
  const Ref<Node> inside = container->transform();
  // Inactive children are searched too, since what lies inside may be hidden at this moment.
  if (inside->GetComponentInChildren<Item>(Search::IncludeInactive) ||
      inside->GetComponentInChildren<Pet>(Search::IncludeInactive)) {
    tappable_->TurnOff(/*silently=*/true);
  }
}

void DisableTappableInStack::ContentAdded(Ref<ComponentContainer> /*content*/) {
  if (tappable_) tappable_->MyEnabled = false;
}

void DisableTappableInStack::ContentRemoved(Ref<ComponentContainer> /*content*/) {
  // Unlocks only when the last content has gone: with two things inside, taking one out leaves the
  // switch locked.
  if (tappable_ && !container->HasContent) tappable_->MyEnabled = true;
}
