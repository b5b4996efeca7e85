#pragma once

#include "online/server/KeloServerAPI.h"

/// The game server's version check.
namespace VimoServerAPI {

struct VersionCheckState {
  bool updateExists = false;
  bool lockApp = false;
};

using VersionCallback = Action<const std::optional<VersionCheckState>&, const std::optional<KeloServerAPI::Error>&>;

inline constexpr int VERSION_CACHE_MAX_AGE = 3600;  ///< Seconds.

inline std::string GetVersionEndpointPath() { return "/version"; }
std::string GetCurrentVersion();
/// The callback gets either a state or an error.
void GetVersionCheckState(VersionCallback callback);

}  // namespace VimoServerAPI
