#pragma once

#include "engine/Engine.h"

class EffectObject;

/// Welcomes the player back from the character creator: the camera stands at a set place and a few props switch
/// on, with their effects, a moment after the location appears.
class OnExitCharacterCreatorBehaviour : public Behaviour {
 public:
  float delay = 0;  ///< Seconds.
  float cameraPosX = 0;
  List<Ref<EffectObject>> tappablesToTurnOn;

  static bool ShouldDoStuff();
  void PrepareDoStuff();
  void DoStuff();

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  bool hasDoneStuff = true;
  float timeToDoStuff = 0;  ///< Game time.
};
