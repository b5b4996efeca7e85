/*
 * Moves a short row of cells past a middle point and reuses them for a longer list of items.
 * Pointer events only set the state and the momentum; LateTick then advances EvaluationDelta by
 * the state, and Evaluate places each cell by curves. When the row has moved by a whole cell, Wrap
 * carries end cells to the other side, refills them and takes the steps off EvaluationDelta, so
 * the offset stays small. InitStrip must run first, as nothing moves before it.
 */
#include "homedesigner/exterior/EndlessScrollerSelectionUI.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

DESCRIBE(EndlessScrollerSelectionUI, Behaviour, AlwaysLoop, ScrollableTemplate, VisibleItems, AreaRect,
         AllowDragOnAreaRect, AreaToScrollModification, MaxSpeed, MomentumFallofRate, SnappingThresholdSpeed,
         HorizontalPositionEvaluator, VerticalPositionEvaluator, ScaleCurve, RotationCurve, AutoScrollAcceleration,
         SnapCurveOverTime, RubberBandingCurve, ClampCurve, ScrollingEnabled);

namespace {

constexpr float kFingerFollowRate = 30;  ///< Per second.
constexpr float kAtRest = 0.001f;        ///< Cells.

// Stretches a point of 0 to 1 over the curve's length: 0.5 on a curve that ends at 4 reads it at
// 2.
float AtItsLength(const AnimationCurve& curve, float point) { return curve.Evaluate(curve.EndTime() * point); }

int Direction(float delta) { return delta > 0 ? 1 : -1; }

}  // namespace

void EndlessScrollerSelectionUI::MoveToTop(Ref<Node> cell) {
  if (cell->Parent()) cell->SetSiblingIndex(cell->Parent()->ChildCount() - 1);
}

int EndlessScrollerSelectionUI::ItemAt(int index) const {
  // The remainder keeps the sign in C++: with four items, -1 % 4 is -1 and becomes 3. The count
  // must not be 0, which InitStrip ensures.
  const int wrapped = index % itemCount_;
  return wrapped < 0 ? wrapped + itemCount_ : wrapped;
}

void EndlessScrollerSelectionUI::InitStrip(int itemCount) {
  camera = Camera::Main();
  itemCount_ = std::max(itemCount, 1);
  if (AllowDragOnAreaRect && AreaRect) {
    Ref<EndlessScrollerTarget> area = AreaRect->GetComponent<EndlessScrollerTarget>();
    if (!area) area = AreaRect->node()->AddComponent<EndlessScrollerTarget>();
    area->Init(this);
    area->IsAreaTarget = true;
  }
  // With three visible cells, three items stay a plain row and four loop, unless AlwaysLoop is
  // set.
  NonLoopingMode = !AlwaysLoop && itemCount_ <= VisibleItems;
  for (const Ref<EndlessScrollerTarget>& target : ScrollableTargets) {
    if (target) DestroyNow(target->node());
  }
  ScrollableTargets.Clear();

  // Added to the template, so that every copy brings its own target.
  if (!ScrollableTemplate->GetComponent<EndlessScrollerTarget>())
    ScrollableTemplate->AddComponent<EndlessScrollerTarget>();
  ScrollableTemplate->SetActive(false);
  for (int i = 0; i < VisibleItems + 2; ++i) {
    const Ref<Node> cell = Instantiate(ScrollableTemplate, ScrollableTemplate->Parent());
    const Ref<EndlessScrollerTarget> target = cell->GetComponent<EndlessScrollerTarget>();
    target->Init(this);
    const int item = ItemAt(i + CurrentIndex);
    FillScrollableWithItem(cell, item);
    target->Refresh(item);
    cell->SetActive(true);
    ScrollableTargets.Add(target);
  }
  if (NonLoopingMode) {
    for (int i = 0; i < ScrollableTargets.Count(); ++i) {
      // With two items only cells 2 and 3 stay on. CanWrap takes a switched-off cell for the end
      // of the row, and the state travels with the cell as Wrap moves it.
      if (i < 2 || i > itemCount_ + 1) ScrollableTargets[i]->node()->SetActive(false);
    }
  }
  Evaluate();
}

void EndlessScrollerSelectionUI::LateTick() {
  if (itemCount_ > 0) StateUpdate();
}

void EndlessScrollerSelectionUI::SwitchState(State state) {
  CurrentState = state;
  StateTimer = 0;
}

void EndlessScrollerSelectionUI::Snap() {
  // Snapping runs from this offset to 0, so it is taken as the state begins.
  SnapStartDelta = EvaluationDelta;
  SwitchState(State::Snapping);
}

