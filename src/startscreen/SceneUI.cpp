/*
 * Slides a scene's button bar in and out and controls its buttons. OnCreate records the right
 * group's padding and OnFirstFrame the bar's two resting places, so both must have run before the
 * methods that use those values.
 */
#include "startscreen/SceneUI.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiRect.h"

DESCRIBE(SceneUI, Behaviour, buttonsContainer, backButton, startButton, seasonalButton);

Ref<UiButton> SceneUI::StartButton() const {
  return startButton ? startButton->GetComponent<UiButton>() : Ref<UiButton>();
}

void SceneUI::OnCreate() {
  if (!buttonsContainer) return;
  Ref<Node> right = buttonsContainer->node()->Find("ButtonsRight");
  buttonsRightLayoutGroup = right ? right->GetComponent<UiLayoutGroup>() : Ref<UiLayoutGroup>();
  if (buttonsRightLayoutGroup) buttonsRightDefaultPadding = buttonsRightLayoutGroup->PaddingRight;
}

void SceneUI::OnFirstFrame() {
  if (!buttonsContainer) return;
  buttonsContainerVisiblePosition = buttonsContainer->AnchoredPosition();
  // The hidden place keeps x and takes the bar's own height as y: a bar 120 high hides at y 120.
  buttonsContainerHiddenPosition = {buttonsContainerVisiblePosition.x, buttonsContainer->SizeDelta.y};
}

void SceneUI::ShowButtons(float /*duration*/, float delay) {
  if (!buttonsContainer) return;
  // The duration argument is ignored here and in HideButtons; both slides take ShowHideDuration.
  Tweens::AnchorMove(buttonsContainer, buttonsContainerVisiblePosition, ShowHideDuration)
      .SetEase(Ease::OutCubic)
      .SetDelay(delay);
  if (backButton) backButton->SetInteractable(true);
  if (Ref<UiButton> record = StartButton()) record->SetInteractable(true);
  if (seasonalButton) seasonalButton->SetInteractable(true);
  // Undoes the growth that HoldRecordButton built up.
  if (startButton) startButton->SetLocalScale(Vec3(1));
}

void SceneUI::HideButtons(float /*duration*/, float delay) {
  if (!buttonsContainer) return;
  Tweens::AnchorMove(buttonsContainer, buttonsContainerHiddenPosition, ShowHideDuration)
      .SetEase(Ease::InBack)
      .SetDelay(delay);
  if (backButton) backButton->SetInteractable(false);
  if (seasonalButton) seasonalButton->SetInteractable(true);
}

void SceneUI::HoldRecordButton() {
  if (!startButton) return;
  // Each call covers a share of the remaining distance, so the growth slows towards the held scale
  // and needs a call every frame while it lasts.
  startButton->SetLocalScale(
      Lerp(startButton->LocalScale(), Vec3(kRecordButtonHeldScale), Time::Delta() * kRecordButtonGrowRate));
}

void SceneUI::DisableRecordButton() {
  if (Ref<UiButton> record = StartButton()) record->SetInteractable(false);
}

void SceneUI::RemoveRecordButton() {
  if (startButton) startButton->SetActive(false);
}

void SceneUI::SetRightButtonsOffset(int offset) {
  // The offset is added to the recorded default, not to the current padding, so repeated calls do
  // not add up: with a default of 20, an offset of 30 gives 50 each time.
  if (buttonsRightLayoutGroup) buttonsRightLayoutGroup->PaddingRight = buttonsRightDefaultPadding + offset;
}
