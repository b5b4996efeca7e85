/*
 * Reads the service settings from a JSON file in the data folder on the first call of Current, and
 * hands out the same shared object from then on. Without a data folder or a file, or with a
 * damaged one, the defaults stand.
 */
#include "host/ServiceSettings.h"

#include "engine/storage/Files.h"

DESCRIBE(ServiceSettings, void, GameServer, GameServerStaging, GameServerDevelopment, GameServerGrowth, Mix, News,
         QASaveServer, QASaveServerPort, CrossPromotion, CrossPromotionStaging, ConnectivityProbes, ParentsPage,
         StorePage, AnalyticsTokenDebug, AnalyticsTokenRelease, RemoteConfig);

ServiceSettings& ServiceSettings::Current() {
  // The error of a damaged file reaches log listeners that ask for the settings in turn, and must find them.
  static ServiceSettings settings;
  static bool wasRead = false;
  // The flag is set before Read runs, so a nested call returns the defaults instead of reading
  // again.
  if (!std::exchange(wasRead, true)) settings = Read();
  return settings;
}

ServiceSettings ServiceSettings::Read() {
  if (Files::DataFolder().empty()) return {};
  const std::filesystem::path file = Files::DataFolder() / "settings.json";
  try {
    if (Files::Disk().Exists(file)) return Parse(Files::Read(file));
  } catch (const std::runtime_error& error) {
    Log::Error("{} is not used: {}", file.string(), error.what());
  }
  return {};
}

ServiceSettings ServiceSettings::Parse(std::string_view json) {
  return FromData<ServiceSettings>(Data::FromJson(json));
}