void EndlessScrollerSelectionUI::BeginAutoScroll(int ticks) {
  AutoScrollTicks = ticks;
  SwitchState(State::AutoScrolling);
}

void EndlessScrollerSelectionUI::StateUpdate() {
  const float dt = Time::Delta();
  Momentum = Clamp(Momentum, -MaxSpeed, MaxSpeed);
  StateTimer += dt;
  switch (CurrentState) {
    // Returns without Evaluate; the cells stay where the last snap left them.
    case State::Idle: Momentum = 0; return;
    case State::Dragging:
      EvaluationDelta += Momentum * dt;
      // Drag refreshes the momentum; while the finger rests, it dies away and the strip stops.
      Momentum = Lerp(Momentum, 0, dt * MomentumFallofRate);
      break;
    case State::Released:
      Momentum = Lerp(Momentum, 0, dt * MomentumFallofRate);
      EvaluationDelta += Momentum * dt;
      if (std::abs(Momentum) < SnappingThresholdSpeed) {
        // Takes the nearer cell: at 0.7 a wrap by 1 leaves -0.3, and the snap covers that instead
        // of going back 0.7.
        if (std::abs(EvaluationDelta) > 0.5f && CanWrap(Direction(EvaluationDelta))) Wrap(Direction(EvaluationDelta));
        Snap();
      }
      break;
    case State::AutoScrolling:
      // Wrap counts the ticks down as cells pass the middle.
      if (AutoScrollTicks == 0) {
        Snap();
        break;
      }
      Momentum = Lerp(Momentum, AutoScrollAcceleration.Evaluate(StateTimer) * (AutoScrollTicks < 1 ? -1.0f : 1.0f),
                      dt * kFingerFollowRate);
      EvaluationDelta += Momentum * dt;
      break;
    case State::Snapping: {
      const float progress = SnapCurveOverTime.Evaluate(StateTimer);
      Momentum = Lerp(Momentum, 0, dt * MomentumFallofRate * (progress + 1));
      SnapStartDelta += Momentum * dt;
      // Unclamped, so a curve that rises above 1 swings past the middle: from -0.3, a progress of
      // 1.1 gives 0.03.
      EvaluationDelta = LerpUnclamped(SnapStartDelta, 0, progress);
      if (StateTimer > SnapCurveOverTime.EndTime()) SwitchState(State::Idle);
      break;
    }
  }
  Evaluate();
}

void EndlessScrollerSelectionUI::Evaluate() {
  float shown = EvaluationDelta;
  // Direction(0) is -1, so without the threshold a row resting at its last item would count as
  // pulled past the end.
  if (NonLoopingMode && std::abs(shown) >= kAtRest && !CanWrap(Direction(shown))) {
    // Past an end: the strip gives less the further it is pulled.
    Momentum = Lerp(Momentum, 0, Time::Delta() * RubberBandingCurve.Evaluate(std::abs(EvaluationDelta)));
    // Only the placing is held back; EvaluationDelta keeps the full pull.
    shown = static_cast<float>(Direction(shown)) * ClampCurve.Evaluate(std::abs(shown));
  }
  const int count = ScrollableTargets.Count();
  for (int i = 0; i < count; ++i) {
    // Five cells at rest stand at 0, 0.25, 0.5, 0.75 and 1; a shift of 0.5 takes the middle one to
    // 0.625.
    EvaluateSingleTarget(ScrollableTargets[i], (shown + static_cast<float>(i)) / static_cast<float>(count - 1));
  }
  if (std::abs(EvaluationDelta) >= 1) {
    // At 1.2 this wraps by 1 and leaves 0.2. The middle cell 2 becomes cell 3, and 3 + 0.2 equals
    // 2 + 1.2, so it does not jump.
    const int steps = static_cast<int>(std::nearbyint(EvaluationDelta));
    if (CanWrap(steps)) Wrap(steps);
  }
}

void EndlessScrollerSelectionUI::EvaluateSingleTarget(Ref<EndlessScrollerTarget> target, float point) {
  const Ref<UiRect> rect = target->RectTransform();
  if (rect)
    rect->SetAnchoredPosition(
        {AtItsLength(HorizontalPositionEvaluator, point), AtItsLength(VerticalPositionEvaluator, point)});
  const float scale = AtItsLength(ScaleCurve, point);
  target->transform()->SetLocalScale({scale, scale, 1});
  target->transform()->SetLocalEulerAngles({0, 0, AtItsLength(RotationCurve, point)});
}

