#pragma once

#include "engine/Engine.h"
#include "presentation/sound/IBeatListener.h"

class MusicBeats;
namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// Shows the next picture of a flip-book on every so many beats of the map's music.
class SpriteAnimationOnBeat : public Behaviour, public IBeatListener {
 public:
  List<Ref<Sprite>> frames;  ///< At least one.
  Ref<MusicBeats> mapMusic;  ///< Without it, it stays still.
  int everyNthBeat = 1;
  Ref<SpriteRenderer> spriteRenderer;  ///< By default the one on its node.

  void Beat(int beatCount) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  int index_ = 0;
};
