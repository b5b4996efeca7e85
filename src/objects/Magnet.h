#pragma once

#include "objects/ComponentContainer.h"

class CollisionArea;
class Item;

/// Pulls one magnetic item on to its origin.
class Magnet : public ComponentContainer {
 public:
  static inline List<Ref<Magnet>> AllMagnets;

  Ref<CollisionArea> MagnetArea;
  bool ForceRotation = false;
  float ForcedRotation = 0;  ///< Degrees, in place of the item's own.

  void OnActivate() override;
  void OnDeactivate() override;

  bool IsVacant() const { return !attached_; }
  void Magnetize(Ref<Item> item);

 private:
  void AttachObject(Ref<ComponentContainer> object);
  void DetachObject(Ref<ComponentContainer> object);

  Ref<Item> attached_;
};
