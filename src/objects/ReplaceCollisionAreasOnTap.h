#pragma once

#include "engine/Engine.h"

class CollisionArea;
class Container;
class Item;
class PlaysetObject;

/// Gives the item on its node other areas and angles while it is switched on, like an umbrella that opens.
class ReplaceCollisionAreasOnTap : public Behaviour {
 public:
  // Each applies while the item is on, if it is set.
  std::optional<float> OnGroundRotationNew, OnShelfRotationNew, touchRotationNew, containerRotationNew,
      stackRotationNew;
  Ref<CollisionArea> TouchAreaNew, VudizCollisionAreaNew, ContainerDetectionAreaNew;

  /// The item's own.
  Ref<CollisionArea> TouchAreaDefault, VudizCollisionAreaDefault, ContainerDetectionAreaDefault;

  Bounds GetNewVudizCollisionBounds() const;
  Bounds GetDefaultVudizCollisionBounds() const;

  static void SwitchTouchArea(Ref<PlaysetObject> object, Ref<CollisionArea> area);
  /// An object that stands free keeps its footing.
  static void SwitchVudizCollisionArea(Ref<PlaysetObject> object, Ref<CollisionArea> newArea,
                                       Ref<CollisionArea> oldArea);
  static void SwitchContainerDetectionArea(Ref<PlaysetObject> object, Ref<CollisionArea> area);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  struct Rotations {
    float ground = 0, shelf = 0, touch = 0, container = 0, stack = 0;
  };

  void OnTurnedOn(bool silently, bool remotely);
  void OnTurnedOff(bool silently, bool remotely);
  void TurnOnOrOff(bool on, bool silently);
  void OnPutInContainer(Ref<Container> container);
  void OnTakenFromContainer(Ref<Container> container);

  Ref<Item> item_;
  Rotations defaults_;
};
