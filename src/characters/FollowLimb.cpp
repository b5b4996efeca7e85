// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/FollowLimb.h"

auto FollowLimb::RecalibratePivots() -> void { NotBuiltYet("FollowLimb::RecalibratePivots"); }
auto FollowLimb::FreezeAtOriginalRotation() -> void { NotBuiltYet("FollowLimb::FreezeAtOriginalRotation"); }
auto FollowLimb::MoveToOriginalRotation(bool /*instantly*/) -> void {
  NotBuiltYet("FollowLimb::MoveToOriginalRotation");
}
auto FollowLimb::FreezeAtAngle(float /*angle*/) -> void { NotBuiltYet("FollowLimb::FreezeAtAngle"); }
auto FollowLimb::HoldAngle(float /*angle*/) -> void { NotBuiltYet("FollowLimb::HoldAngle"); }
auto FollowLimb::OnHandHeldObject(Ref<PlaysetObject> /*object*/, Ref<Hand> /*hand*/) -> void {
  NotBuiltYet("FollowLimb::OnHandHeldObject");
}
auto FollowLimb::OnHandDropObject(Ref<PlaysetObject> /*object*/, Ref<Hand> /*hand*/) -> void {
  NotBuiltYet("FollowLimb::OnHandDropObject");
}
auto FollowLimb::OnCreate() -> void { NotBuiltYet("FollowLimb::OnCreate"); }
auto FollowLimb::OnActivate() -> void { NotBuiltYet("FollowLimb::OnActivate"); }
auto FollowLimb::OnDeactivate() -> void { NotBuiltYet("FollowLimb::OnDeactivate"); }
auto FollowLimb::OnFirstFrame() -> void { NotBuiltYet("FollowLimb::OnFirstFrame"); }
auto FollowLimb::Tick() -> void { NotBuiltYet("FollowLimb::Tick"); }
auto FollowLimb::RaisedAngle() const -> float { NotBuiltYet("FollowLimb::RaisedAngle"); }
auto FollowLimb::ChooseTargetAngle() -> void { NotBuiltYet("FollowLimb::ChooseTargetAngle"); }
auto FollowLimb::TrailBehind(Vec2 /*movement*/) -> void { NotBuiltYet("FollowLimb::TrailBehind"); }
auto FollowLimb::NoteBase() -> void { NotBuiltYet("FollowLimb::NoteBase"); }
