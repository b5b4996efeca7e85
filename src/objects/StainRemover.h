#pragma once

#include "objects/KeloComponent.h"

class CollisionArea;

/// The part that lets an item rub stains and mud away.
class StainRemover : public KeloComponent {
 public:
  bool Enabled = false;
  Ref<CollisionArea> DetectionArea;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnMove();
};
