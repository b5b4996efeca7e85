#pragma once

#include "engine/Engine.h"

namespace engine {
class UiRect;
}
class Banner;
class BannerContent;
class BannerSystemController;
struct RemoteBannerData;

/// Shows a banner that points at a button. A press on either folds it for good.
class SidewalkOnboardingBanner : public Behaviour {
 public:
  Ref<BannerSystemController> bannerSystemController;

  void ShowBanner(const RemoteBannerData& data, Ref<UiRect> attachedTo, float delay);
  void HideBanner();

 private:
  void OnBannerRequested(Ref<BannerContent> content, const std::string& surface);
  void ListenForPresses();
  void OnPressed(bool bannerPressed);

  Ref<Banner> banner_;
  std::string currentBannerName_;
  Ref<UiRect> buttonAttachedTo_;
  float openingDelay_ = 0;
};
