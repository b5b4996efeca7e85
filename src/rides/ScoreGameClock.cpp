#include "rides/ScoreGameClock.h"

#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

namespace ScoreGameClock {

void SetButtonBusy(Ref<EffectObject> button, bool busy) {
  if (button && button->Tappable.TouchParser) button->Tappable.TouchParser->TouchBusy = busy;
}

void FreeButton(Ref<EffectObject> button) {
  if (!button) return;
  button->Tappable.TurnOff(false, false);
  SetButtonBusy(button, false);
}

}  // namespace ScoreGameClock
