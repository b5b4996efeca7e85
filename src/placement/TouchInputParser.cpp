/*
 * Lets a parser compete for fingers, holds those it wins in slots, and turns their phases into
 * events. For a finger that comes down, MyTouchTest checks the shape and then the depth, and a
 * parser that passes both joins the manager's winners for that finger. MyTouchFunction gives the
 * finger a slot when it begins, hands its phases to Handle, and frees the slot when it is over.
 * The pick starts in TouchBegin, and moves, holds and releases are raised only while it lasts.
 */
#include "placement/TouchInputParser.h"

#include "engine/render/Camera.h"
#include "engine/ui/Pointers.h"
#include "placement/TouchParserManager.h"

DESCRIBE_ENUM(TouchInputParser::DepthTestType, None, TransformDepth, TransformHeight);
DESCRIBE(TouchInputParser, CountedBehaviour, Enabled, IsTapOnly, DepthTest, PressDisableIfMove, PressDisableIfTimer,
         TouchTimeDelay, TouchMoveThreshold, TouchBusy, TargetCamera, allowedTouches, CBArea, AlternativeArea);

/// Circles whose squared distances from a finger differ by less are equally near.
constexpr float kProxyTieTolerance = 0.01f;

void TouchInputParser::OnCreate() { SetAllowedTouches(allowedTouches); }

void TouchInputParser::OnActivate() {
  TouchParserManager::Instance()->AllParsers.Add(this);
  activation_ = ++activations_;
  RefreshIgnoreInteractionFlag();
  // An area chosen earlier stays in force when the parser is activated again.
  if (!activeArea_) activeArea_ = CBArea;
  if (!TargetCamera) TargetCamera = Camera::Main();
}

void TouchInputParser::OnDeactivate() {
  if (TouchParserManager::Exists()) TouchParserManager::Instance()->AllParsers.Remove(this);
  activation_ = 0;
  // The timer ends with the node, and would leave the parser busy for good.
  if (touchBusyRoutine_ && !node()->IsActiveInHierarchy()) {
    // If only the component was switched off, the node still runs the timer, which clears the flag
    // itself.
    touchBusyRoutine_ = nullptr;
    TouchBusy = false;
  }
}

void TouchInputParser::OnAppPause(bool paused) {
  if (paused) ForceRelease();
}

void TouchInputParser::SetAllowedTouches(int count) {
  allowedTouches = count;
  while (touchIndexes_.Count() < count) touchIndexes_.Add(NO_TOUCH);
  // A lower count cuts off the last slots together with the fingers in them, and a negative one
  // leaves no slots.
  touchIndexes_.Resize(std::max(count, 0));
}

void TouchInputParser::ActivateAlternativeArea() {
  if (AlternativeArea) activeArea_ = AlternativeArea;
}

void TouchInputParser::SetTouchBusyForDuration(float seconds) {
  // A new call replaces the wait in progress, so the parser is busy for the latest duration even
  // if that ends sooner.
  touchBusyRoutine_.Stop();
  touchBusyRoutine_ = StartRoutine(StayBusy(seconds));
}

Routine TouchInputParser::StayBusy(float seconds) {
  TouchBusy = true;
  co_await Seconds{seconds};
  TouchBusy = false;
  touchBusyRoutine_ = nullptr;
}

void TouchInputParser::RefreshIgnoreInteractionFlag() {
  shouldIgnoreInteraction_ = TouchParserManager::Instance()->CheckIfShouldIgnoreInteraction(this);
}

Vec2 TouchInputParser::WorldPoint(const VTouch& touch) const { return XY(TargetCamera->ScreenToWorld(touch.Position)); }

bool TouchInputParser::PassTouchTest(const VTouch& touch) const {
  if (!activeArea_ || activeArea_->TestType == AreaTestType::NONE || !TargetCamera) return true;
  return activeArea_->Contains(WorldPoint(touch));
}

bool TouchInputParser::CanTakeTouches() const { return activeArea_ && !shouldIgnoreInteraction_; }