bool EndlessScrollerSelectionUI::CanWrap(int direction) const {
  if (!NonLoopingMode) return true;
  const Ref<EndlessScrollerTarget> next = GetNextFocusedTarget(direction);
  return next && next->node()->IsActiveSelf();
}

Ref<EndlessScrollerTarget> EndlessScrollerSelectionUI::GetNextFocusedTarget(int direction) const {
  // A positive direction moves the cells towards the last, so the cell before the middle comes
  // next.
  const int next = FocusedCellIndex() - direction;
  return ScrollableTargets.HasIndex(next) ? ScrollableTargets[next] : Ref<EndlessScrollerTarget>();
}

void EndlessScrollerSelectionUI::Wrap(int steps) {
  EvaluationDelta -= static_cast<float>(steps);
  if (CurrentState == State::AutoScrolling) {
    AutoScrollTicks -= steps;
    if (AutoScrollTicks == 0) StateTimer = 0;
  }
  const int count = ScrollableTargets.Count();
  while (steps != 0) {
    Ref<EndlessScrollerTarget> target;
    int item = 0;
    if (steps < 0) {
      ++CurrentIndex;
      target = ScrollableTargets.First();
      ScrollableTargets.RemoveAt(0);
      ScrollableTargets.Add(target);
      // CurrentIndex is already raised: going from 2 to 3 with five cells, the new last cell takes
      // item 7 before the modulo.
      item = ItemAt(CurrentIndex + count - 1);
      ++steps;
    } else {
      --CurrentIndex;
      target = ScrollableTargets.Last();
      ScrollableTargets.RemoveAt(count - 1);
      ScrollableTargets.Insert(0, target);
      item = ItemAt(CurrentIndex);
      --steps;
    }
    // Put behind the others, as it changes from one end to the other.
    target->node()->SetSiblingIndex(0);
    FillScrollableWithItem(target->node(), item);
    target->Refresh(item);
  }
  OnFocusChanged();
  if (const Ref<EndlessScrollerTarget> focused = GetFocusedTarget()) MoveToTop(focused->node());
}

Ref<EndlessScrollerTarget> EndlessScrollerSelectionUI::GetFocusedTarget() const {
  if (ScrollableTargets.Empty()) return {};
  // Beyond half a cell the one nearest the middle is the one before it, or after it.
  const int index = FocusedCellIndex() - static_cast<int>(std::nearbyint(EvaluationDelta));
  return ScrollableTargets.HasIndex(index) ? ScrollableTargets[index] : Ref<EndlessScrollerTarget>();
}

int EndlessScrollerSelectionUI::GetFocusedItemIndex() const {
  const Ref<EndlessScrollerTarget> focused = GetFocusedTarget();
  return focused ? focused->RepresentedItemIndex : -1;
}

Vec2 EndlessScrollerSelectionUI::GetRectPosition(Vec2 screenPoint) const {
  return AreaRect ? AreaRect->ScreenToLocal(screenPoint) : screenPoint;
}

void EndlessScrollerSelectionUI::BeginDrag(const PointerEvent& event) {
  if (!ScrollingEnabled) return;
  // Takes hold in any state, even mid-snap; EvaluationDelta is kept, so the strip does not jump.
  SwitchState(State::Dragging);
  startTouchPosition = currentTouchPosition = GetRectPosition(event.Position);
}

void EndlessScrollerSelectionUI::Drag(const PointerEvent& event) {
  if (!ScrollingEnabled) return;
  const Vec2 position = GetRectPosition(event.Position);
  // Nears the finger's speed step by step: a movement of 4 at the factor 0.5 aims at 2, and a
  // frame of 1/60 second goes half the way, from 0 to 1.
  Momentum = Lerp(Momentum, (position.x - currentTouchPosition.x) * AreaToScrollModification,
                  Time::Delta() * kFingerFollowRate);
  currentTouchPosition = position;
}

void EndlessScrollerSelectionUI::EndDrag() {
  if (ScrollingEnabled && CurrentState == State::Dragging) SwitchState(State::Released);
}

void EndlessScrollerSelectionUI::ItemClicked(Ref<EndlessScrollerTarget> target) {
  // Taps are ignored while the strip is dragged, gliding or scrolling by itself.
  if (CurrentState != State::Idle && CurrentState != State::Snapping) return;
  const int focused = FocusedCellIndex() - static_cast<int>(std::nearbyint(EvaluationDelta));
  const int tapped = ScrollableTargets.IndexOf(target);
  if (tapped != focused && ScrollingEnabled) {
    // With cell 2 in the middle, a tap on cell 3 gives -1 and moves the cells towards the first.
    BeginAutoScroll(focused - tapped);
  } else {
    ClickedFocusedItem();
  }
}
