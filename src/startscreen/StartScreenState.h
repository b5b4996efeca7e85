#pragma once

#include "engine/Engine.h"

/// The popups of the start screen; at most one is open.
enum class StartScreenPopup : int32_t { None = 0, ResetConfirmation = 1 };

/// Which popup of the start screen is open. Those that hide or show with a popup listen to it.
class StartScreenState : public Object {
 public:
  using PopupStateChanged = Event<StartScreenPopup>;

  /// Raised on every set, also with the value that it had.
  PopupStateChanged OnPopupStateChanged;

  StartScreenPopup PopupState() const { return _popupState; }
  void SetPopupState(StartScreenPopup popup);

 private:
  StartScreenPopup _popupState = StartScreenPopup::None;
};
