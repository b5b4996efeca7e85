// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/FacialExpressionForcer.h"

auto FacialExpressionForcer::SetIsEnabled(bool /*enabled*/) -> void {
  NotBuiltYet("FacialExpressionForcer::SetIsEnabled");
}
auto FacialExpressionForcer::OnButtonTap() -> void { NotBuiltYet("FacialExpressionForcer::OnButtonTap"); }
auto FacialExpressionForcer::OnActivate() -> void { NotBuiltYet("FacialExpressionForcer::OnActivate"); }
auto FacialExpressionForcer::OnDeactivate() -> void { NotBuiltYet("FacialExpressionForcer::OnDeactivate"); }
auto FacialExpressionForcer::OnFirstFrame() -> void { NotBuiltYet("FacialExpressionForcer::OnFirstFrame"); }
auto FacialExpressionForcer::Tick() -> void { NotBuiltYet("FacialExpressionForcer::Tick"); }
auto FacialExpressionForcer::LateTick() -> void { NotBuiltYet("FacialExpressionForcer::LateTick"); }
auto FacialExpressionForcer::Show(CharacterExpression /*expression*/) const -> void {
  NotBuiltYet("FacialExpressionForcer::Show");
}
