// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/ExpressionSurface.h"

auto ExpressionSurface::UpdateExpressions() -> void { NotBuiltYet("ExpressionSurface::UpdateExpressions"); }
auto ExpressionSurface::OnActivate() -> void { NotBuiltYet("ExpressionSurface::OnActivate"); }
auto ExpressionSurface::OnDeactivate() -> void { NotBuiltYet("ExpressionSurface::OnDeactivate"); }
auto ExpressionSurface::OnFirstFrame() -> void { NotBuiltYet("ExpressionSurface::OnFirstFrame"); }
auto ExpressionSurface::ObjectAttached(Ref<ComponentContainer> /*object*/) -> void {
  NotBuiltYet("ExpressionSurface::ObjectAttached");
}
auto ExpressionSurface::ObjectDetached(Ref<ComponentContainer> /*object*/) -> void {
  NotBuiltYet("ExpressionSurface::ObjectDetached");
}
auto ExpressionSurface::ObjectAttachedToHand(Ref<PlaysetObject> /*object*/, Ref<Hand> /*hand*/) -> void {
  NotBuiltYet("ExpressionSurface::ObjectAttachedToHand");
}
auto ExpressionSurface::ObjectDetachedFromHand(Ref<PlaysetObject> /*object*/, Ref<Hand> /*hand*/) -> void {
  NotBuiltYet("ExpressionSurface::ObjectDetachedFromHand");
}
auto ExpressionSurface::Enter(Ref<Character> /*character*/) -> void { NotBuiltYet("ExpressionSurface::Enter"); }
auto ExpressionSurface::Leave(Ref<Character> /*character*/) -> void { NotBuiltYet("ExpressionSurface::Leave"); }
