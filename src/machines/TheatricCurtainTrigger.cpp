/*
 * Moves a pull cord and tells the curtain when it has been pulled. `OnDropped` decides between
 * `Pull` and `Retract`; `Pull` sends the other cords up, waits for its own to arrive and then
 * calls the curtain's `OnTrigger`. The cords share `AllTriggers` and `curTrigger`, both static, so
 * they span all curtains.
 */
#include "machines/TheatricCurtainTrigger.h"

#include "machines/TheatricCurtain.h"
#include "placement/TouchInputParser.h"

DESCRIBE(TheatricCurtainTrigger, SceneObject, ConnectedCurtain, PullTriggerThreshold);

constexpr float kCordLerpSpeed = 5;
constexpr float kArrivalCheckSeconds = 0.1f;

void TheatricCurtainTrigger::OnActivate() {
  SceneObject::OnActivate();
  AllTriggers.Add(this);
  if (!TouchParser) return;
  TouchParser->OnRelease.Add(this, &TheatricCurtainTrigger::OnDropped);
  TouchParser->OnForceRelease.Add(this, &TheatricCurtainTrigger::OnDropped);
}

void TheatricCurtainTrigger::OnDeactivate() {
  SceneObject::OnDeactivate();
  AllTriggers.Remove(this);
  // If a cord left in mid-pull stayed here, the others would retract at each release.
  if (curTrigger == this) curTrigger = {};
  if (!TouchParser) return;
  TouchParser->OnRelease.Remove(this, &TheatricCurtainTrigger::OnDropped);
  TouchParser->OnForceRelease.Remove(this, &TheatricCurtainTrigger::OnDropped);
}

void TheatricCurtainTrigger::OnFirstFrame() {
  SceneObject::OnFirstFrame();
  Drag.LerpSpeed = kCordLerpSpeed;
  Drag.LerpTarget = {0, PULLED_HEIGHT};
  if (!ConnectedCurtain) return;
  const int set = ConnectedCurtain->CurStageSet;
  if (set < 0 || set >= ConnectedCurtain->AllSets.Count() || ConnectedCurtain->AllSets[set].Trigger != this) return;
  Drag.LerpTo(true, PulledPosition());
  if (TouchParser) TouchParser->TouchBusy = true;
}

void TheatricCurtainTrigger::OnDropped(const VTouch& touch, bool) {
  if (touch.TouchId < 0 || touch.Phase == TouchPhase::Canceled) return;
  const bool curtainBusy = ConnectedCurtain && ConnectedCurtain->TouchInternalBusy;
  // The curtain ignores a pull while it is busy, which would leave this cord hanging down without
  // its set on stage.
  if ((curTrigger && curTrigger != this) || curtainBusy) {
    StartCountedRoutine(Retract());
  } else if (CountsAsTap()) {
    OnTapSound.Play();
    StartCountedRoutine(Pull());
  } else {
    // With a start of 7, a `MinY` of 1 and a threshold of 0.25, the lowest point is 6: a release
    // at 6.2 pulls, one at 6.25 goes back up.
    const float lowest = Drag.StartPosition.y - Drag.MinY;
    StartCountedRoutine(transform()->Position().y - lowest < PullTriggerThreshold ? Pull() : Retract());
  }
}

Routine TheatricCurtainTrigger::Pull() {
  if (curTrigger) Log::Error("A CurtainTrigger is trying to pull, but another one is already pulling!");
  curTrigger = this;
  for (const Ref<TheatricCurtainTrigger>& other : AllTriggers) {
    if (other && other != this) StartCountedRoutine(other->Retract());
  }
  Drag.LerpTo(true, PulledPosition());
  // Still set when `Pull` ends, which keeps the hanging cord from being touched; `Retract` clears
  // it once the cord is up.
  if (TouchParser) TouchParser->TouchBusy = true;
  do {
    co_await Seconds{kArrivalCheckSeconds};
  } while (!Drag.HasLerpedToTarget(Draggable::Axis::Y, PulledPosition()));
  if (ConnectedCurtain) ConnectedCurtain->OnTrigger(this);
  curTrigger = {};
}

Routine TheatricCurtainTrigger::Retract() {
  const Vec2 up{Drag.StartPosition.x, RELEASED_HEIGHT};
  Drag.LerpTo(true, up);
  if (TouchParser) TouchParser->TouchBusy = true;
  do {
    co_await Seconds{kArrivalCheckSeconds};
  } while (!Drag.HasLerpedToTarget(Draggable::Axis::Y, up));
  if (TouchParser) TouchParser->TouchBusy = false;
  if (curTrigger == this) curTrigger = {};
}
