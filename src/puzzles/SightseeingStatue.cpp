/*
 * Runs a lock that opens on a sequence of taps, as a four-state machine. Touch points report taps
 * by index to TouchPointTapped, which checks them against the order and starts the animation;
 * CloseAreaTapped starts it in reverse. Both move only to a transition state, and
 * OnMeshAnimatorStop settles it. An area that has done its part is swapped as the movement starts,
 * the next one when it ends.
 */
#include "puzzles/SightseeingStatue.h"

#include "behaviours/Squash.h"
#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"

DESCRIBE_ENUM(SightseeingStatue::State, CLOSED, TRANSITION_TO_CLOSED, TRANSITION_TO_OPEN, OPEN);
DESCRIBE(SightseeingStatue::TouchPoint, void, _touchParser, _sound);
DESCRIBE(SightseeingStatue, Behaviour, _tapOrder, _touchPoints, _animators, _closeArea, _shelfBlocker,
         _shelfBlockerParent, _openSound, _closeSound);

namespace {

void UseArea(Ref<TouchInputParser> parser, bool alternative) {
  if (!parser) return;
  alternative ? parser->ActivateAlternativeArea() : parser->ActivateDefaultTouchArea();
}

void Replay(PlayRandomClip& sound) {
  // Stopping first lets quick taps on one point each start its sound from the beginning.
  if (sound.IsPlaying()) sound.Stop();
  sound.Play();
}

}  // namespace

void SightseeingStatue::OnActivate() {
  if (!_shelfBlockerParent) return;
  _shelfBlocker.OnActivate(_shelfBlockerParent);
  _shelfTouchBlocker = _shelfBlockerParent->AddComponent<TouchInputParser>([&](TouchInputParser& parser) {
    parser.DepthTest = TouchInputParser::DepthTestType::TransformDepth;
    parser.CBArea = _shelfBlocker.BlockerArea;
    parser.AlternativeArea = _shelfBlocker.AlternativeArea;
    parser.allowedTouches = kAllowedShelfTouches;
  });
}

void SightseeingStatue::OnDeactivate() {
  _shelfBlocker.OnDeactivate();
  // OnActivate adds a new parser each time, so the old one has to go here or they would pile up.
  if (_shelfTouchBlocker) Destroy(_shelfTouchBlocker);
}

void SightseeingStatue::OnFirstFrame() {
  // Only the first animator reports back, and its stop is what ends a transition, so it must be
  // present and run as long as the movement should count.
  if (!_animators.Empty() && _animators[0]) _animators[0]->Delegate = this;
  if (_closeArea) {
    _closeArea->OnPick.Set(this, &SightseeingStatue::CloseAreaTapped);
    _closeArea->ActivateAlternativeArea();
  }
  ShowShelf(false);
  for (int i = 0; i < _touchPoints.Count(); ++i) {
    if (const Ref<TouchInputParser> parser = _touchPoints[i]._touchParser) {
      // The index is captured by value, because the loop variable is gone by the time a tap
      // arrives.
      const Ref<SightseeingStatue> statue = this;
      parser->OnPick.Set(this, [statue, i](const VTouch&, bool) { statue->TouchPointTapped(i); });
    }
  }
}

void SightseeingStatue::TouchPointTapped(int index) {
  // The check for an empty order also keeps the lookup of the next expected number in range.
  if (_state != State::CLOSED || index < 0 || index >= _touchPoints.Count() || _tapOrder.Empty()) return;
  Replay(_touchPoints[index]._sound);
  // The point that rang gives under the finger, as the rest of the statue does.
  if (const Ref<TouchInputParser> point = _touchPoints[index]._touchParser) {
    if (const Ref<Squash> squash = point->GetComponent<Squash>()) squash->DoSquash();
  }
  // With the order 2, 0, 1, the taps 2 and 0 raise _tapAmount to 2, and 1 then opens the statue.
  // After 2, 0, 2 it is back at 0, and that last 2 does not count as a new first step.
  if (index != _tapOrder[_tapAmount]) {
    Log::Info("Wrong sequence, puzzle reset");
    _tapAmount = 0;
    return;
  }
  Log::Info("Puzzle progress {}/{}", index + 1, _touchPoints.Count());
  if (_tapAmount < _tapOrder.Count() - 1) {
    ++_tapAmount;
    return;
  }
  _tapAmount = 0;
  _state = State::TRANSITION_TO_OPEN;
  SetTouchPointAreas(true);
  for (Ref<MeshAnimator> animator : _animators) {
    if (animator) animator->Play(1);
  }
  _openSound.Play();
}

void SightseeingStatue::CloseAreaTapped(const VTouch& /*touch*/, bool /*inside*/) {
  if (_state != State::OPEN) return;
  _state = State::TRANSITION_TO_CLOSED;
  if (_closeArea) _closeArea->ActivateAlternativeArea();
  ShowShelf(false);
  for (Ref<MeshAnimator> animator : _animators) {
    if (animator) animator->PlayReversed(1);
  }
  _closeSound.Play();
}

void SightseeingStatue::OnMeshAnimatorStop(Ref<MeshAnimator> /*animator*/) {
  // The state tells which movement has ended; a stop in either resting state changes nothing.
  if (_state == State::TRANSITION_TO_CLOSED) {
    _state = State::CLOSED;
    SetTouchPointAreas(false);
  } else if (_state == State::TRANSITION_TO_OPEN) {
    _state = State::OPEN;
    if (_closeArea) _closeArea->ActivateDefaultTouchArea();
    ShowShelf(true);
  }
}

void SightseeingStatue::SetTouchPointAreas(bool alternative) {
  for (const TouchPoint& point : _touchPoints) UseArea(point._touchParser, alternative);
}

// The open shelf moves its blockers aside, to their alternative areas.
void SightseeingStatue::ShowShelf(bool open) {
  open ? _shelfBlocker.ActivateAlternativeArea() : _shelfBlocker.ActivateDefaultArea();
  UseArea(_shelfTouchBlocker, open);
}
