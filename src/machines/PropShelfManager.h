#pragma once

#include "objects/ComponentContainer.h"

class EffectObject;
class PropShelfBehaviour;

/// A tall unit of shelves that scroll like a paternoster: the up and the down button move every shelf one slot, and
/// the shelf that leaves at one end comes in at the other.
class PropShelfManager : public ComponentContainer {
 public:
  static constexpr float SCROLL_COOLDOWN_TIME = 0.4f;  ///< Seconds.

  Ref<EffectObject> upButton, downButton;
  float shelfSpacing = 3;                 ///< Local units between slots.
  List<Ref<PropShelfBehaviour>> shelves;  ///< Sorted top first at the first frame.

  void ScrollShelvesUp();
  void ScrollShelvesDown();
  void ScrollShelves(float topShelfSpeedMod, float speedModModPerShelf);
  void UpdateShelfDepthSorting();

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;

 private:
  float scrollCooldown = 0;  ///< Seconds before the next scroll is taken.
};
