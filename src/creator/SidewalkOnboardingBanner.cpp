// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "creator/SidewalkOnboardingBanner.h"

auto SidewalkOnboardingBanner::ShowBanner(const Banners::RemoteBannerData& /*data*/, Ref<UiRect> /*attachedTo*/,
                                          float /*delay*/) -> void {
  NotBuiltYet("SidewalkOnboardingBanner::ShowBanner");
}
auto SidewalkOnboardingBanner::HideBanner() -> void { NotBuiltYet("SidewalkOnboardingBanner::HideBanner"); }
auto SidewalkOnboardingBanner::OnBannerRequested(const Banners::BannerContent& /*content*/,
                                                 const std::string& /*surface*/) -> void {
  NotBuiltYet("SidewalkOnboardingBanner::OnBannerRequested");
}
auto SidewalkOnboardingBanner::ListenForPresses() -> void { NotBuiltYet("SidewalkOnboardingBanner::ListenForPresses"); }
auto SidewalkOnboardingBanner::OnPressed(bool /*bannerPressed*/) -> void {
  NotBuiltYet("SidewalkOnboardingBanner::OnPressed");
}
