#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Engine.h"

/// The game server's answers, kept on disk until the next launch: a file for each `Request::GetCacheIdentifier`.
/// A disk that fails is logged, and gives a miss.
namespace KeloServerCache {

std::filesystem::path GetCacheRootDirectory();

void CacheJSONResponse(const std::string& identifier, const Data& body);
/// `maxAge` is in seconds; a negative one admits any age.
std::optional<Data> GetCachedJSONResponse(const std::string& identifier, int maxAge);
void ClearCache(const std::string& identifier);
void ClearAllCaches();

}  // namespace KeloServerCache
