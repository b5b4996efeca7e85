#pragma once

#include "engine/Engine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// A flip-book of sprites at a fixed frame time.
class SpriteAnimation : public Behaviour {
 public:
  List<Ref<Sprite>> frames;            ///< At least one.
  float frameDuration = 0;             ///< Seconds.
  Ref<SpriteRenderer> spriteRenderer;  ///< By default the one on its node.

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;

  float deadline_ = 0;  ///< Game time of the next step.
  int index_ = 0;
  bool started_ = false;
};
