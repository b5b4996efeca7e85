/*
 * Looks up the requested banner and raises one event for all surfaces, leaving it to each of them
 * to compare the surface name.
 */
#include "online/config/banners/BannerSystemController.h"

namespace Banners {

DESCRIBE(BannerSystemController, Behaviour, bannerLibrary);

void BannerSystemController::RequestBanner(std::string_view bannerName, const std::string& surfaceName,
                                           std::string_view /*url*/) {
  if (const BannerContent* content = bannerLibrary->GetBanner(bannerName))
    OnPresentBannerEventHandler.Raise(*content, surfaceName);
}

}  // namespace Banners
