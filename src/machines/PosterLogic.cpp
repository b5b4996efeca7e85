/*
 * Makes a poster's switch and its hanging exclude each other: turning the switch on clears
 * Hangable, turning it off sets it, and attaching to a Hook disables the switch until the poster
 * is detached. The handlers are joined in OnActivate and taken off in OnDeactivate, and the first
 * frame hangs a poster that was placed under a hook.
 */
#include "machines/PosterLogic.h"

#include "objects/Hook.h"
#include "objects/Item.h"

DESCRIBE(PosterLogic, Behaviour, item);

void PosterLogic::OnActivate() {
  if (!item) return;
  // Kept because AttachToSomething clears MyEnabled later; OnDeactivate must remove exactly the
  // handlers added here, even while the poster hangs.
  followsSwitch = item->Tappable.MyEnabled;
  if (followsSwitch) {
    item->Tappable.OnTurnedOn.Add(this, &PosterLogic::DeActivatePoster);
    item->Tappable.OnTurnedOff.Add(this, &PosterLogic::ActivatePoster);
  }
  item->OnAttachedTo.Add(this, &PosterLogic::AttachToSomething);
  item->OnDetachedTo.Add(this, &PosterLogic::DetachFromSomething);
}

void PosterLogic::OnDeactivate() {
  if (!item) return;
  if (followsSwitch) {
    item->Tappable.OnTurnedOn.Remove(this, &PosterLogic::DeActivatePoster);
    item->Tappable.OnTurnedOff.Remove(this, &PosterLogic::ActivatePoster);
  }
  item->OnAttachedTo.Remove(this, &PosterLogic::AttachToSomething);
  item->OnDetachedTo.Remove(this, &PosterLogic::DetachFromSomething);
}

void PosterLogic::OnFirstFrame() {
  if (!item) return;
  if (const Ref<Hook> hook = item->GetComponentInParent<Hook>(); hook && hook->node() != item->node()) {
    item->Tappable.TurnOff(/*silently=*/true);
    hook->TryAttachPin(item);
  }
  item->Attachable.Hangable = !item->Tappable.IsOn();
}

void PosterLogic::ActivatePoster(bool /*silently*/, bool /*remotely*/) { item->Attachable.Hangable = true; }

void PosterLogic::DeActivatePoster(bool /*silently*/, bool /*remotely*/) { item->Attachable.Hangable = false; }

void PosterLogic::AttachToSomething(Ref<ComponentContainer> cc) {
  if (cc.Is<Hook>()) item->Tappable.MyEnabled = false;
}

void PosterLogic::DetachFromSomething(Ref<ComponentContainer> cc) {
  if (cc.Is<Hook>()) item->Tappable.MyEnabled = true;
}
