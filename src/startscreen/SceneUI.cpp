#include "startscreen/SceneUI.h"

DESCRIBE(SceneUI, Behaviour, startButton);

void SceneUI::RemoveRecordButton() {
  if (startButton) startButton->SetActive(false);
}
