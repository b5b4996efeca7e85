#pragma once

#include "engine/Engine.h"

class Item;

/// Turns the volume of a speaker item's loop with the position of a sliding part.
class ControlSpeakerVolumeWithMovingObject : public Behaviour {
 public:
  Ref<Node> MovingObject;
  float MovingFromX = 0;  ///< The local x that means silence.
  float MovingToX = 1;    ///< The local x that means full volume.
  float audioMod = 0;     ///< The share of the loop's own volume that it was last given, from 0 to 1.

 protected:
  void OnCreate() override;

 private:
  void LateTick() override;

  Ref<Item> speaker;
  float originalVolume = 1;
};
