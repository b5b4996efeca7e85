#pragma once

#include "engine/Engine.h"

/// Opens the QA panel at repeated taps of five or more fingers, and hides and shows it at the next such series.
class QASceneTrigger : public Behaviour {
 public:
  static constexpr int kFingersToTap = 5;

  Ref<Node> QATool;  ///< The panel's template.
  Ref<Node> myQATool;
  int tapCount = 0;
  float tapTimeLeft = 0;         ///< Seconds; a window of taps is open while above 0.
  float TapTimeIntervall = 1.5;  ///< Seconds.
  int TapsToTrigger = 3;

  void MultiTap();
  void TriggerTemplate();

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override { MultiTap(); }
};
