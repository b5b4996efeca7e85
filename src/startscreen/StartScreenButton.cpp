/*
 * Turns the touch parser's pick, move and release into a squash and, for a finger lifted inside
 * the area that never left it, a click sound and OnButtonPressed. OnCreate finds the parser and
 * places the button by its anchor; the listeners are attached only while the button is active.
 */
#include "startscreen/StartScreenButton.h"

#include "behaviours/Squash.h"
#include "placement/TouchInputParser.h"
#include "placement/ViewportAnchor.h"
#include "startscreen/MenuFeedback.h"

DESCRIBE(StartScreenButton, Behaviour, androidScreenAnchor, iosScreenAnchor);

void StartScreenButton::OnCreate() {
  viewportAnchor = GetComponent<ViewportAnchor>();
  touchParser = GetComponent<TouchInputParser>();
  viewportAnchor->Anchor = androidScreenAnchor;
  viewportAnchor->CorrectPosition();
}

void StartScreenButton::OnActivate() {
  squash = GetComponent<Squash>();
  // Kept from before any push, because SetPushed hands it to MenuFeedback::Release.
  squashOriginalMax = squash->MaxAmount;
  touchParser->OnPick.Add(this, &StartScreenButton::OnPick);
  touchParser->OnMove.Add(this, &StartScreenButton::OnMove);
  touchParser->OnRelease.Add(this, &StartScreenButton::OnRelease);
}

void StartScreenButton::OnDeactivate() {
  if (!touchParser) return;
  touchParser->OnPick.Remove(this, &StartScreenButton::OnPick);
  touchParser->OnMove.Remove(this, &StartScreenButton::OnMove);
  touchParser->OnRelease.Remove(this, &StartScreenButton::OnRelease);
}

void StartScreenButton::SetPushed(bool pushed) {
  if (pushed) {
    MenuFeedback::Push(*squash);
  } else {
    MenuFeedback::Release(*squash, squashOriginalMax);
  }
}

void StartScreenButton::OnPick(const VTouch& /*touch*/, bool /*insideTouchArea*/) { SetPushed(true); }

void StartScreenButton::OnMove(const VTouch& /*touch*/, bool insideTouchArea) {
  // Leaving the area once gives up the whole touch: sliding back in neither squashes the button
  // again nor lets the release count as a press.
  if (insideTouchArea || lostTouch) return;
  SetPushed(false);
  lostTouch = true;
}

void StartScreenButton::OnRelease(const VTouch& /*touch*/, bool insideTouchArea) {
  if (!insideTouchArea || lostTouch) {
    // The touch ends here, so the next one starts with a clean slate.
    lostTouch = false;
    return;
  }
  MenuFeedback::PlayButtonClip();
  // The squash is let go before the listeners run, since they may change the screen.
  SetPushed(false);
  OnButtonPressed.Raise(Ref<StartScreenButton>(this));
}
