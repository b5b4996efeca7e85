#pragma once

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"

/// Keeps the record button out of a child's first visits, and brings it in with a bounce on the third.
class RecordButtonOnboardingBehaviour : public Behaviour {
 public:
  // Seconds.
  static constexpr float ShowDelay = 2;
  static constexpr float ShowDuration = 0.5f;
  static constexpr float PunchDuration = 0.2f;
  static constexpr float PunchDelay = 0.4f;

  Ref<UiRect> _recordButton;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Routine ShowButton();

  bool _shouldHideButton = false;
  bool _shouldShowButton = false;
};
