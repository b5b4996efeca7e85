#pragma once

#include "engine/Engine.h"

namespace engine {
class Renderer;
}

/// A picture that slides by without end: the texture of its node's renderer, which repeats.
class StartScreenBackground : public Behaviour {
 public:
  Vec2 scrollSpeed;   ///< Of the texture's offset, a second.
  Vec2 scrollOffset;  ///< Where the texture stands now.

  Vec2 ScrollOffset() const { return scrollOffset; }

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;

  Ref<Renderer> ren;
};
