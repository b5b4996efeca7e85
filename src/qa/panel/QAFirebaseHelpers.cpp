/*
 * Fills the id labels on the first frame, then copies a label's text to the clipboard when its
 * command runs. The confirmation nodes start hidden, and each copy shows its own and hides the
 * other, so at most one is on show.
 */
#include "qa/panel/QAFirebaseHelpers.h"

#include "engine/input/Clipboard.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "kit/reachkit/Facade.h"

DESCRIBE(QAFirebaseHelpers, Behaviour, instanceIdLabel, copyConfirmLabel, copyToClipboardButton, installationIdLabel,
         copyInstallationIdConfirmLabel, copyInstallationIdToClipboardButton);
DESCRIBE_METHODS(QAFirebaseHelpers, CopyToClipboard, CopyInstallationIdToClipboard);

namespace {

constexpr const char* kEmpty = "[Empty]";

void Show(Ref<Node> node, bool shown) {
  if (node) node->SetActive(shown);
}

/// False when the id is empty, which disables its copy button.
bool ShowId(const std::string& id, Ref<UiText> label, Ref<UiButton> copy) {
  if (label) label->Text = id.empty() ? kEmpty : id;
  // Keeps the placeholder from being copied, since the commands take whatever text the label
  // holds.
  if (id.empty() && copy) copy->SetInteractable(false);
  return !id.empty();
}

}  // namespace

void QAFirebaseHelpers::OnFirstFrame() {
  Show(copyConfirmLabel, false);
  Show(copyInstallationIdConfirmLabel, false);
  // An empty first id ends the method here, so the second is then neither fetched nor shown.
  if (!ShowId(Kelo::ReachKit::Facade::GetFirebaseInstanceIdToken(), instanceIdLabel, copyToClipboardButton)) return;
  ShowId(Kelo::ReachKit::Facade::GetFirebaseInstallationIdToken(), installationIdLabel,
         copyInstallationIdToClipboardButton);
}

void QAFirebaseHelpers::CopyToClipboard() {
  if (instanceIdLabel) Clipboard::SetText(instanceIdLabel->Text);
  Show(copyInstallationIdConfirmLabel, false);
  Show(copyConfirmLabel, true);
}

void QAFirebaseHelpers::CopyInstallationIdToClipboard() {
  if (installationIdLabel) Clipboard::SetText(installationIdLabel->Text);
  Show(copyConfirmLabel, false);
  Show(copyInstallationIdConfirmLabel, true);
}
