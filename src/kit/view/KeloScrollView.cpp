#include "kit/view/KeloScrollView.h"

#include "placement/CollisionArea.h"

DESCRIBE_ENUM(KeloScrollView::ScrollDirection, Horizontal, Vertical, Both);
DESCRIBE(KeloScrollView, KeloView, scrollDirection, _deceleration, _elasticity, _isInfiniteScrolling, _isPaged,
         _isPagedWithInertia, _snapToPageSpeedThreshold, _pageSize, _wantsTouches);

namespace {

constexpr float kScrollRestSquared = 0.00001f;
constexpr float kScrollStopSpeed = 0.001f;
constexpr float kScrollStepTime = 0.02f;
constexpr float kScrollShortestStep = 0.001f;
constexpr int kMaxScrollSteps = 10;
constexpr float kScrollApproachRate = 5;
constexpr float kRubberStiffness = 0.55f;

Rect ScaledRectOf(const KeloView& view) {
  const Vec2 scale = XY(view.node()->WorldScale());
  return Rect::FromMinMax(view.rect->GetLocalBottomLeft() * scale, view.rect->GetLocalTopRight() * scale);
}

Vec2 UpperLeftOf(const Rect& area) { return {area.x, area.Max().y}; }

/// How much of an overflow is shown: less and less, and never more than `size`.
float RubberDelta(float overflow, float size) {
  if (overflow == 0) return 0;
  return (1 - 1 / (std::abs(overflow) * kRubberStiffness / size + 1)) * size * Sign(overflow);
}

}  // namespace

Ref<KeloView> KeloScrollView::GetContentView() {
  if (contentView_) return contentView_;
  if (node()->ChildCount() != 1) Log::Error("Scroll views should have only a content view as child");
  return contentView_ = node()->Child(0)->GetComponent<KeloView>();
}

void KeloScrollView::AddListener(Ref<IKeloScrollListener> listener) {
  if (listener) listeners_.Add(listener);
}

Vec2 KeloScrollView::GetScrollPosition() {
  const KeloView& content = *GetContentView();
  const Vec2 contentCorner = XY(content.node()->LocalPosition()) + UpperLeftOf(ScaledRectOf(content));
  return (UpperLeftOf(ScaledRectOf(*this)) - contentCorner) * ScrollingAxes();
}

void KeloScrollView::ScrollToPosition(Vec2 scrollPosition, bool animated) {
  const Vec2 target = (GetContentView()->uiPosition + GetScrollPosition() - scrollPosition) * ScrollingAxes();
  if (animated) {
    targetUIPosition_ = target;
    state_ = State::MovingToTarget;
  } else {
    ScrollToPositionInternal(target);
    UpdateRubberBandingVelocity();
  }
}

void KeloScrollView::ScrollToPage(int page, bool animated) {
  Vec2 position;
  position[PageAxis()] = PageSign() * page * PageLength();
  if (!animated) currentPage_ = page;
  ScrollToPosition(position, animated);
}

void KeloScrollView::ResetScroll() {
  currentPage_ = 0;
  pageCount_ = 1;
  scrollVelocity_ = userScrollVelocity_ = targetUIPosition_ = {};
  state_ = State::Idle;
  GetContentView()->SetUIPosition({});
}

void KeloScrollView::SetExternallyDriven(bool on) {
  if (on) {
    state_ = State::ExternallyDriven;
    drag_.reset();
    return;
  }
  const Vec2 position = GetContentView()->uiPosition;
  ResetScroll();
  targetUIPosition_ = position;
  GetContentView()->SetUIPosition(position);
  UpdateCurrentPage();
}

float KeloScrollView::GetPagePosition() { return PageSign() * GetScrollPosition()[PageAxis()] / PageLength(); }

int KeloScrollView::GetClosestPage(bool adjustForSpeed) {
  const int axis = PageAxis();
  const float position = GetPagePosition();
  const float pages = (GetContentView()->rect->GetLocalSize() - rect->GetLocalSize())[axis] / PageLength() + 1;
  pageCount_ = std::max(CeilToInt(pages), 1);
  const float speed = PageSign() * (_isPagedWithInertia ? scrollVelocity_ : userScrollVelocity_)[axis];
  const int lastPage = pageCount_ - 1;

  int page = RoundToInt(position);
  if (adjustForSpeed && std::abs(speed) > PAGE_CHANGE_SPEED_THRESHOLD) {
    page = speed > 0 ? FloorToInt(position) : CeilToInt(position);
  } else if (!_isInfiniteScrolling && position > lastPage - 1) {
    // The last page can be a short one, and is reached halfway to the content's end.
    page = position > (pages - 1 + lastPage - 1) / 2 ? lastPage : lastPage - 1;
  }
  return _isInfiniteScrolling ? page : Clamp(page, 0, lastPage);
}

