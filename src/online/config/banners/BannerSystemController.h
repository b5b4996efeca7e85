#pragma once

#include "online/config/banners/BannerLibrary.h"

namespace Banners {

/// Announces a banner of its library to the surfaces, of which the one that is named shows it.
class BannerSystemController : public Behaviour {
 public:
  Ref<BannerLibrary> bannerLibrary;

  /// With the name of the surface.
  Event<const BannerContent&, const std::string&> OnPresentBannerEventHandler;

  bool BannerExsists(std::string_view bannerName) const { return bannerLibrary->GetBanner(bannerName); }
  /// Does nothing for a banner that the library lacks. No banner follows its link.
  void RequestBanner(std::string_view bannerName, const std::string& surfaceName, std::string_view url = {});
};

}  // namespace Banners
