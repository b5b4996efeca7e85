// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/SidewalkObj.h"

auto SidewalkObj::OnCreate() -> void { NotBuiltYet("SidewalkObj::OnCreate"); }
auto SidewalkObj::OnAppPause(bool /*paused*/) -> void { NotBuiltYet("SidewalkObj::OnAppPause"); }
auto SidewalkObj::OnHold(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("SidewalkObj::OnHold"); }
auto SidewalkObj::OnMove(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("SidewalkObj::OnMove"); }
auto SidewalkObj::MiddleOnRelease(const VTouch& /*touch*/) -> bool { NotBuiltYet("SidewalkObj::MiddleOnRelease"); }
auto SidewalkObj::SetSidewalkPosition(Vec2 /*position*/, float /*walkSpeedModifier*/) -> void {
  NotBuiltYet("SidewalkObj::SetSidewalkPosition");
}
auto SidewalkObj::SetLastPlayedWithNow() -> void { NotBuiltYet("SidewalkObj::SetLastPlayedWithNow"); }
auto SidewalkObj::SetUpSideWalkDragging() -> void { NotBuiltYet("SidewalkObj::SetUpSideWalkDragging"); }
auto SidewalkObj::ReleaseCharacterControllingSideWalk(const VTouch& /*touch*/) -> void {
  NotBuiltYet("SidewalkObj::ReleaseCharacterControllingSideWalk");
}
auto SidewalkObj::PutCharacterInSideWalk(bool /*usedToControlSidewalk*/, bool /*addToMiddle*/) -> void {
  NotBuiltYet("SidewalkObj::PutCharacterInSideWalk");
}
auto SidewalkObj::DragOutsideSidewalk(const VTouch& /*touch*/) -> void {
  NotBuiltYet("SidewalkObj::DragOutsideSidewalk");
}
auto SidewalkObj::ExtraWidthLeft() const -> float { NotBuiltYet("SidewalkObj::ExtraWidthLeft"); }
auto SidewalkObj::ExtraWidthRight() const -> float { NotBuiltYet("SidewalkObj::ExtraWidthRight"); }
auto SidewalkObj::Touching(const VTouch& /*touch*/) -> void { NotBuiltYet("SidewalkObj::Touching"); }
auto SidewalkObj::IsOverOpenSidewalk() const -> bool { NotBuiltYet("SidewalkObj::IsOverOpenSidewalk"); }
auto SidewalkObj::WorldSpan() const -> std::pair<float, float> { NotBuiltYet("SidewalkObj::WorldSpan"); }
auto SidewalkObj::SerializableSidewalkObj::ShouldSpawn() -> bool {
  NotBuiltYet("SidewalkObj::SerializableSidewalkObj::ShouldSpawn");
}
auto SidewalkObj::SerializableSidewalkObj::CompareTo(const SerializableSidewalkObj& /*other*/) const -> int {
  NotBuiltYet("SidewalkObj::SerializableSidewalkObj::CompareTo");
}
