#pragma once

#include "engine/Engine.h"
#include "presentation/sound/IBeatListener.h"

class MusicBeats;
namespace engine {
class AnimationPlayer;
}

/// Plays its clip on every so many beats of the music.
class PlayAnimationOnBeat : public Behaviour, public IBeatListener {
 public:
  Ref<MusicBeats> music;  ///< By default the first in the scene.
  int everyNthBeat = 1;
  int beatOffset = 0;              ///< Which beat of each n.
  Ref<AnimationPlayer> animation;  ///< By default the one on its node.

  void Beat(int beatCount) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};
