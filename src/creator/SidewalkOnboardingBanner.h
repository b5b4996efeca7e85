#pragma once

#include "engine/Engine.h"

namespace engine {
class UiRect;
}
namespace Banners {
class Banner;
class BannerSystemController;
struct BannerContent;
struct RemoteBannerData;
}  // namespace Banners

/// Shows a banner that points at a button. A press on either folds it for good.
class SidewalkOnboardingBanner : public Behaviour {
 public:
  Ref<Banners::BannerSystemController> bannerSystemController;
  /// Stands on the button's other side where the screen has no room for the banner asked for.
  Ref<Node> otherSideBanner;

  void ShowBanner(const Banners::RemoteBannerData& data, Ref<UiRect> attachedTo, float delay);
  void HideBanner();

 private:
  void OnBannerRequested(const Banners::BannerContent& content, const std::string& surface);
  Ref<Banners::Banner> Present(Ref<Node> bannerTemplate);
  bool HasRoomBesideButton(const Banners::Banner& banner) const;
  void ListenForPresses();
  void OnPressed(bool bannerPressed);
  void OnCloseButtonPressed();

  Ref<Banners::Banner> banner_;
  std::string currentBannerName_;
  Ref<UiRect> buttonAttachedTo_;
  float openingDelay_ = 0;
  Ref<UiRect> listenedButton_;  ///< Presses on it are heard already.
};
