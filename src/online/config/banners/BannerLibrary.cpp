/*
 * Looks a banner up by its exact name; of two entries with one name, the first is found.
 */
#include "online/config/banners/BannerLibrary.h"

namespace Banners {

DESCRIBE(BannerContent, void, name, banner);
DESCRIBE(BannerLibrary, Asset, entries);

const BannerContent* BannerLibrary::GetBanner(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &BannerContent::name);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace Banners
