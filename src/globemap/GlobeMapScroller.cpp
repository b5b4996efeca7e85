/*
 * Runs the strip as a state machine: touches and scroll requests choose the state, and
 * UpdateScroll performs one step of it. A drag goes from Scrolling to Released, then Snapping,
 * then Idle, while a quick swipe goes through SwipeToNext instead of Released and Snapping. The
 * states share scrollSpeed, so each one takes over the motion of the one before without a jolt.
 * The speed also drives the swoosh loops.
 */
#include "globemap/GlobeMapScroller.h"

#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "frame/CSTransform.h"
#include "globemap/GlobeMapCamera.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapDistrictManager.h"
#include "globemap/MapQuickNavigation.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(GlobeMapScroller::ScrollerSwooshAudioContainer, void, Audio, IntensityToVolumeEvaluator,
         IntensityToPitchEvaluator);
DESCRIBE(GlobeMapScroller, Behaviour, scrollTransform, districtManager, touchParser, moveToTargetCurve,
         moveToTargetDuration, snapTickSound, hintAmount, hintAlternateInterval, hintInterval, hintScrollDuration,
         loopA, loopB, loopC);

void GlobeMapScroller::OnActivate() {
  touchParser->OnRelease.Add(this, &GlobeMapScroller::OnRelease);
  touchParser->OnPick.Add(this, &GlobeMapScroller::OnPick);
  touchParser->OnMove.Add(this, &GlobeMapScroller::OnMove);
  // Starts the movement count from where the strip stands, so the first step reports no jump.
  previousTransformVudizX = StripX();
}

void GlobeMapScroller::OnDeactivate() {
  if (!touchParser) return;
  touchParser->OnRelease.Remove(this, &GlobeMapScroller::OnRelease);
  touchParser->OnPick.Remove(this, &GlobeMapScroller::OnPick);
  touchParser->OnMove.Remove(this, &GlobeMapScroller::OnMove);
}

void GlobeMapScroller::OnFirstFrame() { EnableScrollHint(); }

// Gaining and losing focus both end a drag, so no finger stays recorded as down. It goes straight
// to Released and not through Release, so the interrupted drag can neither count as a swipe nor
// mark the player as having scrolled.
void GlobeMapScroller::OnAppFocus(bool /*focused*/) {
  if (currentState != State::Scrolling) return;
  touchParser->FixStaleTouches();
  touches.clear();
  TransitionToState(State::Released);
}

float GlobeMapScroller::StripX() const { return scrollTransform->Position().x; }

void GlobeMapScroller::SetStripX(float x) { CSTransform::SetX(scrollTransform, x); }

float GlobeMapScroller::TouchVudizX(const VTouch& touch) const {
  const Ref<GlobeMapCamera> mapCamera = GlobeMapCamera::Instance();
  const Ref<Camera> camera = mapCamera && mapCamera->Camera ? mapCamera->Camera : Camera::Main();
  return camera->ScreenToWorld(touch.Position).x;
}

// The events mark only the crossings into and out of Idle: Released to Snapping raises nothing.
// The state is stored first, so listeners already see the new one.
void GlobeMapScroller::TransitionToState(State newState) {
  const State old = currentState;
  currentState = newState;
  if (old == State::Idle && newState != State::Idle) OnScrollStart.Raise();
  if (old != State::Idle && newState == State::Idle) OnScrollEnd.Raise();
}

bool GlobeMapScroller::IsStationary() const {
  switch (currentState) {
    case State::Idle:
    case State::Snapping: return true;
    case State::Scrolling: return swipeTime < STATIONARY_SWIPE_TIME;
    default: return false;
  }
}

void GlobeMapScroller::OnPick(const VTouch& touch, bool /*inside*/) {
  // Only the first finger starts a new swipe; one added during a drag keeps the length and time
  // gathered so far.
  if (touches.empty()) {
    swipeLength = 0;
    swipeTime = 0;
    const Ref<GlobeMapController> controller = GlobeMapController::GetInstance();
    if (controller && controller->QuickNavigation) controller->QuickNavigation->SetShowing(false);
    districtManager->RequestNormalMode();
  }
  // The map sorts its keys upwards, so negated counts put the newest finger at begin(): three
  // picks get keys 0, -1 and -2. The counter is not reset between drags, which keeps the keys
  // unique.
  touches[-touchesAdded] = touch.TouchId;
  TransitionToState(State::Scrolling);
  previousTouchVudizX = TouchVudizX(touch);
  drivingTouchId = touch.TouchId;
  // The target starts one frame's travel ahead, so a moving strip is not stopped dead when caught:
  // at speed 60 and a 0.02 second frame it lies 1.2 units on.
  targetScrollerPosition = StripX() + scrollSpeed * Time::Delta();
  touchesAdded++;
}

