// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CEDragOrigin.h"

auto CEDragOrigin::Init(CharacterExpression /*expression*/, const SVGMeshResource::Reference& /*drawing*/) -> void {
  NotBuiltYet("CEDragOrigin::Init");
}
auto CEDragOrigin::Show(float /*delay*/, float /*time*/) -> void { NotBuiltYet("CEDragOrigin::Show"); }
auto CEDragOrigin::Hide(bool /*directly*/, float /*delay*/, float /*time*/) -> void {
  NotBuiltYet("CEDragOrigin::Hide");
}
auto CEDragOrigin::SwipeBetweenPanelsSwoosh(bool /*left*/) -> void {
  NotBuiltYet("CEDragOrigin::SwipeBetweenPanelsSwoosh");
}
auto CEDragOrigin::SetDetachable(bool /*detachable*/) -> void { NotBuiltYet("CEDragOrigin::SetDetachable"); }
auto CEDragOrigin::OnPointerDown(const PointerEvent& /*event*/) -> void { NotBuiltYet("CEDragOrigin::OnPointerDown"); }
auto CEDragOrigin::OnPointerUp(const PointerEvent& /*event*/) -> void { NotBuiltYet("CEDragOrigin::OnPointerUp"); }
auto CEDragOrigin::OnDrag(const PointerEvent& /*event*/) -> void { NotBuiltYet("CEDragOrigin::OnDrag"); }
auto CEDragOrigin::OnFirstFrame() -> void { NotBuiltYet("CEDragOrigin::OnFirstFrame"); }
auto CEDragOrigin::Tick() -> void { NotBuiltYet("CEDragOrigin::Tick"); }
auto CEDragOrigin::Pull(DragContainer& /*drag*/) -> void { NotBuiltYet("CEDragOrigin::Pull"); }
auto CEDragOrigin::Stretch(Vec2 /*direction*/, float /*pull*/) -> void { NotBuiltYet("CEDragOrigin::Stretch"); }
auto CEDragOrigin::TearOff(DragContainer& /*drag*/) -> void { NotBuiltYet("CEDragOrigin::TearOff"); }
auto CEDragOrigin::Carry(DragContainer& /*drag*/) -> void { NotBuiltYet("CEDragOrigin::Carry"); }
auto CEDragOrigin::ConnectedPointer() const -> std::optional<int> { NotBuiltYet("CEDragOrigin::ConnectedPointer"); }
auto CEDragOrigin::RemoveConnectedDrag() -> void { NotBuiltYet("CEDragOrigin::RemoveConnectedDrag"); }
auto CEDragOrigin::ReturnToOriginalState(bool /*easeIn*/) -> void {
  NotBuiltYet("CEDragOrigin::ReturnToOriginalState");
}
auto CEDragOrigin::OnMenuClosed() -> void { NotBuiltYet("CEDragOrigin::OnMenuClosed"); }
