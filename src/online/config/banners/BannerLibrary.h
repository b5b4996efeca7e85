#pragma once

#include "engine/Engine.h"

namespace Banners {

struct BannerContent {
  std::string name;
  Ref<Node> banner;  ///< A template with a `Banner` on its top node.
};

/// The banners that can be asked for by name.
class BannerLibrary : public Asset {
 public:
  List<BannerContent> entries;

  /// Null when there is none.
  const BannerContent* GetBanner(std::string_view name) const;
};

}  // namespace Banners