void GlobeMapScroller::OnMove(const VTouch& touch, bool /*inside*/) {
  if (touches.empty() || touches.begin()->second != touch.TouchId) return;
  const float x = TouchVudizX(touch);
  if (touch.TouchId != drivingTouchId) {
    // Another finger has taken over: it drives from where it is, and the strip does not jump to it.
    drivingTouchId = touch.TouchId;
    previousTouchVudizX = x;
    return;
  }
  targetScrollerPosition += x - previousTouchVudizX;
  previousTouchVudizX = x;
}

void GlobeMapScroller::OnRelease(const VTouch& touch, bool /*inside*/) {
  for (auto it = touches.begin(); it != touches.end(); ++it) {
    if (it->second != touch.TouchId) continue;
    touches.erase(it);
    break;
  }
  if (touches.empty()) Release();
}

void GlobeMapScroller::Release() {
  const float length = std::abs(swipeLength);
  // A swipe must be fast, short and brief. With the default limits, 5 units in 0.3 seconds at
  // speed 40 springs to the neighbour, while 15 units at the same speed is a long drag and coasts.
  if (std::abs(scrollSpeed) > FLING_THRESHOLD && SwipeMinLengthThreshold < length && length < SwipeMaxLengthThreshold &&
      swipeTime < SwipeTimeThreshold) {
    snappingTimer = 0;
    TransitionToState(State::SwipeToNext);
    // The neighbour on the side that the content comes from.
    targetSwipeSnapTransform = districtManager->GetTransformOfClosestDistrict(swipeLength > 0 ? -1 : 1);
    PlayTick(1, 0.2f);
  } else {
    TransitionToState(State::Released);
  }
  SetPlayerHasScrolled();
}

void GlobeMapScroller::PlayTick(float volume, float delay) {
  if (!snapTickSound) return;
  snapTickSound->Volume = volume;
  snapTickSound->Delay = delay;
  AudioManager::Play(snapTickSound);
}

// The wanted speed is -10.5 times the distance, so a district 4 units to the right pulls the strip
// left at 42. The blend towards it grows with snappingTimer: 0.2 seconds in, a 0.02 second step
// blends by 0.1. The timer must therefore be zeroed before each spring, or it would start stiff.
void GlobeMapScroller::Spring(float distance, float dt) {
  snappingTimer += dt;
  SetStripX(StripX() + dt * scrollSpeed);
  scrollSpeed = Lerp(scrollSpeed, distance * -SNAP_SPRING_STRENGTH * 0.5f, dt * snappingTimer * SNAP_SPRING_SPEED);
  if (std::abs(distance) < STOP_DISTANCE) TransitionToState(State::Idle);
}

void GlobeMapScroller::UpdateScroll() {
  // The lower bound keeps the divisions by dt defined when no time has passed; the upper one makes
  // a one second stall count as 0.05 seconds, so the strip does not leap.
  const float dt = Clamp(Time::Delta(), MIN_DELTA, MAX_DELTA);
  switch (currentState) {
    case State::Idle: ShowHintWhenDue(); break;
    case State::Scrolling: FollowFinger(dt); break;
    case State::Released: Coast(dt); break;
    // The target's x is its distance from the centre, which stands at 0. Without a target the
    // distance is 0 and the spring ends in this step.
    case State::SwipeToNext: Spring(targetSwipeSnapTransform ? targetSwipeSnapTransform->Position().x : 0, dt); break;
    case State::Snapping: Spring(districtManager->GetClosestDistrictOffset(), dt); break;
    case State::MovingToTargetPoint: MoveToTarget(dt); break;
  }
  deltaMovementX = StripX() - previousTransformVudizX;
  previousTransformVudizX = StripX();
  SetSwooshSound();
}

void GlobeMapScroller::ShowHintWhenDue() {
  if (!shouldShowScrollHint || Time::Now() <= nextHintTime) return;
  // The nudges go one way and then the other, a short and a long pause apart.
  const bool odd = hintCount++ % 2 == 1;
  nextHintTime = Time::Now() + (odd ? hintInterval : hintAlternateInterval);
  const float side = odd ? -1.f : 1.f;
  // From a local x of 0 and a hintAmount of 2, the first nudge asks for position 2 and so moves
  // the strip to -2. Releasing it there lets the snap bring it back onto a district.
  ScrollToLocalPosition(side * hintAmount - scrollTransform->LocalPosition().x, hintScrollDuration, true, true);
}

void GlobeMapScroller::FollowFinger(float dt) {
  const float x = StripX();
  // A 0.02 second step closes half of the gap to the finger.
  const float next = Lerp(x, targetScrollerPosition, dt * DRAG_SMOOTHING);
  scrollSpeed = Clamp(Lerp(scrollSpeed, (next - x) / dt, dt * DRAG_SPEED_SMOOTHING), -MaxSpeed, MaxSpeed);
  if ((swipeLength > 0) != (next - x > 0)) swipeLength = 0;  // A reversal starts the swipe again.
  swipeLength += next - x;
  swipeTime += dt;
  SetStripX(next);
}

