/*
 * Skips the inherited touch test when no responding view lies at the finger.
 */
#include "placement/VimoUITouchInputParser.h"

DESCRIBE(VimoUITouchInputParser, TouchInputParser);

void VimoUITouchInputParser::MyTouchTest(VTouch& touch) {
  if (KeloUITouchManager::FindClosestRespondingView(touch.Position)) TouchInputParser::MyTouchTest(touch);
}
