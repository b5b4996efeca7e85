/*
 * Moves a content rectangle with one pointer and, once that is released, by its remaining speed.
 * Drag events position the content directly, while LateTick measures its velocity during the drag
 * and afterwards either coasts or springs back. Both rely on OverflowAt for the distance beyond
 * the ends, and both move through MoveContent, which applies the axis locks and raises the event.
 */
#include "engine/ui/UiScrollView.h"

#include "engine/ui/UiRect.h"

DESCRIBE(engine::UiScrollView, engine::Behaviour, Content, Viewport, Horizontal, Vertical, Elasticity, Deceleration);

namespace engine {

constexpr float kScrollRestSpeed = 1;
constexpr float kScrollRestOverflow = 0.01f;
constexpr float kScrollVelocityResponse = 20;  ///< How fast the measured speed follows the finger's, per second.
constexpr float kScrollStretch = 0.55f;        ///< How much of a drag beyond the end is followed, at first.

void UiScrollView::OnBeginDrag(const PointerEvent& event) {
  // A second finger is ignored until the first lets go.
  if (pointer_) return;
  pointer_ = event.PointerId;
  lastPosition_ = Content->AnchoredPosition();
  // Measured in the viewport's space, which stays put while the content moves, so the content
  // keeps its distance from the finger.
  grabOffset_ = lastPosition_ - View().ScreenToLocal(event.Position);
}

void UiScrollView::OnDrag(const PointerEvent& event) {
  if (pointer_ != event.PointerId) return;
  const Vec2 wanted = View().ScreenToLocal(event.Position) + grabOffset_;
  const Vec2 overflow = OverflowAt(wanted);
  const Vec2 stretch = overflow * kScrollStretch;
  // Stops at the end and adds a damped part of the excess, which approaches but never reaches the
  // view's size. In a view of 400, an overflow of 200 gives a stretch of 110, and 110 / 1.275
  // shows about 86.
  MoveContent(wanted - overflow + stretch / (glm::abs(stretch) / View().Size() + 1.f));
}

void UiScrollView::OnEndDrag(const PointerEvent& event) {
  if (pointer_ == event.PointerId) pointer_.reset();
}

void UiScrollView::OnDeactivate() {
  pointer_.reset();
  Velocity = {};
}

void UiScrollView::LateTick() {
  const float delta = Time::UnscaledDelta();
  Vec2 position = Content->AnchoredPosition();
  if (pointer_) {
    const Vec2 moved = position - std::exchange(lastPosition_, position);
    // Blending evens out jerky pointer steps, so the speed at release doesn't hang on the last
    // frame alone.
    Velocity = Lerp(Velocity, moved / delta, delta * kScrollVelocityResponse);
    return;
  }
  const Vec2 overflow = OverflowAt(position);
  for (int axis : {0, 1}) {
    float& speed = Velocity[axis];
    if (std::abs(overflow[axis]) > kScrollRestOverflow) {
      // The target is the nearest end. SmoothDamp also updates the speed, so a fast coast runs
      // past the end before it returns.
      position[axis] = SmoothDamp(position[axis], position[axis] - overflow[axis], speed, Elasticity, kInfinity, delta);
    } else {
      // The power makes the slowdown independent of the frame rate: at 0.135, a speed of 1000 is
      // 135 after one second, however many frames that took.
      speed = std::abs(speed) < kScrollRestSpeed ? 0 : speed * std::pow(Deceleration, delta);
      position[axis] += speed * delta;
    }
  }
  MoveContent(position);
}

const UiRect& UiScrollView::View() const { return Viewport ? *Viewport : *GetComponent<UiRect>(); }

Vec2 UiScrollView::OverflowAt(Vec2 contentPosition) const {
  // How far the content lies past its allowed range on each axis; zero within it. Content 1000
  // high in a view of 400 may rise by 0 to 600, so 650 gives 50 and -20 gives -20.
  const Rect view = View().LocalRect(), content = Content->LocalRect();
  // Where the content's node would stand if it were anchored at the given position.
  const Vec2 origin = XY(Content->node()->LocalPosition()) + contentPosition - Content->AnchoredPosition();
  const Vec2 upperLeft = origin + Vec2(content.x - view.x, content.Max().y - view.Max().y);
  // Never negative, so content smaller than the view has a range of zero and is held at the upper
  // left.
  const Vec2 slack = glm::max(content.Size() - view.Size(), Vec2());
  return upperLeft - Vec2(Clamp(upperLeft.x, -slack.x, 0), Clamp(upperLeft.y, 0, slack.y));
}

void UiScrollView::MoveContent(Vec2 position) {
  const Vec2 current = Content->AnchoredPosition();
  position = {Horizontal ? position.x : current.x, Vertical ? position.y : current.y};
  // LateTick comes here in every frame without a drag, so content at rest must not raise the
  // event.
  if (position == current) return;
  Content->SetAnchoredPosition(position);
  OnScrolled.Raise();
}

}  // namespace engine
