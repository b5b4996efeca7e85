#pragma once

#include "engine/animation/AnimationCurve.h"
#include "homedesigner/exterior/EndlessScrollerTarget.h"

namespace engine {
class Camera;
}

/// A carousel that loops through any number of items with a few cells: the cell that leaves one end comes back at
/// the other with the next item. It is swiped with momentum and snaps to a cell; a tapped side cell scrolls to the
/// middle. The items are the subclass's, known here by their index.
class EndlessScrollerSelectionUI : public Behaviour, public IEndlessScrollerController {
 public:
  enum class State { Idle = 0, Dragging = 1, Released = 2, AutoScrolling = 3, Snapping = 4 };

  bool AlwaysLoop = false;  ///< Even when all items fit.
  Ref<Node> ScrollableTemplate;
  int VisibleItems = 3;  ///< Two more cells are made.
  Ref<UiRect> AreaRect;
  bool AllowDragOnAreaRect = true;
  float AreaToScrollModification = 0.5f;  ///< From the finger's movement in the area, per drag, to momentum.
  float MaxSpeed = 3;                     ///< Cells a second.
  float MomentumFallofRate = 3;
  float SnappingThresholdSpeed = 1;
  AnimationCurve HorizontalPositionEvaluator, VerticalPositionEvaluator, ScaleCurve, RotationCurve;
  AnimationCurve AutoScrollAcceleration;  ///< Cells a second, over the time auto-scrolling.
  AnimationCurve SnapCurveOverTime;       ///< From 0 to 1.
  AnimationCurve RubberBandingCurve, ClampCurve;
  bool ScrollingEnabled = true;

  State CurrentState = State::Idle;
  List<Ref<EndlessScrollerTarget>> ScrollableTargets;  ///< Left to right.
  int CurrentIndex = 0;                                ///< The first cell's item, before the modulo.
  float EvaluationDelta = 0;                           ///< In cells; positive moves the cells towards the last.
  float Momentum = 0;                                  ///< Cells a second.
  float StateTimer = 0;
  float SnapStartDelta = 0;
  int AutoScrollTicks = 0;  ///< Cells still to go, signed.
  bool NonLoopingMode = false;

  void LateTick() override;
  Ref<EndlessScrollerTarget> GetFocusedTarget() const;
  /// The cell that comes to the middle after a wrap by `direction`, if there is one.
  Ref<EndlessScrollerTarget> GetNextFocusedTarget(int direction) const;
  /// The index of the focused cell's item, or -1.
  int GetFocusedItemIndex() const;

  void BeginDrag(const PointerEvent& event) override;
  void Drag(const PointerEvent& event) override;
  void EndDrag() override;
  void ItemClicked(Ref<EndlessScrollerTarget> target) override;
  void ClickedScrollerArea() override {}

 protected:
  /// Makes the cells afresh for `itemCount` items, at least one.
  void InitStrip(int itemCount);
  virtual void StateUpdate();
  virtual void Evaluate();
  virtual void EvaluateSingleTarget(Ref<EndlessScrollerTarget> target, float point);
  virtual void OnFocusChanged() {}
  virtual void BeginAutoScroll(int ticks);
  virtual void FillScrollableWithItem(Ref<Node> cell, int itemIndex) = 0;
  virtual void ClickedFocusedItem() {}

  void SwitchState(State state);
  void Snap();
  bool CanWrap(int direction) const;
  void Wrap(int steps);
  int FocusedCellIndex() const { return ScrollableTargets.Count() / 2; }
  int ItemCount() const { return itemCount_; }
  /// Drawn over its siblings.
  static void MoveToTop(Ref<Node> cell);

 private:
  Vec2 GetRectPosition(Vec2 screenPoint) const;
  int ItemAt(int index) const;

  Ref<Camera> camera;
  int itemCount_ = 0;
  Vec2 startTouchPosition{0}, currentTouchPosition{0};
};
