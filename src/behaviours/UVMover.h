#pragma once

#include "engine/Engine.h"

namespace engine {
class Renderer;
}

/// Scrolls the texture of its renderer's own material in one direction.
class UVMover : public Behaviour {
 public:
  float Angle = 0;  ///< Degrees: 0 scrolls towards -y, 90 towards +x.
  float Speed = 0;  ///< Texture widths a second.

  static Vec2 DegreeToVector2(float degrees) { return RadianToVector2((degrees - 90) * kDegToRad); }
  static Vec2 RadianToVector2(float radians) { return {std::cos(radians), std::sin(radians)}; }

 protected:
  void OnCreate() override;

 private:
  void Tick() override;

  Vec2 dir_;
  Vec2 progress_;  ///< The texture offset.
  Ref<Renderer> myRenderer_;
};
