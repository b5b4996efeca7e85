/*
 * Stores the popup before raising the event, so listeners that read PopupState already see the new
 * value.
 */
#include "startscreen/StartScreenState.h"

DESCRIBE_ENUM(StartScreenPopup, None, ResetConfirmation);

void StartScreenState::SetPopupState(StartScreenPopup popup) {
  _popupState = popup;
  OnPopupStateChanged.Raise(popup);
}
