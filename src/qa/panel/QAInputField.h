#pragma once

#include "engine/Engine.h"

namespace engine {
class UiButton;
class UiInputField;
class UiText;
}  // namespace engine

/// The parts of a labelled text field of the QA panel.
class QAInputField : public Behaviour {
 public:
  Ref<engine::UiButton> Button;
  Ref<engine::UiText> Text;
  Ref<engine::UiInputField> InputField;
};
