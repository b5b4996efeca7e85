// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "machines/TvAnimation.h"

auto TvAnimation::OnCreate() -> void { NotBuiltYet("TvAnimation::OnCreate"); }
auto TvAnimation::OnActivate() -> void { NotBuiltYet("TvAnimation::OnActivate"); }
auto TvAnimation::OnFirstFrame() -> void { NotBuiltYet("TvAnimation::OnFirstFrame"); }
auto TvAnimation::ManagedTick() -> void { NotBuiltYet("TvAnimation::ManagedTick"); }
auto TvAnimation::OnDeactivate() -> void { NotBuiltYet("TvAnimation::OnDeactivate"); }
auto TvAnimation::OnDestroyed() -> void { NotBuiltYet("TvAnimation::OnDestroyed"); }
auto TvAnimation::PlayDisc(const std::string& /*videoFilePath*/, bool /*playSound*/) -> void {
  NotBuiltYet("TvAnimation::PlayDisc");
}
auto TvAnimation::StopDisc() -> void { NotBuiltYet("TvAnimation::StopDisc"); }
auto TvAnimation::PlayOnceVideoAndReturnToNormal(const std::string& /*videoFilePath*/) -> void {
  NotBuiltYet("TvAnimation::PlayOnceVideoAndReturnToNormal");
}
auto TvAnimation::Unload() -> void { NotBuiltYet("TvAnimation::Unload"); }
auto TvAnimation::PathForDevice(const std::string& /*path*/, const std::string& /*lowEndPath*/) -> const std::string& {
  NotBuiltYet("TvAnimation::PathForDevice");
}
auto TvAnimation::_PlayDisc(std::string /*videoFilePath*/, bool /*playSound*/) -> Routine {
  NotBuiltYet("TvAnimation::_PlayDisc");
}
auto TvAnimation::OnRelease(const VTouch& /*touch*/, bool /*inside*/) -> void { NotBuiltYet("TvAnimation::OnRelease"); }
auto TvAnimation::OnOnceVideoFinished() -> void { NotBuiltYet("TvAnimation::OnOnceVideoFinished"); }
auto TvAnimation::PowerOff() -> void { NotBuiltYet("TvAnimation::PowerOff"); }
auto TvAnimation::WaitForSceneStart() -> void { NotBuiltYet("TvAnimation::WaitForSceneStart"); }