void TouchInputParser::MyTouchTest(VTouch& touch) {
  if (!CanTakeTouches()) return;
  // Must come before the search for a free slot: a finger that vanished would keep its slot, and a
  // parser with one slot would then take no other.
  DropStaleFingers(&touch);
  // The scene's camera may have been activated after this parser.
  if (!TargetCamera) TargetCamera = Camera::Main();
  // The depth test enters the parser among the winners, so only a parser that was hit may reach
  // it.
  if (touchIndexes_.Contains(NO_TOUCH) && PassesShapeTest(touch)) PassesDepthTest(touch);
}

bool TouchInputParser::PassesShapeTest(VTouch& touch) const {
  switch (activeArea_->TestType) {
    case AreaTestType::BOX: return BoxTest(touch);
    case AreaTestType::RADIUS: return ProxyTest(touch);
    default: return true;
  }
}

bool TouchInputParser::PassesDepthTest(VTouch& touch) {
  switch (DepthTest) {
    case DepthTestType::TransformDepth: return TransformDepthTest(touch);
    case DepthTestType::TransformHeight: return HeightTest(touch);
    default: return false;
  }
}

bool TouchInputParser::BoxTest(const VTouch& touch) const {
  return TargetCamera && activeArea_->Contains(WorldPoint(touch));
}

bool TouchInputParser::ProxyTest(VTouch& touch) const {
  if (!TargetCamera) return false;
  const Vec2 point = WorldPoint(touch);
  const float distSqr = activeArea_->RadiusTestCircle.GetDistSqr(point - XY(transform()->Position()));
  // The touch carries the squared distance of the last circle that passed. If that is 0.25, a
  // circle at 0.20 that contains the finger passes as nearer, one at 0.255 passes as a tie, and
  // one at 0.30 fails.
  const bool isNearest = distSqr <= touch.TestDistSqr && activeArea_->Contains(point);
  if (!isNearest && !(std::abs(touch.TestDistSqr - distSqr) < kProxyTieTolerance)) return false;
  touch.TestDistSqr = distSqr;
  return true;
}

bool TouchInputParser::TransformDepthTest(const VTouch& touch) {
  TouchParserManager::Instance()->Winners.GetOrAdd(touch.TouchId).Add(this);
  return true;
}

bool TouchInputParser::HeightTest(VTouch& touch) {
  const float height = transform()->Position().y;
  // An equal height still passes: after a parser at height 1, another at 1 joins as well, and one
  // at 2 is refused.
  if (height > touch.TestHeight) return false;
  touch.TestHeight = height;
  // The qualified call goes past any override of TransformDepthTest in a subclass.
  return TouchInputParser::TransformDepthTest(touch);
}

void TouchInputParser::AdoptPointerEvent(const PointerEvent& event) {
  const VTouch touch(Touch{.FingerId = event.PointerId, .Position = event.Position, .DeltaTime = Time::Delta()});
  if (CanTakeTouches() && touchIndexes_.Contains(NO_TOUCH)) {
    auto& winners = TouchParserManager::Instance()->Winners.GetOrAdd(touch.TouchId);
    // The ordinary touch test may have entered this parser for the same finger already.
    if (!winners.Contains(this)) winners.Add(this);
  }
  MyTouchFunction(touch);
}

void TouchInputParser::MyTouchFunction(const VTouch& touch) {
  if (shouldIgnoreInteraction_) return;
  if (!touchIndexes_.Contains(touch.TouchId)) {
    const int freeSlot = touchIndexes_.IndexOf(NO_TOUCH);
    // A finger is taken on only as it begins, so one whose slot ForceRelease has emptied is
    // ignored until it comes down again.
    if (touch.Phase != TouchPhase::Began || freeSlot < 0) return;
    touchIndexes_[freeSlot] = touch.TouchId;
    TouchParserManager::Instance()->NoteHolding(this);
  }
  if (IsActiveAndEnabled()) Handle(touch);
  if (!touch.IsOver()) return;
  // Reached even when the parser is inactive and Handle was skipped, so that a finger lifted
  // meanwhile does not block its slot.
  std::ranges::replace(touchIndexes_, touch.TouchId, NO_TOUCH);
  if (std::ranges::count(touchIndexes_, NO_TOUCH) == touchIndexes_.Count()) isPicked_ = false;
}

