#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class Material;
}

/// Feeds the frame-rate graph's shader: every fifth frame, the mean rate of those frames goes to the next of its
/// 99 points.
class VertGraphUpdater : public Behaviour {
 public:
  int graphPoints = 99;
  int updateFrame = 5;
  std::string arrayName = "_GraphArray";
  Ref<engine::Material> mat;
  int graphIndex = 0;
  float frameTime = 0;  ///< Seconds since the last point.

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
};
