#pragma once

#include "objects/ComponentContainer.h"

class CollisionArea;
class FollowLimb;
class Item;
class PlaysetObject;

/// Holds one item, or a baby. It poses whatever is attached to its sorter; `AttachableComponent` decides what may
/// be. A character's hand hangs two levels below its arm.
class Hand : public ComponentContainer {
 public:
  enum class Orientation { Right, Left };
  using HandEvent = Event<Ref<PlaysetObject>, Ref<Hand>>;

  static inline List<Ref<Hand>> AllHands;

  Orientation HandOrientation = Orientation::Right;
  Ref<CollisionArea> HandArea;
  Ref<ComponentContainer> Owner;

  Ref<PlaysetObject> CurrentObject;
  bool Sleeping = false;  ///< It takes nothing.
  bool IsCharactersHand = false;
  bool IsBabysHand = false;
  HandEvent OnRecieveObject, OnRemoveObject;

  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

  bool HoldingSomething() const { return static_cast<bool>(CurrentObject); }
  /// Anything below it counts, even before the hand has been told of it.
  bool IsVacant() const { return transform()->ChildCount() == 0; }
  /// Empty unless the hand is a character's.
  Ref<FollowLimb> GetFollowLimb() const;

  // The sorter calls these.
  void TakeItem(Ref<ComponentContainer> objectToBeHeld);
  void PreRemove(Ref<ComponentContainer> itemGonnaBeRemoved);
  void RemoveItem(Ref<ComponentContainer> itemPreviouslyHeld);

  /// Moves and turns the object into its pose in this hand.
  void PlaceObject(Ref<PlaysetObject> object);
  static void SetMirroringForHeldObject(Ref<Item> item, Orientation side);
  /// The owner is being dragged.
  void OnMove();
  void SetForceItemToSortBack(bool forceItemToSortBack);

 private:
  void ReadOwnerKind();
  Ref<Node> Arm() const { return transform()->Parent()->Parent(); }
  void AnnounceChange() const;
  void HoldItem(Ref<Item> item);
  void PlaceItem(Ref<Item> item);
  Ref<Node> StackPivot(Ref<Item> item, Ref<Node> pivot);

  Ref<Node> tmpStackTransform_;
};
