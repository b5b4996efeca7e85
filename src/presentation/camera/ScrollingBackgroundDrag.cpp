/*
 * Turns finger movement into camera movement. OnPick() claims one finger in savedTouch, OnMove()
 * moves the camera by its new pixels and keeps a velocity, and EndDrag() lets SlowDown() coast on
 * that velocity and may report a tap. MoveIt() is the shared way to the camera for drags and
 * coasts, and applies the slow zones. A finger that lands on an object is first watched by the
 * fall-through handlers, which hand it to OnPick() once it has moved far enough or paused.
 */
#include "engine/render/Camera.h"
#include "placement/TouchInputParser.h"
#include "presentation/camera/ScrollingBackground.h"

constexpr float kSlowestCoast = 0.01f;  ///< Units a frame.

void ScrollingBackground::OnPick(const VTouch& touch, bool) {
  // The same finger cannot come down twice: then its release went unreported, because its parser was busy.
  if (savedTouch && savedTouch != touch.TouchId) return;
  scrollCanceled = false;
  saveTouchPosX = curtTouchPosX = touch.Position.x;
  savedTouch = touch.TouchId;
  OnPickNoTouch();
}

void ScrollingBackground::OnPickNoTouch() {
  // A running SlowDown() leaves its loop once it finds no velocity.
  myVelocity = 0;
  movesAmount = movesIndex = 0;
  tapTime = Time::Now() + TAP_TIME;
}

void ScrollingBackground::OnMove(const VTouch& touch, bool) {
  if (scrollCanceled || touch.Phase == TouchPhase::Canceled || savedTouch != touch.TouchId) return;
  // Must be set before MoveIt(), which copies it to saveTouchPosX so that the next delta counts
  // only new pixels.
  curtTouchPosX = touch.Position.x;
  const Camera& camera = *Camera::Main();
  // 50 pixels on a screen 1000 wide, with a half width of 8, are 50 * 16 / 1000 = 0.8 units.
  const float delta = (curtTouchPosX - saveTouchPosX) * 2 * camera.HalfWidth() / camera.PixelSize().x;
  MoveIt(delta);

  // Stored undivided, because SlowDown() sends the velocity through MoveIt(), which divides it
  // there. Slots past movesAmount may be left over from an earlier drag and stay out of the sum.
  moves[movesIndex] = delta;
  movesIndex = (movesIndex + 1) % kRememberedMoves;
  movesAmount = std::min(movesAmount + 1, kRememberedMoves);
  myVelocity = std::accumulate(moves.begin(), moves.begin() + movesAmount, myVelocity) / movesAmount;
}

void ScrollingBackground::OnRelease(const VTouch& touch, bool insideTouchArea) {
  if (savedTouch != touch.TouchId) return;
  if (touch.Phase == TouchPhase::Canceled) return savedTouch.reset();
  OnMove(touch, insideTouchArea);
  EndDrag();
}

void ScrollingBackground::CancelScroll(const VTouch& touch, bool insideTouchArea) {
  OnMove(touch, insideTouchArea);
  EndDrag();
  // Set last, since OnMove() would otherwise ignore the final position. The next accepted OnPick()
  // clears it.
  scrollCanceled = true;
}

void ScrollingBackground::OnAppFocus(bool) {
  EndFallthrough();
  if (savedTouch) EndDrag();
}

void ScrollingBackground::EndDrag() {
  saveTouchPosX = curtTouchPosX;
  savedTouch.reset();
  StopMoving(0);
  if (Time::Now() < tapTime) OnTap();
}

float ScrollingBackground::MoveIt(float moveDelta) {
  const float divisor = GetDragThresholdValue();
  const Vec2 before = CameraPosition();
  SetCameraPosClampedToScene(before.x - (divisor == 0 ? moveDelta : moveDelta / divisor), before.y);
  saveTouchPosX = curtTouchPosX;
  return before.x - CameraPosition().x;
}

/// The divisor ramps over the first unit into a zone, and the first unit out of it to the left.
float ScrollingBackground::GetDragThresholdValue() {
  const float x = CameraPosition().x;
  const DragThreshold* active = nullptr;
  for (const DragThreshold& zone : slowDragThresholds) {
    if (zone.Position <= x && (!active || zone.Position >= active->Position)) active = &zone;
  }

  if (active) {
    // A zone at 10 with value 3, not yet cached, gives Lerp(1, 3, 0.5) = 2 at x 10.5.
    const float depth = x - active->Position;
    // For the cached zone itself both ends are equal, so the divisor holds steady.
    if (cachedThreshold) return Lerp(cachedThreshold->Value, active->Value, depth);
    if (depth >= 1) cachedThreshold = *active;
    return Lerp(1, active->Value, depth);
  }
  // Leaving that zone to x 9.75 gives Lerp(3, 1, 0.25) = 2.5; at 9 or further left the cache is
  // dropped, and later drags run undivided. A zone never entered by a full unit has no ramp on the
  // way out.
  if (!cachedThreshold) return 0;
  const float distance = cachedThreshold->Position - x;
  const float divisor = Lerp(cachedThreshold->Value, 1, distance);
  if (distance >= 1) cachedThreshold.reset();
  return divisor;
}

