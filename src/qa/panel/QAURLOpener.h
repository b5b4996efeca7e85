#pragma once

#include "engine/Engine.h"

namespace engine {
class UiButton;
class UiInputField;
}  // namespace engine

/// Hands the game a link as if the device had been opened by it.
class QAURLOpener : public Behaviour {
 public:
  Ref<engine::UiInputField> textField;
  Ref<engine::UiButton> openURLButton;

  void OpenURLButtonPressed();

 protected:
  void OnFirstFrame() override;
};
