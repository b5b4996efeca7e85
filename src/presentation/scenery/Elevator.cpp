// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "presentation/scenery/Elevator.h"

auto Elevator::Button::SetAnimatorFrame(int /*frame*/) const -> void {
  NotBuiltYet("Elevator::Button::SetAnimatorFrame");
}
auto Elevator::OnReleaseButton(const VTouch& /*touch*/, bool /*insideTouchArea*/, Ref<TouchInputParser> /*parser*/)
    -> void {
  NotBuiltYet("Elevator::OnReleaseButton");
}
auto Elevator::OnRelease(int /*index*/) -> void { NotBuiltYet("Elevator::OnRelease"); }
auto Elevator::GetSeat() const -> Ref<ComponentContainer> { NotBuiltYet("Elevator::GetSeat"); }
auto Elevator::OnCreate() -> void { NotBuiltYet("Elevator::OnCreate"); }
auto Elevator::OnActivate() -> void { NotBuiltYet("Elevator::OnActivate"); }
auto Elevator::OnFirstFrame() -> void { NotBuiltYet("Elevator::OnFirstFrame"); }
auto Elevator::ManagedLateTick() -> void { NotBuiltYet("Elevator::ManagedLateTick"); }
auto Elevator::OnDeactivate() -> void { NotBuiltYet("Elevator::OnDeactivate"); }
auto Elevator::OnDestroyed() -> void { NotBuiltYet("Elevator::OnDestroyed"); }
auto Elevator::StopArrival() -> void { NotBuiltYet("Elevator::StopArrival"); }
auto Elevator::_ReturnToNormalDelayed(int /*index*/) -> Routine { NotBuiltYet("Elevator::_ReturnToNormalDelayed"); }
auto Elevator::_PlayEffectsThenLoad(std::string /*floor*/) -> Routine { NotBuiltYet("Elevator::_PlayEffectsThenLoad"); }
auto Elevator::LoadScene(std::string /*floor*/) -> Routine { NotBuiltYet("Elevator::LoadScene"); }
auto Elevator::_OpenOnArrival() -> Routine { NotBuiltYet("Elevator::_OpenOnArrival"); }
auto Elevator::AnimatedDoors() const -> List<Ref<SceneObject>> { NotBuiltYet("Elevator::AnimatedDoors"); }
auto Elevator::ShutDoorsAtOnce() -> void { NotBuiltYet("Elevator::ShutDoorsAtOnce"); }
auto Elevator::StartMoveElevatorVertically(bool /*isLeavingScene*/) -> void {
  NotBuiltYet("Elevator::StartMoveElevatorVertically");
}
auto Elevator::TryMoveVertically() -> void { NotBuiltYet("Elevator::TryMoveVertically"); }
auto Elevator::TryUpdateFloorArrow() -> void { NotBuiltYet("Elevator::TryUpdateFloorArrow"); }
auto Elevator::SetControlsBusy(bool /*busy*/) -> void { NotBuiltYet("Elevator::SetControlsBusy"); }