bool KeloScrollView::HasVelocity() const { return SqrLength(scrollVelocity_) > kScrollRestSquared; }

Vec2 KeloScrollView::GetTotalScrollTranslation() const {
  return IsUserScrolling() && drag_ ? XY(drag_->touch.transformedPositionData.GetTotalTranslation()) : Vec2();
}

TouchType KeloScrollView::GetRespondsToTouchTypesMask() {
  return (ShouldScrollHorizontal() ? TouchType::HorizontalPan : TouchType::None) |
         (ShouldScrollVertical() ? TouchType::VerticalPan : TouchType::None);
}

void KeloScrollView::TouchBegan(const KeloInternalTouch& touch) {
  if (IsExternallyDriven()) return;
  if (IsUserScrolling()) return Log::Error("Multitouch not yet supported");
  state_ = State::UserScrolling;
  userScrollVelocity_ = {};
  const Vec3 screen = touch.screenPositionData.currentPosition, world = ScreenToWorld(screen);
  drag_ = {.touchID = touch.touchID, .grabbedPoint = XY(GetContentView()->node()->InverseTransformPoint(world))};
  drag_->touch.Begin(screen, world);
}

void KeloScrollView::TouchUpdated(const KeloInternalTouch& touch) {
  if (!drag_ || drag_->touchID != touch.touchID) return;
  const Vec3 screen = touch.screenPositionData.currentPosition, world = ScreenToWorld(screen);
  drag_->touch.Advance(screen, world);
  const Vec2 velocity = XY(drag_->touch.transformedPositionData.GetTranslation()) / Time::Delta() * ScrollingAxes();
  scrollVelocity_ = userScrollVelocity_ = (userScrollVelocity_ + velocity) / 2.f;

  const KeloView& content = *GetContentView();
  ScrollToPositionInternal(content.uiPosition + XY(content.node()->InverseTransformPoint(world)) - drag_->grabbedPoint);
}

void KeloScrollView::TouchEnded(const KeloInternalTouch& touch) {
  if (!drag_ || drag_->touchID != touch.touchID) return;
  drag_.reset();
  if (!IsUserScrolling()) return;
  state_ = ShouldSnapToPage() ? State::Snapping : State::Decelerating;
  if (IsSnapping()) UpdateCurrentPage();
}

void KeloScrollView::TouchCancelled(const KeloInternalTouch& touch) {
  if (drag_ && drag_->touchID == touch.touchID) scrollVelocity_ = {};
  TouchEnded(touch);
}

void KeloScrollView::OnCreate() {
  KeloView::OnCreate();
  previousContentSize_ = rect->GetLocalSize();
}

void KeloScrollView::Tick() {
  KeloView::Tick();
  if (state_ == State::MovingToTarget) {
    UpdateMoveToTarget();
  } else if (IsDecelerating() || IsSnapping()) {
    UpdateDeceleration();
    if (!HasVelocity()) state_ = State::Idle;
  }
}

void KeloScrollView::LateTick() {
  if (!IsIdle()) return;
  const KeloView& content = *GetContentView();
  if (content.rect->GetLocalSize() == previousContentSize_) return;
  previousContentSize_ = content.rect->GetLocalSize();
  UpdateContentPosition(content.uiPosition - CalculateContentOverflow(content.uiPosition));
}

Vec2 KeloScrollView::ScrollingAxes() {
  const Vec2 excess = GetContentView()->rect->GetVudizSize() - rect->GetVudizSize();
  return Vec2(scrollDirection != ScrollDirection::Vertical && excess.x > 0,
              scrollDirection != ScrollDirection::Horizontal && excess.y > 0);
}

float KeloScrollView::PageLength() { return GetPageSize(rect->GetLocalSize()[PageAxis()]); }

// How far `frame`, a part of the content, is from covering the view.
Vec2 KeloScrollView::OverflowOf(const Rect& frame, Vec2 contentPosition) {
  const Rect view = ScaledRectOf(*this);
  const Vec2 origin = contentPosition + (AnchorPoint(GetContentView()->anchor) - AnchorPoint(anchor)) * view.Size();
  const Vec2 min = view.Max() - frame.Max(), max = view.Min() - frame.Min();
  return (origin - Vec2(Clamp(origin.x, min.x, max.x), Clamp(origin.y, min.y, max.y))) * ScrollingAxes();
}

Vec2 KeloScrollView::CalculateContentOverflow(Vec2 contentPosition) {
  return _isInfiniteScrolling ? Vec2() : OverflowOf(ScaledRectOf(*GetContentView()), contentPosition);
}

