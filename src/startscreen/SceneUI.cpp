#include "startscreen/SceneUI.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiRect.h"

DESCRIBE(SceneUI, Behaviour, buttonsContainer, backButton, startButton, seasonalButton);

void SceneUI::OnCreate() {
  Ref<Node> right = buttonsContainer->node()->Find("ButtonsRight");
  buttonsRightLayoutGroup = right ? right->GetComponent<UiLayoutGroup>() : Ref<UiLayoutGroup>();
  if (buttonsRightLayoutGroup) buttonsRightDefaultPadding = buttonsRightLayoutGroup->PaddingRight;
}

void SceneUI::OnFirstFrame() {
  buttonsContainerVisiblePosition = buttonsContainer->AnchoredPosition();
  buttonsContainerHiddenPosition = {buttonsContainerVisiblePosition.x, buttonsContainer->SizeDelta.y};
  if (startButton) startButtonTransform = startButton->GetComponent<UiRect>();
}

void SceneUI::ShowButtons(float /*duration*/, float delay) {
  Tweens::AnchorMove(buttonsContainer, buttonsContainerVisiblePosition, ShowHideDuration)
      .SetEase(Ease::OutCubic)
      .SetDelay(delay);
  if (backButton) backButton->SetInteractable(true);
  if (startButton) startButton->SetInteractable(true);
  if (seasonalButton) seasonalButton->SetInteractable(true);
  if (startButtonTransform) startButtonTransform->node()->SetLocalScale(Vec3(1));
}

void SceneUI::HideButtons(float /*duration*/, float delay) {
  Tweens::AnchorMove(buttonsContainer, buttonsContainerHiddenPosition, ShowHideDuration)
      .SetEase(Ease::InBack)
      .SetDelay(delay);
  if (backButton) backButton->SetInteractable(false);
  if (seasonalButton) seasonalButton->SetInteractable(true);
}

void SceneUI::HoldRecordButton() {
  if (!startButtonTransform) return;
  Ref<Node> button = startButtonTransform->node();
  button->SetLocalScale(
      Lerp(button->LocalScale(), Vec3(kRecordButtonHeldScale), Time::Delta() * kRecordButtonGrowRate));
}

void SceneUI::DisableRecordButton() {
  if (startButton) startButton->SetInteractable(false);
}

void SceneUI::RemoveRecordButton() {
  if (startButton) startButton->node()->SetActive(false);
}

void SceneUI::SetRightButtonsOffset(int offset) {
  if (buttonsRightLayoutGroup) buttonsRightLayoutGroup->PaddingRight = buttonsRightDefaultPadding + offset;
}
