#pragma once

#include "engine/Engine.h"

namespace Kelo::ReachKit {

/// Passes analytics and attribution events on to the host, as far as the product allows them.
class Analytics : public Behaviour {
 public:
  void TrackEvent(const std::string& eventName, const Data::Map& eventInfo = {});
  void TrackAdjustEvent(const std::string& token);
  /// Once the service has loaded, only the apps in its list can count as installed.
  bool IsAppInstalled(const std::string& bundleID);
};

}  // namespace Kelo::ReachKit
