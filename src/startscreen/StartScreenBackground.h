#pragma once

#include "engine/Engine.h"

namespace engine {
class MeshRenderer;
}

/// A picture that slides by without end.
class StartScreenBackground : public Behaviour {
 public:
  Vec2 scrollSpeed;  ///< Of the texture's offset, a second.

  Vec2 ScrollOffset() const { return scrollOffset; }

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;

  Vec2 scrollOffset;
  Ref<MeshRenderer> ren;
};