void ScrollingBackground::StopMoving(float speedOverride) {
  if (speedOverride != 0) myVelocity = speedOverride;
  StartCountedRoutine(SlowDown());
}

Routine ScrollingBackground::SlowDown() {
  while (std::abs(myVelocity) > kSlowestCoast) {
    // At 0.02 seconds a frame the velocity falls by 0.06, so 0.5 is spent in nine frames.
    myVelocity = MoveTowards(myVelocity, 0, SLIDE_FRICTION * Time::Delta());
    MoveIt(myVelocity);
    co_await NextFrame();
  }
}

void ScrollingBackground::RegisterFallthrough(Ref<TouchInputParser> touchParser) {
  const Ref<ScrollingBackground> scroller = GetInstance();
  if (!scroller) return;
  touchParser->OnPickWithParser.Add(scroller, &ScrollingBackground::OnFallthroughPick);
  touchParser->OnMove.Add(scroller, &ScrollingBackground::OnFallthroughHold);
  touchParser->OnHold.Add(scroller, &ScrollingBackground::OnFallthroughHold);
  touchParser->OnRelease.Add(scroller, &ScrollingBackground::OnFallthroughRelease);
  touchParser->OnForceRelease.Add(scroller, &ScrollingBackground::OnFallthroughRelease);
}

void ScrollingBackground::ReleaseFallthrough(Ref<TouchInputParser> touchParser) {
  const Ref<ScrollingBackground> scroller = GetInstance();
  if (!scroller || !touchParser) return;
  touchParser->OnPickWithParser.Remove(scroller, &ScrollingBackground::OnFallthroughPick);
  touchParser->OnMove.Remove(scroller, &ScrollingBackground::OnFallthroughHold);
  touchParser->OnHold.Remove(scroller, &ScrollingBackground::OnFallthroughHold);
  touchParser->OnRelease.Remove(scroller, &ScrollingBackground::OnFallthroughRelease);
  touchParser->OnForceRelease.Remove(scroller, &ScrollingBackground::OnFallthroughRelease);
  if (scroller->fallthroughTouchParser != touchParser) return;
  // Compared before EndFallthrough() clears savedFallthroughTouch. The drag ends here without a
  // coast.
  if (scroller->savedTouch == scroller->savedFallthroughTouch) scroller->savedTouch.reset();
  scroller->EndFallthrough();
}

void ScrollingBackground::OnFallthroughPick(const VTouch& touch, bool, Ref<TouchInputParser> touchParser) {
  if (savedFallthroughTouch && savedFallthroughTouch != touch.TouchId) return;
  EndFallthrough();
  holdTime = Time::Now();
  initialTouchPosition = touch.Position;
  fallthroughTouchParser = touchParser;
  savedFallthroughTouch = touch.TouchId;
}

void ScrollingBackground::OnFallthroughHold(const VTouch& touch, bool insideTouchArea) {
  if (savedFallthroughTouch != touch.TouchId || backgroundFallthrough) return;
  holdTime += Time::Delta();
  // holdTime advances with the reports, so this measures time without any: picked at 10 and next
  // reported at 10.3 with a delta of 0.02, it is 0.28.
  const bool hasPaused = Time::Now() - holdTime > TAP_FALLTHROUGH_TIME;
  if (!hasPaused && Distance(touch.Position, initialTouchPosition) <= TOUCH_FALLTHROUGH_SENSITIVITY) return;

  backgroundFallthrough = true;
  // Starts from the present position, so the scene does not jump by the distance already moved.
  OnPick(touch, insideTouchArea);
  fallthroughTouchParser->OnHold.Add(this, &ScrollingBackground::OnMove);
  fallthroughTouchParser->OnMove.Add(this, &ScrollingBackground::OnMove);
}

void ScrollingBackground::OnFallthroughRelease(const VTouch& touch, bool insideTouchArea) {
  if (!savedFallthroughTouch) return;
  if (savedFallthroughTouch != touch.TouchId) return CancelScroll(touch, insideTouchArea);
  EndFallthrough();
  OnRelease(touch, insideTouchArea);
}

void ScrollingBackground::EndFallthrough() {
  if (std::exchange(backgroundFallthrough, false) && fallthroughTouchParser) {
    fallthroughTouchParser->OnHold.Remove(this, &ScrollingBackground::OnMove);
    fallthroughTouchParser->OnMove.Remove(this, &ScrollingBackground::OnMove);
  }
  fallthroughTouchParser = nullptr;
  savedFallthroughTouch.reset();
}
