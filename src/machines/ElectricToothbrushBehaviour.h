#pragma once

#include "engine/Engine.h"

class ComponentContainer;
class Item;
class ShakeBehaviour;
class TouchInputParser;
struct VTouch;

/// An electric toothbrush: it buzzes while it is held, by a finger or in a hand.
class ElectricToothbrushBehaviour : public Behaviour {
 public:
  Ref<ShakeBehaviour> shakeBehaviour;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnHold(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);
  void OnAttached(Ref<ComponentContainer> holder);
  void OnDetached(Ref<ComponentContainer> holder);

  Ref<Item> item;
  Ref<TouchInputParser> touch;
};