Vec2 KeloScrollView::CalculatePageOverflow(Vec2 contentPosition) {
  Rect frame = ScaledRectOf(*GetContentView());
  const Vec2 viewSize = ScaledRectOf(*this).Size();
  const bool onLastPage = !_isInfiniteScrolling && currentPage_ >= 1 && currentPage_ == pageCount_ - 1;
  const float offset = onLastPage ? (frame.Size() - viewSize)[PageAxis()] : currentPage_ * PageLength();
  if (ShouldScrollVertical()) {
    frame = {frame.x, frame.Max().y - offset - viewSize.y, frame.width, viewSize.y};
  } else {
    frame = {frame.x + offset, frame.y, viewSize.x, frame.height};
  }
  return OverflowOf(frame, contentPosition);
}

bool KeloScrollView::ShouldSnapToPage() {
  if (!_isPaged) return false;
  if (!_isPagedWithInertia || IsSnapping()) return true;
  return std::abs(scrollVelocity_[ShouldScrollHorizontal() ? 0 : 1]) < _snapToPageSpeedThreshold;
}

void KeloScrollView::UpdateContentPosition(Vec2 position) {
  const Vec2 movement = position - GetContentView()->uiPosition;
  GetContentView()->SetUIPosition(position);
  if (movement == Vec2()) return;
  for (const Ref<IKeloScrollListener> listener : listeners_.Copy()) {
    if (listener) listener->OnScrollPerformed(movement);
  }
}

void KeloScrollView::ScrollToPositionInternal(Vec2 position) {
  const KeloView& content = *GetContentView();
  const Vec2 overflow = CalculateContentOverflow(position), size = content.rect->GetVudizSize();
  const Vec2 softened = position - overflow + Vec2(RubberDelta(overflow.x, size.x), RubberDelta(overflow.y, size.y));
  UpdateContentPosition(glm::mix(content.uiPosition, softened, ScrollingAxes()));
}

void KeloScrollView::UpdateRubberBandingVelocity() {
  if (HasVelocity()) return;
  const Vec2 position = GetContentView()->uiPosition;
  const Vec2 overflow = _isPaged ? CalculatePageOverflow(position) : CalculateContentOverflow(position);
  if (Approximately(SqrLength(overflow), 0)) return;
  for (int axis : {0, 1}) {
    SmoothDamp(position[axis], position[axis] - overflow[axis], scrollVelocity_[axis], _elasticity, kInfinity,
               Time::Delta());
  }
  state_ = State::Decelerating;
}

void KeloScrollView::UpdateDeceleration() {
  float remaining = Time::Delta();
  for (int steps = 0; remaining > kScrollShortestStep; ++steps) {
    if (steps == kMaxScrollSteps) return Log::Warning("too low framerate, throwing away some time");
    const float step = std::min(remaining, kScrollStepTime);
    EngineStepUpdateMovement(step);
    remaining -= step;
  }
}

void KeloScrollView::EngineStepUpdateMovement(float deltaTime) {
  const bool snap = ShouldSnapToPage();
  if (snap && _isPagedWithInertia) {
    UpdateCurrentPage();
    state_ = State::Snapping;
  }
  Vec2 position = GetContentView()->uiPosition;
  const Vec2 overflow = snap ? CalculatePageOverflow(position) : CalculateContentOverflow(position);
  for (int axis : {0, 1}) {
    float& speed = scrollVelocity_[axis];
    if (Approximately(overflow[axis], 0)) {
      speed *= std::pow(_deceleration, deltaTime);
      if (std::abs(speed) < kScrollStopSpeed) speed = 0;
      position[axis] += speed * deltaTime;
    } else {
      position[axis] =
          SmoothDamp(position[axis], position[axis] - overflow[axis], speed, _elasticity, kInfinity, deltaTime);
    }
  }
  UpdateContentPosition(position);
}

void KeloScrollView::UpdateMoveToTarget() {
  const Vec2 position = GetContentView()->uiPosition;
  const Vec2 movable(ShouldScrollHorizontal(), ShouldScrollVertical() || !ShouldScrollHorizontal());
  const Vec2 remaining = (targetUIPosition_ - position) * movable;
  if (SqrLength(remaining) > kScrollRestSquared) {
    scrollVelocity_ = remaining * kScrollApproachRate;
    UpdateContentPosition(position + remaining * Clamp01(kScrollApproachRate * Time::Delta()));
  } else if (remaining != Vec2()) {
    UpdateContentPosition(glm::mix(position, targetUIPosition_, movable));
  } else {
    state_ = State::Idle;
  }
}
