#pragma once

#include "objects/ComponentContainer.h"

class Character;
class FaceAnimator;
class Item;

/// What the spots for hats and masks share. Each has its area on its own node.
class HeadSpot : public ComponentContainer {
 public:
  Ref<::FaceAnimator> FaceAnimator;
  Ref<PlaysetObject> Owner;

  void OnActivate() override;
  void OnDeactivate() override;

  bool IsOwnerAsleep() const { return ownerIsSleeping_; }
  void ForceSetOwnerAsleep(bool asleep) { ownerIsSleeping_ = asleep; }

 protected:
  /// Empty when the owner is something else, such as a pet.
  Ref<Character> Wearer() const;
  /// Runs `place` with the spot upright, so that the item's way in does not depend on how the head is tilted.
  void WhileUpright(const std::function<void()>& place);
  /// Turns the item to `rotation`, and moves it so that `pivot`, or else its origin, is on the spot's.
  static void PlaceAtOnce(Ref<Item> item, float rotation, Ref<Node> pivot);

 private:
  void OnSleep() { ownerIsSleeping_ = true; }
  void OnWakeUp() { ownerIsSleeping_ = false; }

  bool ownerIsSleeping_ = false;
};