// The speed falls by 3 percent in a 0.02 second step. Below 20 the spring takes over, starting
// with the speed that is left.
void GlobeMapScroller::Coast(float dt) {
  scrollSpeed = Lerp(scrollSpeed, 0, dt * DECELERATION_FACTOR);
  SetStripX(StripX() + dt * scrollSpeed);
  if (std::abs(scrollSpeed) >= SNAP_SPEED_THRESHOLD) return;
  TransitionToState(State::Snapping);
  snappingTimer = 0;
  // The tick is louder the further the strip has to snap: an offset of 8.24 plays at half volume.
  PlayTick(Clamp01(std::abs(districtManager->GetClosestDistrictOffset()) / SNAP_TICK_FULL_OFFSET), 0.4f);
}

// The curve alone sets the position, and may overshoot since the lerp is unclamped. The speed is
// only tracked alongside, for the swoosh and for coasting on if the move ends in Released.
void GlobeMapScroller::MoveToTarget(float dt) {
  moveToTargetProgress += dt;
  const float x = StripX();
  const float p = LerpUnclamped(moveToTargetFromPositionX, targetScrollerPosition,
                                moveToTargetCurve.Evaluate(moveToTargetProgress / moveToTargetDuration));
  scrollSpeed = Lerp(scrollSpeed, (p - x) / dt, dt * TARGET_SPEED_SMOOTHING);
  SetStripX(p);
  if (moveToTargetProgress >= moveToTargetDuration) {
    TransitionToState(shouldReleaseWhenTargetReached ? State::Released : State::Idle);
  }
}

// The position is negated because the strip moves left to bring a place on its right to the
// centre. Without curve keys even an animated request jumps there at once and ends in Idle.
void GlobeMapScroller::ScrollToLocalPosition(float scrollPosition, float duration, bool releaseWhenReached,
                                             bool animated) {
  if (!animated || moveToTargetCurve.Keys().Empty()) {
    TransitionToState(State::Idle);
    CSTransform::SetLocalX(scrollTransform, -scrollPosition);
    return;
  }
  moveToTargetDuration = duration;
  shouldReleaseWhenTargetReached = releaseWhenReached;
  TransitionToState(State::MovingToTargetPoint);
  moveToTargetFromPositionX = StripX();
  targetScrollerPosition = -scrollPosition;
  moveToTargetProgress = 0;
}

void GlobeMapScroller::Freeze() {
  // UpdateScroll is called from outside and does not check whether this is enabled, so the idle
  // state and the cleared hint flag are what hold the strip still.
  TransitionToState(State::Idle);
  SetEnabled(false);
  shouldShowScrollHint = false;
}

// Places the strip without the jump showing up in the next movement delta; state and speed stay as
// they are.
void GlobeMapScroller::Reset(float x) {
  SetStripX(x);
  ResetMovement();
}

void GlobeMapScroller::ResetMovement() {
  previousTransformVudizX = StripX();
  deltaMovementX = 0;
}

void GlobeMapScroller::EnableScrollHint() {
  hintCount = 0;
  nextHintTime = Time::Now() + FIRST_HINT_DELAY;
  const Ref<GlobeMapController> controller = GlobeMapController::GetInstance();
  const bool oneDistrict = controller && controller->UnlockedDistricts.Count() == 1;
  shouldShowScrollHint = oneDistrict && Preferences::GetInt(HAS_SCROLLED_KEY, 0) == 0;
}

// Release calls this whenever the last finger lifts, so even a plain tap ends the hints for later
// visits.
void GlobeMapScroller::SetPlayerHasScrolled() {
  shouldShowScrollHint = false;
  Preferences::SetInt(HAS_SCROLLED_KEY, 1);
  Preferences::Flush();
}

void GlobeMapScroller::SetSwooshSound() {
  const float frameTime = Time::Delta();
  const float target = Clamp01(std::abs(scrollSpeed) / MAX_SPEED_TO_SWOOSH);
  // The intensity rises twice as fast as it fades. A speed of 75 aims at 0.5.
  swooshIntensity = Lerp(swooshIntensity, target, frameTime * (target > swooshIntensity ? 8.f : 4.f));
  for (ScrollerSwooshAudioContainer* loop : {&loopA, &loopB, &loopC}) {
    if (!loop->Audio) continue;
    loop->Audio->Volume = loop->IntensityToVolumeEvaluator.Evaluate(swooshIntensity);
    loop->Audio->Pitch = loop->IntensityToPitchEvaluator.Evaluate(swooshIntensity);
    // A loop without a source is started with the volume and pitch just set; a playing one is
    // adjusted in place.
    if (!loop->Audio->Source) {
      AudioManager::Play(loop->Audio);
    } else {
      loop->Audio->Source->SetVolume(loop->Audio->Volume);
      loop->Audio->Source->Pitch = loop->Audio->Pitch;
    }
  }
}
