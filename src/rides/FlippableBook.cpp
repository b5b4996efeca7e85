/*
 * Turns the spreads of a book by playing a flip animation over two still pages. A pick leads to
 * StartTurn unless the book is at that end, and the SwitchPages routine then changes the pages one
 * after the other, timed by the flip's frames. TouchBusy on both parsers marks a turn under way
 * until its sound has ended.
 */
#include "rides/FlippableBook.h"

#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"

DESCRIBE(FlippableBook, Behaviour, leftTouch, rightTouch, leftAnimator, rightAnimator, leftFlipAnimator,
         rightFlipAnimator, flipFrames, flipLefSound, flipRightSound);

void FlippableBook::OnActivate() {
  if (leftTouch) leftTouch->OnPick.Add(this, &FlippableBook::FlipLeft);
  if (rightTouch) rightTouch->OnPick.Add(this, &FlippableBook::FlipRight);
  // Deactivation can stop a turn before its last line, so the busy mark it left is cleared here.
  SetBusy(false);
}

void FlippableBook::OnDeactivate() {
  if (leftTouch) leftTouch->OnPick.Remove(this, &FlippableBook::FlipLeft);
  if (rightTouch) rightTouch->OnPick.Remove(this, &FlippableBook::FlipRight);
  StopAllRoutines();
}

bool FlippableBook::IsTurning() const { return leftTouch && leftTouch->TouchBusy; }

void FlippableBook::SetBusy(bool busy) {
  if (leftTouch) leftTouch->TouchBusy = busy;
  if (rightTouch) rightTouch->TouchBusy = busy;
}

void FlippableBook::FlipLeft(const VTouch& /*touch*/, bool /*inside*/) {
  if (!leftAnimator || leftAnimator->CurrentFrame == 0) return;
  StartTurn(-1, leftFlipAnimator, flipLefSound);
}

void FlippableBook::FlipRight(const VTouch& /*touch*/, bool /*inside*/) {
  if (!rightAnimator || rightAnimator->CurrentFrame == rightAnimator->LastFrame()) return;
  StartTurn(+1, rightFlipAnimator, flipRightSound);
}

void FlippableBook::StartTurn(int direction, Ref<MeshAnimator> turning, PlayRandomClip& sound) {
  if (!turning) return;
  // Restarted before the routine begins, as a frame left from the last turn could already satisfy
  // both waits.
  turning->PlayFromFrame(0, 1);
  sound.Play();
  SetBusy(true);
  StartRoutine(SwitchPages(direction, turning));
}

Routine FlippableBook::SwitchPages(int direction, Ref<MeshAnimator> turning) {
  const Ref<MeshAnimator> uncovered = direction < 0 ? leftAnimator : rightAnimator;
  const Ref<MeshAnimator> landed = direction < 0 ? rightAnimator : leftAnimator;
  // Turning right from spread 3, the right page becomes 4 at flipFrames[0] while the left still
  // shows 3 until flipFrames[1]. If the flip animator goes away, the waits end and the pages still
  // change.
  co_await Until{[turning, this] { return !turning || turning->CurrentFrame >= flipFrames[0]; }};
  uncovered->Jump(uncovered->CurrentFrame + direction);
  co_await Until{[turning, this] { return !turning || turning->CurrentFrame >= flipFrames[1]; }};
  landed->Jump(landed->CurrentFrame + direction);
  PlayRandomClip& sound = direction < 0 ? flipLefSound : flipRightSound;
  co_await Until{[&sound] { return !sound.IsPlaying(); }};
  SetBusy(false);
}
