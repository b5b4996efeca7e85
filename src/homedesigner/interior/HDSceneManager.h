#pragma once

#include "engine/Engine.h"

class HDTrashArea;
class Item;

/// Runs an interior of the home designer.
class HDSceneManager : public Behaviour {
 public:
  /// Empty outside an interior.
  static Ref<HDSceneManager> Instance() { return instance_; }

  Ref<HDTrashArea> TrashArea;
  Event<bool> OnEditModeChanged;  ///< After edit mode was switched on or off.

  bool IsEditModeActive() const { return isEditModeActive_; }
  void TrashSmallItem(Ref<Item> item);

 protected:
  void OnCreate() override;

 private:
  /// Shows it going, and drops the characters that it carries back into the room.
  void OnWillTrashItem(Ref<Node> object);

  static inline Ref<HDSceneManager> instance_;
  bool isEditModeActive_ = false;
};
