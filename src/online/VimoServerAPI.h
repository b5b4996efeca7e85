/*
 * Declares a version check whose outcome reaches the caller through a callback, as an optional
 * state beside an optional error, so test each before reading it.
 */
#pragma once

#include "online/KeloServerAPI.h"

/// The game server's version check.
namespace VimoServerAPI {

struct VersionCheckState {
  bool updateExists = false;
  bool lockApp = false;
};

using VersionCallback = Action<const std::optional<VersionCheckState>&, const std::optional<KeloServerAPI::Error>&>;

inline constexpr int VERSION_CACHE_MAX_AGE = 3600;  ///< Seconds.

std::string GetCurrentVersion();
void GetVersionCheckState(VersionCallback callback);

}  // namespace VimoServerAPI
