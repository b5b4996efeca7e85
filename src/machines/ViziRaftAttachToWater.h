#pragma once

#include "engine/Engine.h"

class CollisionArea;
class ComponentContainer;
class Container;
class Item;
class TouchInputParser;
class VudizSurface;

/// Turns a raft between its floating look and its beached one as it goes into the water and out; a raft that carries
/// someone stays afloat until they get off.
class ViziRaftAttachToWater : public Behaviour {
 public:
  Ref<Node> inWaterObject, onLandObject;
  Ref<CollisionArea> defaultVudizCollisionArea, alternateVudizCollisionArea;

  Ref<CollisionArea> GetAltVudizCollisionArea() const { return alternateVudizCollisionArea; }
  bool HasContent() const;
  void AttachedToWater();
  void DetachedFromWater();
  void DetachedThing(Ref<ComponentContainer> thing);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Show(bool inWater) const;
  Routine SettleAfterAFrame();

  Ref<Item> item;
  Ref<TouchInputParser> touchParser;
  Ref<Container> childContainer;
  List<Ref<VudizSurface>> childSurfaces;
};
