#pragma once

#include <array>

#include "engine/Engine.h"

namespace engine {
class UiText;
}

/// One line of frame rate and memory, coloured by how smooth the game runs.
class QAScreenText : public Behaviour {
 public:
  static constexpr int kFrames = 30;

  Ref<engine::UiText> fpsCounterText;
  std::array<float, kFrames> frameTimes{};
  int framesAmount = 0, frameIndex = 0;
  Color red = Lerp(Color::White(), Color(1, 0, 0), 0.25f);
  Color yellow = Lerp(Color::White(), Color(1, 0.92f, 0.016f), 0.25f);
  Color green = Lerp(Color::White(), Color(0, 1, 0), 0.25f);

  /// Frames a second, over the frames measured.
  float Rate() const;

 private:
  void Tick() override;
};
