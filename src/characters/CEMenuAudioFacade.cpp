/*
 * Plays the sound for an applied expression: the first entry listed for it in ApplyParams, or
 * ApplyGeneral when the list has none.
 */
#include "characters/CEMenuAudioFacade.h"

DESCRIBE(CEMenuAudioFacade::ApplyParameters, void, Expression, Params);
DESCRIBE(CEMenuAudioFacade, Behaviour, BeginDrag, DragOut, Open, Close, Invalid, ApplyGeneral, ApplyParams);

void CEMenuAudioFacade::Apply(CharacterExpression expression) const {
  const int own =
      ApplyParams.FindIndex([expression](const ApplyParameters& entry) { return entry.Expression == expression; });
  (own >= 0 ? ApplyParams[own].Params : ApplyGeneral).Play();
}
