/*
 * Passes the text of the field to ReachKit's link handler when the button is pressed, having
 * subscribed to the button's click on the first frame.
 */
#include "qa/panel/QAURLOpener.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiInputField.h"
#include "kit/reachkit/Controller.h"

DESCRIBE(QAURLOpener, Behaviour, textField, openURLButton);

void QAURLOpener::OnFirstFrame() {
  if (openURLButton) openURLButton->OnClick.Add(this, &QAURLOpener::OpenURLButtonPressed);
}

void QAURLOpener::OpenURLButtonPressed() {
  if (textField) Kelo::ReachKit::Controller::Instance()->OnOpenURL(textField->Text);
  StopAllRoutines();
}
