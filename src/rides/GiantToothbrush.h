#pragma once

#include "engine/Engine.h"

class CollisionArea;

/// A giant toothbrush for the big mouth: its bristles brush the mouth's teeth.
class GiantToothbrush : public Behaviour {
 public:
  Ref<CollisionArea> brushArea;

 protected:
  void OnActivate() override;
};
