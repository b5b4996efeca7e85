#pragma once

#include "engine/Engine.h"

class StartScreenState;
enum class StartScreenPopup : int32_t;

/// Shows the parents' section's own buttons on the start screen a moment after it opens, and hides them while a
/// popup or the parental gate is open, and when the start screen goes.
class ReachKitVisibilityController : public Behaviour {
 public:
  static constexpr float kFirstShowDelay = 0.8f;  ///< Seconds.

  void Initialize(Shared<StartScreenState> startScreenState);
  /// Also drops a show that is still waiting.
  void HideReachKit();
  /// Not while a popup is open.
  void ShowReachKit();

 protected:
  void OnDestroyed() override;

 private:
  void OnPopupStateChanged(StartScreenPopup popup);
  Routine DelayedShow();

  Shared<StartScreenState> state_;
};
