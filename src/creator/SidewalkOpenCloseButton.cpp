// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/SidewalkOpenCloseButton.h"

auto SidewalkOpenCloseButton::SetEntryPointHidden(bool /*hidden*/, const std::string& /*source*/, bool /*animate*/)
    -> void {
  NotBuiltYet("SidewalkOpenCloseButton::SetEntryPointHidden");
}
auto SidewalkOpenCloseButton::PlayOnboarding() -> void { NotBuiltYet("SidewalkOpenCloseButton::PlayOnboarding"); }
auto SidewalkOpenCloseButton::OnToggle() -> void { NotBuiltYet("SidewalkOpenCloseButton::OnToggle"); }
auto SidewalkOpenCloseButton::OnCreate() -> void { NotBuiltYet("SidewalkOpenCloseButton::OnCreate"); }
auto SidewalkOpenCloseButton::Show(bool /*animate*/) -> void { NotBuiltYet("SidewalkOpenCloseButton::Show"); }
auto SidewalkOpenCloseButton::Hide(bool /*animate*/) -> void { NotBuiltYet("SidewalkOpenCloseButton::Hide"); }
auto SidewalkOpenCloseButton::Open() -> void { NotBuiltYet("SidewalkOpenCloseButton::Open"); }
auto SidewalkOpenCloseButton::Close() -> void { NotBuiltYet("SidewalkOpenCloseButton::Close"); }
auto SidewalkOpenCloseButton::ShownY() const -> float { NotBuiltYet("SidewalkOpenCloseButton::ShownY"); }
auto SidewalkOpenCloseButton::MoveTo(float /*y*/, bool /*animate*/, Ease /*ease*/) -> void {
  NotBuiltYet("SidewalkOpenCloseButton::MoveTo");
}
auto SidewalkOpenCloseButton::PlayAnimation(Ref<MeshAnimationAsset> /*animation*/) -> void {
  NotBuiltYet("SidewalkOpenCloseButton::PlayAnimation");
}
auto SidewalkOpenCloseButton::OnInsetsApplied(Vec2 /*offsetMin*/, Vec2 /*offsetMax*/) -> void {
  NotBuiltYet("SidewalkOpenCloseButton::OnInsetsApplied");
}
