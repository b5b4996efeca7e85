#pragma once

#include "characters/HeadSpot.h"

/// Where a character or pet wears a hat.
class HatSpot : public HeadSpot {
 public:
  static inline List<Ref<HatSpot>> AllHatSpots;

  Ref<CollisionArea> HatArea;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  Ref<Item> GetCurrentHat() const { return currentHat_; }
  void SetCurrentHat(Ref<Item> hat);
  // The sorter calls these.
  void AddHat(Ref<ComponentContainer> object);
  void RemoveHat(Ref<ComponentContainer> object);

  void PlaceHat(Ref<ComponentContainer> object);
  static void SetHatPositionAndRotationImmediately(Ref<Item> hat);
  /// Shows the hair again.
  void Reset();

 private:
  void CounterMirror(bool mirrored);

  Ref<Item> currentHat_;
};
