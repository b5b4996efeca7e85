#pragma once

#include "homedesigner/interior/HDSceneFurnishingContext.h"

class HDTrashArea;
class Item;

/// Runs an interior of the home designer: the switch between playing in the house and furnishing it, which every
/// part of the interior may refuse, and the registry of what furniture must keep out of.
class HDSceneManager : public Behaviour {
 public:
  /// Empty outside an interior.
  static Ref<HDSceneManager> Instance() { return instance_; }

  Ref<Node> FloorCarpetsParent;
  float SceneTopY = 7;                      ///< The room's top, in vudiz units.
  float SceneWallsFloorSeparationY = 2.5f;  ///< Where the back wall meets the floor.
  float SceneBottomY = -7.68f;

  Ref<HDTrashArea> TrashArea;
  Query<bool, bool> OnEditModeChanging;  ///< Asked before a switch, in order; the first false refuses it.
  Event<bool> OnEditModeChanged;         ///< After edit mode was switched on or off.
  Event<bool> OnEditModeChangeBlocked;   ///< With the mode that was refused.

  bool IsEditModeActive() const { return isEditModeActive_; }
  HDSceneFurnishingContext& FurnishingContext() { return furnishingContext_; }
  void SetEditMode(bool goingActive);
  void TrashSmallItem(Ref<Item> item);

 protected:
  void OnCreate() override;

 private:
  bool RequestEditModeChangePermission(bool goingActive) const;
  /// Shows it going, and drops the characters that it carries back into the room.
  void OnWillTrashItem(Ref<Node> object);

  static inline Ref<HDSceneManager> instance_;
  bool isEditModeActive_ = false;
  HDSceneFurnishingContext furnishingContext_;
};
