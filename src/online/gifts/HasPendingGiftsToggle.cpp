#include "online/gifts/HasPendingGiftsToggle.h"

#include "frame/BehaviourUpdater.h"
#include "online/services/GiftServiceManager.h"

DESCRIBE(HasPendingGiftsToggle, CountedBehaviour, enableWhenGiftsAvailable, enableWhenNoGiftsAvailable);

void HasPendingGiftsToggle::OnActivate() {
  GiftServiceManager::I();  // It starts asking for gifts.
  BehaviourUpdater::TickBehaviours.Add(this);
  Refresh();
}

void HasPendingGiftsToggle::OnDeactivate() { BehaviourUpdater::TickBehaviours.Remove(this); }

void HasPendingGiftsToggle::ManagedTick() {
  if (GiftServiceManager::HasUnlockableGifts() != hasUnlockableGifts) Refresh();
}

void HasPendingGiftsToggle::Refresh() {
  hasUnlockableGifts = GiftServiceManager::HasUnlockableGifts();
  for (const Ref<Node>& node : enableWhenGiftsAvailable)
    if (node) node->SetActive(hasUnlockableGifts);
  for (const Ref<Node>& node : enableWhenNoGiftsAvailable)
    if (node) node->SetActive(!hasUnlockableGifts);
}
