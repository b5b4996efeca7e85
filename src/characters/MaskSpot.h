#pragma once

#include "characters/HeadSpot.h"
#include "objects/AttachableComponent.h"

/// Where a character wears masks and glasses, several at once; or an animal its one bridle.
class MaskSpot : public HeadSpot {
 public:
  static constexpr float HAT_SPOT_RAISE_VALUE = 1.2f;
  static inline List<Ref<MaskSpot>> AllMaskSpots;

  Ref<Node> HatSpotToRaise;  ///< Lifted while a mask covers the hair.

  Ref<CollisionArea> MaskArea;
  bool onlyAcceptsBridles = false;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  Ref<Item> GetCurrentMask() const { return currentMask_; }
  void SetCurrentMask(Ref<Item> mask);
  // The sorter calls these.
  void AddMask(Ref<ComponentContainer> object);
  void RemoveMask(Ref<ComponentContainer> object);

  void PlaceMask(Ref<ComponentContainer> object);
  static void SetMaskPositionAndRotationImmediate(Ref<Item> mask);
  AttachableComponent::ThingsToShow GetThingsToShowFromCounters() const;
  /// Shows the hair and ears again, and lowers the hat.
  void Reset();
  void UpdateHatSpotToRaiseOriginalPosition();

 private:
  void SwapBridle(Ref<Item> bridle);
  void Count(const Item& mask, int step);
  void ShowHairAndEars() const;
  Routine ReactNextFrame(Ref<PlaysetObject> mask);
  void ReactDelayed(Ref<PlaysetObject> mask);

  Ref<Item> currentMask_;
  float hatspotOriginalY_ = 0;
  int hidesHairCounter_ = 0, hidesEarsCounter_ = 0;
};
