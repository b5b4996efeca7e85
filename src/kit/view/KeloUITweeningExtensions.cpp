/*
 * Builds each tween from a getter and a setter that hold the view and work on its UI position or
 * on its rect.
 */
#include "kit/view/KeloUITweeningExtensions.h"

#include "engine/animation/Tweens.h"
#include "kit/view/KeloView.h"
#include "placement/CollisionArea.h"

namespace KeloUITweeningExtensions {

// Moves through SetUIPosition, so the node follows at each step. Under a parent with a layout
// group only the stored position changes, and the node stays where it is.
Tween DOMove(Ref<KeloView> view, Vec2 endValue, float duration) {
  const auto set = [view](Vec2 position) { view->SetUIPosition(position); };
  return Tweens::To(view, [view] { return view->uiPosition; }, set, endValue, duration);
}

// Leaves y as it is at that moment, so it can run beside DOMoveY.
Tween DOMoveX(Ref<KeloView> view, float endValue, float duration) {
  const auto set = [view](float x) { view->SetUIPositionX(x); };
  return Tweens::To(view, [view] { return view->uiPosition.x; }, set, endValue, duration);
}

Tween DOMoveY(Ref<KeloView> view, float endValue, float duration) {
  const auto set = [view](float y) { view->SetUIPositionY(y); };
  return Tweens::To(view, [view] { return view->uiPosition.y; }, set, endValue, duration);
}

// The rect is looked up through the view on each call, so the view must have one while the tween
// runs.
Tween DOResize(Ref<KeloView> view, Vec2 endValue, float duration) {
  const auto set = [view](Vec2 size) { view->rect->SetSize(size.x, size.y); };
  return Tweens::To(view, [view] { return view->rect->GetLocalSize(); }, set, endValue, duration);
}

Tween DOResizeX(Ref<KeloView> view, float endValue, float duration) {
  const auto set = [view](float width) { view->rect->SetWidth(width); };
  return Tweens::To(view, [view] { return view->rect->GetWidth(); }, set, endValue, duration);
}

Tween DOResizeY(Ref<KeloView> view, float endValue, float duration) {
  const auto set = [view](float height) { view->rect->SetHeight(height); };
  return Tweens::To(view, [view] { return view->rect->GetHeight(); }, set, endValue, duration);
}

}  // namespace KeloUITweeningExtensions
