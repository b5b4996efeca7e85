// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/BobStuffOnSurface.h"

auto BobStuffOnSurface::ChangeFacialExpressionSettings(bool /*forceExpression*/, CharacterExpression /*expression*/)
    -> void {
  NotBuiltYet("BobStuffOnSurface::ChangeFacialExpressionSettings");
}
auto BobStuffOnSurface::GetLocalSinkPosY(Ref<PlaysetObject> /*object*/) const -> float {
  NotBuiltYet("BobStuffOnSurface::GetLocalSinkPosY");
}
auto BobStuffOnSurface::OnEditorValidate() -> void { NotBuiltYet("BobStuffOnSurface::OnEditorValidate"); }
auto BobStuffOnSurface::OnCreate() -> void { NotBuiltYet("BobStuffOnSurface::OnCreate"); }
auto BobStuffOnSurface::OnActivate() -> void { NotBuiltYet("BobStuffOnSurface::OnActivate"); }
auto BobStuffOnSurface::OnDeactivate() -> void { NotBuiltYet("BobStuffOnSurface::OnDeactivate"); }
auto BobStuffOnSurface::Bobber::AddHierarchy(Ref<Node> /*root*/) -> void {
  NotBuiltYet("BobStuffOnSurface::Bobber::AddHierarchy");
}
auto BobStuffOnSurface::Bobber::RemoveHierarchy(Ref<Node> /*root*/, bool /*hadForcedExpression*/) -> void {
  NotBuiltYet("BobStuffOnSurface::Bobber::RemoveHierarchy");
}
auto BobStuffOnSurface::Bobber::AnimateFaces(CharacterExpression /*expression*/) const -> void {
  NotBuiltYet("BobStuffOnSurface::Bobber::AnimateFaces");
}
auto BobStuffOnSurface::Bobber::ForceStopBlinking(bool /*stop*/) -> void {
  NotBuiltYet("BobStuffOnSurface::Bobber::ForceStopBlinking");
}
auto BobStuffOnSurface::LateTick() -> void { NotBuiltYet("BobStuffOnSurface::LateTick"); }
auto BobStuffOnSurface::OnAttachToSurface(Ref<ComponentContainer> /*container*/) -> void {
  NotBuiltYet("BobStuffOnSurface::OnAttachToSurface");
}
auto BobStuffOnSurface::OnDetachFromSurface(Ref<ComponentContainer> /*container*/) -> void {
  NotBuiltYet("BobStuffOnSurface::OnDetachFromSurface");
}
auto BobStuffOnSurface::OnAttachToChildOfSurface(Ref<ComponentContainer> /*container*/) -> void {
  NotBuiltYet("BobStuffOnSurface::OnAttachToChildOfSurface");
}
auto BobStuffOnSurface::OnDetachFromChildOfSurface(Ref<ComponentContainer> /*container*/) -> void {
  NotBuiltYet("BobStuffOnSurface::OnDetachFromChildOfSurface");
}
auto BobStuffOnSurface::CarrierOf(Ref<ComponentContainer> /*container*/) -> Bobber* {
  NotBuiltYet("BobStuffOnSurface::CarrierOf");
}
auto BobStuffOnSurface::Setup(Bobber& /*bobber*/, bool /*shouldRandomizeTimeOffset*/) const -> void {
  NotBuiltYet("BobStuffOnSurface::Setup");
}
auto BobStuffOnSurface::RestHeight(const PlaysetObject& /*object*/) const -> float {
  NotBuiltYet("BobStuffOnSurface::RestHeight");
}
auto BobStuffOnSurface::ForceFaces(Bobber& /*bobber*/) const -> void { NotBuiltYet("BobStuffOnSurface::ForceFaces"); }
auto BobStuffOnSurface::Move(Bobber& /*bobber*/) const -> void { NotBuiltYet("BobStuffOnSurface::Move"); }
auto BobStuffOnSurface::Bounce(Bobber& /*bobber*/) const -> float { NotBuiltYet("BobStuffOnSurface::Bounce"); }
auto BobStuffOnSurface::Sink() -> void { NotBuiltYet("BobStuffOnSurface::Sink"); }
auto BobStuffOnSurface::BottomBelow(float /*worldX*/) const -> float { NotBuiltYet("BobStuffOnSurface::BottomBelow"); }
