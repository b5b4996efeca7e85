#pragma once

#include "engine/Engine.h"

namespace Kelo::ReachKit {

// The records of the cross-promotion service. On the wire their keys are in snake_case, and unknown keys are ignored.
// Reading throws on a value of the wrong kind.

/// One of the maker's apps.
struct App {
  std::string BundleId;
  std::string Name;
  bool Installed = false;
  std::string UrlScheme;
  std::string CompanyName;

  static List<App> ListFromJson(std::string_view json);
  static std::string ListToJson(const List<App>& apps);
};

struct ServiceConfigData {
  List<App> Apps;
};

/// The tile to show.
struct ServicePromoData {
  std::string ImageUrl;
  std::string PageUrl;
  std::string CampaignId;
  std::string CampaignName;
  std::string PromoId;

  /// Both addresses are required. One may point into the package through "%streamingAssetsPath%", but not out of it.
  static ServicePromoData FromJson(std::string_view json);
  Data::Map ToProperties() const;
};

namespace UnderscoreAndPascalUtils {

/// "BundleVersionCode" gives "bundle_version_code".
std::string PascalToUnderscoreCase(std::string_view name);

}  // namespace UnderscoreAndPascalUtils
}  // namespace Kelo::ReachKit
