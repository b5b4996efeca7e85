/*
 * Requests the interior's banner on the first frame, after its own activation, the stage at which
 * surfaces add their handlers.
 */
#include "online/config/banners/RequestBanner.h"

#include "online/config/banners/BannerRemoteConfigReader.h"
#include "online/config/banners/BannerSystemController.h"

namespace Banners {

DESCRIBE(RequestBanner, Behaviour, bannerSystemController);

void RequestBanner::OnFirstFrame() {
  auto choice = BannerRemoteConfigReader::GetRemoteBannerData(BannerRemoteConfigKeys::HdInteriorBanner);
  // An unknown banner replaces the whole choice, surface included, so the default banner goes to
  // its default surface.
  if (!choice || !bannerSystemController->BannerExsists(choice->Name))
    choice = {.Name = kDefaultBanner, .Surface = kDefaultSurface};
  bannerSystemController->RequestBanner(choice->Name, choice->Surface, choice->Url);
}

}  // namespace Banners
