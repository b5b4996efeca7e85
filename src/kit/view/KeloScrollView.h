#pragma once

#include "kit/view/KeloTouch.h"
#include "kit/view/KeloView.h"

class IKeloScrollListener {
 public:
  virtual ~IKeloScrollListener() = default;
  virtual void OnScrollPerformed(Vec2 movement) = 0;
};

/// Lets a finger drag its one child view, which resists beyond its ends, coasts when let go, and can settle on pages.
/// An axis scrolls only while the content is longer than the view.
class KeloScrollView : public KeloView, public IKeloResponder {
 public:
  enum class ScrollDirection { Horizontal = 1, Vertical = 2, Both = 3 };
  enum class State { Idle, UserScrolling, Decelerating, Snapping, MovingToTarget, ExternallyDriven };

  static constexpr float PAGE_CHANGE_SPEED_THRESHOLD = 5;

  ScrollDirection scrollDirection = ScrollDirection::Vertical;
  float _deceleration = 0.05f;  ///< The part of the speed that is left after a second.
  float _elasticity = 0.18f;    ///< Seconds.
  bool _isInfiniteScrolling = false;
  bool _isPaged = false;
  bool _isPagedWithInertia = false;  ///< Coasts until it is slower than `_snapToPageSpeedThreshold`, then settles.
  float _snapToPageSpeedThreshold = 10;
  float _pageSize = -1;  ///< -1 for the view's own length.
  bool _wantsTouches = true;

  Ref<KeloView> GetContentView();
  void AddListener(Ref<IKeloScrollListener> listener);
  void RemoveListener(Ref<IKeloScrollListener> listener) { listeners_.Remove(listener); }

  bool ShouldScrollHorizontal() { return ScrollingAxes().x != 0; }
  bool ShouldScrollVertical() { return ScrollingAxes().y != 0; }
  /// From the content's upper left corner to the view's.
  Vec2 GetScrollPosition();
  void ScrollToPosition(Vec2 scrollPosition, bool animated);
  void ScrollToTop(bool animated) { ScrollToPosition({}, animated); }
  void ScrollToPage(int page, bool animated);
  void ResetScroll();
  /// While on, other code moves the content, and touches are ignored.
  void SetExternallyDriven(bool on);

  int CurrentPage() const { return currentPage_; }
  float GetPagePosition();
  /// With `adjustForSpeed`, a flick counts as reaching the page that it heads for.
  int GetClosestPage(bool adjustForSpeed);
  void UpdateCurrentPage() { currentPage_ = GetClosestPage(true); }
  float GetPageSize(float length) const { return _pageSize == -1 ? length : _pageSize; }
  void SetPageSize(float size) { _pageSize = size; }
  void SetInfiteScrolling(bool on) { _isInfiniteScrolling = on; }
  void SetWantsTouches(bool on) { _wantsTouches = on; }

  Vec2 GetScrollVelocity() const { return scrollVelocity_; }
  void SetScrollVelocity(Vec2 velocity) { scrollVelocity_ = velocity; }
  Vec2 GetUserScrollVelocity() const { return userScrollVelocity_; }
  bool HasVelocity() const;
  /// How far the finger has dragged, in the world.
  Vec2 GetTotalScrollTranslation() const;

  bool IsIdle() const { return state_ == State::Idle; }
  bool IsUserScrolling() const { return state_ == State::UserScrolling; }
  bool IsDecelerating() const { return state_ == State::Decelerating; }
  bool IsSnapping() const { return state_ == State::Snapping; }
  bool IsExternallyDriven() const { return state_ == State::ExternallyDriven; }
  void TransitionToState(State state) { state_ = state; }

  TouchType GetRespondsToTouchTypesMask() override;
  bool WantsTouch(Vec3) override { return !IsUserScrolling() && _wantsTouches; }
  bool ShouldDelayTouchesInSubviews() override { return true; }
  void TouchBegan(const KeloInternalTouch& touch) override;
  void TouchUpdated(const KeloInternalTouch& touch) override;
  void TouchEnded(const KeloInternalTouch& touch) override;
  void TouchCancelled(const KeloInternalTouch& touch) override;

 protected:
  void OnCreate() override;
  void Tick() override;
  void LateTick() override;

 private:
  struct Drag {
    int touchID;
    KeloTransformedTouch touch;
    Vec2 grabbedPoint;  ///< In the content's own space.
  };

  /// 1 on an axis that scrolls, and 0 on one that does not.
  Vec2 ScrollingAxes();
  int PageAxis() { return ShouldScrollVertical() ? 1 : 0; }
  /// Along `PageAxis`: the sign of the scroll positions of later pages, and the length of one.
  float PageSign() { return ShouldScrollVertical() ? -1 : 1; }
  float PageLength();

  Vec2 OverflowOf(const Rect& frame, Vec2 contentPosition);
  Vec2 CalculateContentOverflow(Vec2 contentPosition);
  Vec2 CalculatePageOverflow(Vec2 contentPosition);
  bool ShouldSnapToPage();

  void UpdateContentPosition(Vec2 position);
  void ScrollToPositionInternal(Vec2 position);
  void UpdateRubberBandingVelocity();
  void UpdateDeceleration();
  void EngineStepUpdateMovement(float deltaTime);
  void UpdateMoveToTarget();

  Ref<KeloView> contentView_;
  State state_ = State::Idle;
  int currentPage_ = 0;
  int pageCount_ = 1;
  Vec2 scrollVelocity_;
  Vec2 userScrollVelocity_;
  Vec2 targetUIPosition_;
  Vec2 previousContentSize_;
  std::optional<Drag> drag_;
  List<Ref<IKeloScrollListener>> listeners_;
};
