// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/FacialExpressionOnMaskTap.h"

auto FacialExpressionOnMaskTap::OnActivate() -> void { NotBuiltYet("FacialExpressionOnMaskTap::OnActivate"); }
auto FacialExpressionOnMaskTap::OnDeactivate() -> void { NotBuiltYet("FacialExpressionOnMaskTap::OnDeactivate"); }
auto FacialExpressionOnMaskTap::OnButtonTap() -> void { NotBuiltYet("FacialExpressionOnMaskTap::OnButtonTap"); }
auto FacialExpressionOnMaskTap::SetActiveCharacter(Ref<ComponentContainer> /*newParent*/) -> void {
  NotBuiltYet("FacialExpressionOnMaskTap::SetActiveCharacter");
}
auto FacialExpressionOnMaskTap::ResetActiveFaceAnimator(Ref<ComponentContainer> /*oldParent*/) -> void {
  NotBuiltYet("FacialExpressionOnMaskTap::ResetActiveFaceAnimator");
}
