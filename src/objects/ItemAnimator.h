#pragma once

#include "objects/ComponentContainer.h"

class Item;

/// Shows an item lying, held or hanging, and switches its containers and touch area to match. It needs a
/// `MeshAnimator` on its node.
class ItemAnimator : public ComponentContainer {
 public:
  /// Also the frames of the animation.
  enum class StateEnum { Default, Held, Hanging };

  StateEnum State = StateEnum::Default;
  bool ContentAllowed = false;  ///< It may change its look while the item holds something.
  bool ContentAllowedWhileHanging = false;
  Ref<MeshAnimationAsset> Animation;

  void OnCreate() override;

  void Animate(StateEnum state);

 private:
  Ref<Item> owner_;
};
