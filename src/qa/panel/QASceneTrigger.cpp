/*
 * Counts many-finger taps within a time window and, at the set number, creates the panel or flips
 * its visibility.
 */
#include "qa/panel/QASceneTrigger.h"

#include "engine/input/Input.h"

DESCRIBE(QASceneTrigger, Behaviour, QATool, TapTimeIntervall, TapsToTrigger);

void QASceneTrigger::OnFirstFrame() {
  if (!QATool) Log::Error("Can't find prefab named QATool attached to this object");
}

void QASceneTrigger::MultiTap() {
  const std::span<const Touch> touches = Input::Touches();
  // A tap counts in the frame in which the first touch of the list begins while at least five are
  // down.
  if (touches.size() >= kFingersToTap && touches.front().Phase == TouchPhase::Began) {
    if (tapTimeLeft > 0) {
      ++tapCount;
    } else {
      // The first tap opens the window and later ones do not extend it: by default the third must
      // come within 1.5 seconds of the first.
      tapCount = 1;
      tapTimeLeft = TapTimeIntervall;
    }
  }
  if (tapTimeLeft > 0) {
    tapTimeLeft -= Time::UnscaledDelta();
  } else {
    tapCount = 0;
  }
  if (tapCount == TapsToTrigger) {
    tapCount = 0;
    TriggerTemplate();
  }
}

void QASceneTrigger::TriggerTemplate() {
  if (!QATool) return;
  if (!myQATool) {
    myQATool = Instantiate(QATool);
    myQATool->Name = QATool->Name;
    return;
  }
  myQATool->SetActive(!myQATool->IsActiveSelf());
}
