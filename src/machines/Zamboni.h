#pragma once

#include "engine/Engine.h"
#include "presentation/sound/PlaySoundLoop.h"

class Item;
class ObjectTrigger;

/// An ice resurfacer: dragged over the ice it scrapes, and the ice's shine and steam follow it.
class Zamboni : public Behaviour {
 public:
  Ref<Node> particleTransform, smokeParticleTransform;
  Ref<ObjectTrigger> objectTrigger;  ///< Touches the ice.
  PlaySoundLoop dragOnIceSound;

  bool IsScraping() const { return playingAudio; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;

 private:
  Ref<Item> item;
  bool playingAudio = false;
  bool hasAudio = false;
};
