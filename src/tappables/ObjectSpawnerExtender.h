#pragma once

#include "frame/CountedBehaviour.h"

class Container;
class Item;
class NumberAnimationController;
class ShakeBehaviour;
class VudizSurface;

/// The rarer settings of an item's spawner.
class ObjectSpawnerExtender : public CountedBehaviour {
 public:
  Ref<Item> itemExtendee;
  bool OrderedSpawning = false;      ///< Of unique items.
  Ref<Container> AttachToContainer;  ///< Where new items go, unless there is a surface.
  Ref<VudizSurface> AttachToSurface;
  Ref<NumberAnimationController> NumberOfObjectsAnimator;
  List<Ref<ShakeBehaviour>> shakeBehaviours;
  List<Ref<Node>> dummySpawnables;  ///< One is shown for each item that is left.

 protected:
  void OnCreate() override;
};