void TouchInputParser::Handle(const VTouch& touch) {
  switch (touch.Phase) {
    case TouchPhase::Began: return TouchBegin(touch);
    case TouchPhase::Moved: return TouchMove(touch);
    case TouchPhase::Stationary: return TouchHold(touch);
    case TouchPhase::Ended:
    case TouchPhase::Canceled: return TouchFinish(touch);
  }
}

void TouchInputParser::TouchBegin(const VTouch& touch) {
  if (TouchBusy) return;
  if (PressDisableIfMove) {
    if (!TargetCamera) return;
    prevWorldPos_ = WorldPoint(touch);
  }
  movedAmount_ = 0;
  isPicked_ = true;
  touchTime_ = Time::Now() + TouchTimeDelay;
  OnPick.Raise(touch, PassTouchTest(touch));
  OnObjectPickStatic.Raise(node());
  OnPickWithParser.Raise(touch, PassTouchTest(touch), this);
}

void TouchInputParser::TouchMove(const VTouch& touch) {
  if (!isPicked_ || TouchBusy) return;
  if (PressDisableIfMove) {
    if (!TargetCamera) return;
    const Vec2 point = WorldPoint(touch);
    // Adds up the path rather than the distance from the start: 0.15 out and 0.15 back make 0.3,
    // which is over the default threshold of 0.2.
    movedAmount_ += Distance(std::exchange(prevWorldPos_, point), point);
  }
  OnMove.Raise(touch, PassTouchTest(touch));
}

void TouchInputParser::TouchHold(const VTouch& touch) {
  if (isPicked_ && !TouchBusy) OnHold.Raise(touch, PassTouchTest(touch));
}

void TouchInputParser::TouchFinish(const VTouch& touch) {
  if (!isPicked_) return;
  // The pick lasts while another finger is held. This finger still has its slot, which
  // MyTouchFunction frees afterwards, so it is left out by its id. The checks below can silence
  // the release, but the pick has ended by then.
  isPicked_ = std::ranges::any_of(touchIndexes_, [&](int id) { return id != NO_TOUCH && id != touch.TouchId; });
  if (TouchBusy) return;
  // With the default delay of 0.2, a press that began at 10.0 raises no release from 10.2 on.
  if (PressDisableIfTimer && Time::Now() >= touchTime_) return;
  if (PressDisableIfMove && movedAmount_ > TouchMoveThreshold) return;
  OnRelease.Raise(touch, PassTouchTest(touch));
  OnReleaseWithParser.Raise(touch, PassTouchTest(touch), this);
}

void TouchInputParser::ForceRelease() {
  if (!isPicked_ || TouchBusy) return;
  // Cleared before the events, so a handler that calls ForceRelease again returns at once. Each
  // slot is likewise emptied before its own event.
  isPicked_ = false;
  for (int slot = 0; slot < touchIndexes_.Count(); ++slot) {
    VTouch lost;
    lost.TouchId = std::exchange(touchIndexes_[slot], NO_TOUCH);
    if (lost.TouchId != NO_TOUCH) OnForceRelease.Raise(lost, false);
  }
}

void TouchInputParser::FixStaleTouches() { DropStaleFingers(nullptr); }

bool TouchInputParser::HoldsAFinger() const {
  return std::ranges::any_of(touchIndexes_, [](int id) { return id != NO_TOUCH; });
}

void TouchInputParser::DropStaleFingers(const VTouch* beginning) {
  for (int slot = 0; slot < touchIndexes_.Count(); ++slot) {
    const int id = touchIndexes_[slot];
    if (id == NO_TOUCH) continue;
    // A new finger may have been given the number of one that vanished.
    if (beginning && id != beginning->TouchId && TouchParserManager::Instance()->HasTouchIndex(id)) continue;
    // ForceRelease empties the other slots too, live fingers included, so there is nothing left to
    // loop over. While the parser is busy it changes nothing, and the stale finger stays.
    if (isPicked_) return ForceRelease();
    touchIndexes_[slot] = NO_TOUCH;
  }
}
