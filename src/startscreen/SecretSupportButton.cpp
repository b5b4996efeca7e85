/*
 * Counts quick releases on the node's touch parser and, after enough of them in a row, shows a
 * popup with the device, profile and account ids and copies all three to the clipboard. The parser
 * is listened to only while the component is active. If the ids cannot be read, the popup shows
 * the error instead and only the device id is copied.
 */
#include "startscreen/SecretSupportButton.h"

#include "engine/ui/UiText.h"
#include "frame/ErrorHandlingUtils.h"
#include "frame/GameManager.h"
#include "objects/VimoExtensions.h"
#include "online/server/IKeloServerTokenProvider.h"
#include "placement/TouchInputParser.h"

DESCRIBE(SecretSupportButton, Behaviour, PopupObject, DeviceIDText, ProfileIDText, AccountIDText);
DESCRIBE_METHODS(SecretSupportButton, ClosePopup);

namespace {

/// The taps before the one that opens the popup.
constexpr int kQuickTapsBeforeOpening = 3;

void ShowIfAny(Ref<UiText> field, const std::string& text) {
  // An empty id leaves the field with whatever text it already shows.
  if (field && !text.empty()) field->Text = text;
}

}  // namespace

void SecretSupportButton::OnActivate() {
  touchParser = GetComponent<TouchInputParser>();
  if (touchParser) touchParser->OnRelease.Add(this, &SecretSupportButton::OnRelease);
}

void SecretSupportButton::OnDeactivate() {
  if (touchParser) touchParser->OnRelease.Remove(this, &SecretSupportButton::OnRelease);
}

void SecretSupportButton::OnRelease(const VTouch& /*touch*/, bool /*inside*/) {
  const float now = Time::Now();
  // A slow tap starts a new run at 0, not 1. Taps at 10.0, 10.4, 10.8, 11.2 and 11.6 s count 0, 1,
  // 2, 3 and 4, and the fifth passes the limit. Further quick taps keep the count above it, so
  // each one shows and copies again.
  successfulTapCount = now - lastTapTimestamp < TAP_FREQUENCE ? successfulTapCount + 1 : 0;
  lastTapTimestamp = now;
  if (successfulTapCount <= kQuickTapsBeforeOpening) return;
  ShowPopup();
}

void SecretSupportButton::ClosePopup() {
  if (PopupObject) PopupObject->SetActive(false);
}

void SecretSupportButton::ShowPopup() {
  if (PopupObject) PopupObject->SetActive(true);
  Shared<IKeloServerTokenProvider> tokens = GameManager::GetTokenProvider();
  // Read outside the try block, because the catch block still needs it for the clipboard.
  const std::string deviceId = tokens ? tokens->GetDeviceId() : std::string();
  ShowIfAny(DeviceIDText, deviceId);
  try {
    const std::string profileId = tokens ? tokens->GetProfileId() : std::string();
    // Both ids are fetched before either is shown, so a failure in one never leaves the other on
    // display.
    const std::string accountId = tokens ? tokens->GetAccountId() : std::string();
    ShowIfAny(ProfileIDText, profileId);
    ShowIfAny(AccountIDText, accountId);
    VimoExtensions::CopyToClipboard(deviceId + "\n" + profileId + "\n" + accountId + "\n");
  } catch (const std::exception& error) {
    if (ProfileIDText) ProfileIDText->Text = error.what();
    if (AccountIDText) AccountIDText->Text.clear();
    VimoExtensions::CopyToClipboard(deviceId + "\n");
    ErrorHandlingUtils::SendDiagnosticsEvent("Error parsing JWT for support popup", "Look at exception", error.what());
  }
}
