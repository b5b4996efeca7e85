/*
 * Sets the parser's TouchBusy flag when the switch turns on or off, and clears it when the
 * animator completes a play. The flag is not a count, so a single completed play frees the parser
 * however many changes came before it.
 */
#include "behaviours/DisableTouchWhileAnimating.h"

#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(DisableTouchWhileAnimating, Behaviour, touchInputParser, effectObject, animator);

// Starts from a known state, with the prop open to touches.
void DisableTouchWhileAnimating::OnFirstFrame() { EnableTouch(); }

void DisableTouchWhileAnimating::OnActivate() {
  effectObject->Tappable.OnTurnedOn.Add(this, &DisableTouchWhileAnimating::DisableTouch);
  // Turning off blocks touches just as turning on does.
  effectObject->Tappable.OnTurnedOff.Add(this, &DisableTouchWhileAnimating::DisableTouch);
  animator->OnPlayComplete.Add(this, &DisableTouchWhileAnimating::EnableTouch);
}

void DisableTouchWhileAnimating::OnDeactivate() {
  effectObject->Tappable.OnTurnedOn.Remove(this, &DisableTouchWhileAnimating::DisableTouch);
  effectObject->Tappable.OnTurnedOff.Remove(this, &DisableTouchWhileAnimating::DisableTouch);
  animator->OnPlayComplete.Remove(this, &DisableTouchWhileAnimating::EnableTouch);
}

// A silent switch restores a state without playing, so no completed play would ever free the parser.
void DisableTouchWhileAnimating::DisableTouch(bool silently, bool /*remotely*/) {
  if (!silently) touchInputParser->TouchBusy = true;
}

void DisableTouchWhileAnimating::EnableTouch() { touchInputParser->TouchBusy = false; }
