#pragma once

#include "engine/Engine.h"

/// Sinks its object with the curve of the globe, as the skewed materials sink what they draw.
class GlobeMapAnchor : public Behaviour {
 public:
  static constexpr float CURVATURE = 0.006f;

 protected:
  void OnFirstFrame() override { startY = transform()->LocalPosition().y; }

 private:
  void Tick() override;

  float startY = 0;
};
