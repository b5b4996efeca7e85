#pragma once

#include "engine/Engine.h"
#include "presentation/sound/IBeatListener.h"

class MusicBeats;

/// Flips a node on and off on every so many beats of the music.
class ToggleOnBeat : public Behaviour, public IBeatListener {
 public:
  Ref<MusicBeats> music;  ///< By default the first in the scene.
  int everyNthBeat = 1;
  int beatOffset = 0;  ///< Which beat of each n.
  Ref<Node> toggleObject;

  void Beat(int beatCount) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};
