#pragma once

#include "placement/CollisionArea.h"
#include "tappables/Dispenser.h"

namespace engine {
class ParticleSystem;
}

/// A dispenser in the shape of a pile, which sinks as it is used up. A touch anywhere in the area on its node takes
/// the waiting item.
class AreaDispenser : public Dispenser {
 public:
  int maxObjects = 4;  ///< The count at which the pile is highest.
  Ref<Node> pileTransform;
  Vec3 startPosition;                       ///< Of the pile, local. Its z is kept.
  Vec3 maxOffset;                           ///< How far it sinks.
  Ref<ParticleSystem> particlesOnDispense;  ///< A template, for when nothing comes.
  Ref<Node> dispenseTransform;              ///< Where a restored item waits.

  void OnFirstFrame() override;
  Ref<Item> Dispense(bool silently = false) override;

 private:
  void Tick() override;
  void MovePile();
  void BlendIntoPile(Ref<Item> item);
  void RestoreWaitingItem();

  Bounds dragAreaBounds_;
  Ref<Item> waitingItem_;
  Rectangle ownTouchBox_;  ///< Of the waiting item.
  bool wasCombinable_ = false;
  int countLastFrame_ = 0;
  bool isLastItem_ = false;
};
