#pragma once

#include "objects/KeloComponent.h"

class Dispenser;
class Item;

/// The part by which an item knows the dispenser that it came from.
class DispenseObject : public KeloComponent {
 public:
  struct SerializableDispenseObject {
    bool dispenseNewOnFirstTouch = false;
    bool touchedOnce = false;

    void Save(const DispenseObject& part);
    void Load(DispenseObject& part) const;
  };

  bool DispenseNewOnFirstTouch = true;

  Ref<Dispenser> DispensedFrom;
  bool touchedOnce = false;

  void OnCreate(Ref<ComponentContainer> container) override;
  /// Wakes the item and asks for the next. Call it before the item leaves its parent.
  void OnFirstTouch();
  void OnDestroyed();

  /// While it waits to be taken, an item cannot be tapped or filled.
  void SetWaiting(bool waiting);

 private:
  Ref<Item> owner_;
};
