#pragma once

#include "engine/Engine.h"

namespace engine {
class UiButton;
class UiText;
}  // namespace engine

/// Shows the push-messaging ids of the device, each with a button that copies it.
class QAFirebaseHelpers : public Behaviour {
 public:
  Ref<engine::UiText> instanceIdLabel;
  Ref<Node> copyConfirmLabel;
  Ref<engine::UiButton> copyToClipboardButton;
  Ref<engine::UiText> installationIdLabel;
  Ref<Node> copyInstallationIdConfirmLabel;
  Ref<engine::UiButton> copyInstallationIdToClipboardButton;

  void CopyToClipboard();
  void CopyInstallationIdToClipboard();

 protected:
  void OnFirstFrame() override;
};
