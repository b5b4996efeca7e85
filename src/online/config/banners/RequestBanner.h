#pragma once

#include "engine/Engine.h"

namespace Banners {

class BannerSystemController;

/// Asks for the banner of the home designer's interior: the one that is chosen remotely, or else the usual one.
class RequestBanner : public Behaviour {
 public:
  static constexpr const char* kDefaultBanner = "DefaultHDInteriorBanner";
  static constexpr const char* kDefaultSurface = "HDInteriorBannerSurfaceView";

  Ref<BannerSystemController> bannerSystemController;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Banners
