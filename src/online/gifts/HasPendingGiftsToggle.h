#pragma once

#include "frame/CountedBehaviour.h"

/// Shows one set of things while gifts wait to be handed out, and another while none do.
class HasPendingGiftsToggle : public CountedBehaviour {
 public:
  bool hasUnlockableGifts = false;  ///< As last seen.
  List<Ref<Node>> enableWhenGiftsAvailable, enableWhenNoGiftsAvailable;

  void Refresh();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void ManagedTick() override;
};
