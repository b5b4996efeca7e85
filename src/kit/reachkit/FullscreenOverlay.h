#pragma once

#include "engine/Engine.h"

namespace Kelo::ReachKit {

/// Covers the screen with one colour, in the immediate-mode pass.
class FullscreenOverlay : public Behaviour {
 public:
  int GUIDepth = 0;
  engine::Color Color = engine::Color::White();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnDrawGui();
};

}  // namespace Kelo::ReachKit
