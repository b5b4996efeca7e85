#include "online/server/KeloServerCache.h"

#include "engine/storage/Files.h"
#include "engine/storage/Md5.h"
#include "online/server/KeloServerTimestamp.h"

namespace KeloServerCache {
namespace {

constexpr int CACHE_VERSION = 1;

std::filesystem::path FileOf(const std::string& identifier) {
  return GetCacheRootDirectory() / (Md5::Hex(identifier) + ".json");
}

std::optional<Data> BodyOf(const Data& entry, const std::string& identifier, int maxAge) {
  if (entry["cacheVersion"].AsInteger() != CACHE_VERSION) return {};
  if (const std::string& stored = entry["requestString"].AsText(); stored != identifier) {
    Log::Warning("Seems to be a hash collision between {} and {}. The caching will work poorly", identifier, stored);
    return {};
  }
  if (maxAge >= 0 && KeloServerTimestamp::Now() - entry["timestamp"].AsNumber() > maxAge) return {};
  return Data(Data::FromJson(entry["cachedJSON"].AsText()).AsMap());
}

void Remove(const std::filesystem::path& path) {
  try {
    Files::Disk().Remove(path);
  } catch (const FileError& error) {
    Log::Warning("Failed to clear cached json: {}", error.what());
  }
}

}  // namespace

std::filesystem::path GetCacheRootDirectory() { return Files::DataFolder() / "cache" / "KeloServerCache"; }

void CacheJSONResponse(const std::string& identifier, const Data& body) {
  const Data entry = Data::Map{{"cachedJSON", body.ToJson()},
                               {"requestString", identifier},
                               {"timestamp", KeloServerTimestamp::Now()},
                               {"cacheVersion", CACHE_VERSION}};
  try {
    Files::WriteAtomically(FileOf(identifier), entry.ToJson());
  } catch (const FileError& error) {
    Log::Warning("Failed to cache json for requestString {}: {}", identifier, error.what());
  }
}

std::optional<Data> GetCachedJSONResponse(const std::string& identifier, int maxAge) {
  try {
    const std::filesystem::path file = FileOf(identifier);
    if (!Files::Disk().Exists(file)) return {};
    return BodyOf(Data::FromJson(Files::Read(file)), identifier, maxAge);
  } catch (const std::runtime_error& error) {
    Log::Error("Failed to get cached json for requestString {} because of error {}", identifier, error.what());
    return {};
  }
}

void ClearCache(const std::string& identifier) { Remove(FileOf(identifier)); }

void ClearAllCaches() { Remove(GetCacheRootDirectory()); }

}  // namespace KeloServerCache
