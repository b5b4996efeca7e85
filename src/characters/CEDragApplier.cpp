// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CEDragApplier.h"

auto CEDragApplier::Init(CharacterExpression /*expression*/, const SVGMeshResource::Reference& /*drawing*/,
                         AppliedAction /*onApplied*/) -> void {
  NotBuiltYet("CEDragApplier::Init");
}
auto CEDragApplier::DetachFromBase() -> void { NotBuiltYet("CEDragApplier::DetachFromBase"); }
auto CEDragApplier::Drag(Vec2 /*worldPoint*/, Vec2 /*localPoint*/) -> void { NotBuiltYet("CEDragApplier::Drag"); }
auto CEDragApplier::Release(bool /*directly*/) -> void { NotBuiltYet("CEDragApplier::Release"); }
auto CEDragApplier::LateTick() -> void { NotBuiltYet("CEDragApplier::LateTick"); }
auto CEDragApplier::GetCexToApply() const -> CharacterExpression { NotBuiltYet("CEDragApplier::GetCexToApply"); }
auto CEDragApplier::CollisionTest(Vec2 /*worldPoint*/) -> void { NotBuiltYet("CEDragApplier::CollisionTest"); }
auto CEDragApplier::TryApplyExpressionToCharacter(Ref<Character> /*character*/) -> bool {
  NotBuiltYet("CEDragApplier::TryApplyExpressionToCharacter");
}
auto CEDragApplier::WasTriedLast(Ref<Character> /*character*/) const -> bool {
  NotBuiltYet("CEDragApplier::WasTriedLast");
}
auto CEDragApplier::DoBounce() -> void { NotBuiltYet("CEDragApplier::DoBounce"); }
