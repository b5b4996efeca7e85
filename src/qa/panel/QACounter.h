#pragma once

#include "engine/Engine.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

/// The parts of a generated counter of the QA panel: a label between a down and an up button.
class QACounter : public Behaviour {
 public:
  Ref<engine::UiButton> UpButton;
  Ref<engine::UiButton> DownButton;
  Ref<engine::UiText> Text;
};
