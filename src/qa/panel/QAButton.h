#pragma once

#include "engine/Engine.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

/// The parts of a generated button of the QA panel.
class QAButton : public Behaviour {
 public:
  Ref<engine::UiButton> Button;
  Ref<engine::UiText> Text;
  Ref<engine::UiImage> Background;
};
