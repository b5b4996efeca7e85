/*
 * Turns the JSON text that remote configuration holds for a key into a banner choice. A missing or
 * empty text gives nothing quietly, while an unreadable one also logs a warning.
 */
#include "online/config/banners/BannerRemoteConfigReader.h"

#include "online/config/RemoteConfigManager.h"

namespace Banners {

std::optional<RemoteBannerData> BannerRemoteConfigReader::GetRemoteBannerData(const std::string& key) {
  std::string text;
  if (!RemoteConfigManager::I()->TryGetValue(key, text) || text.empty()) return {};
  try {
    const Data choice = Data::FromJson(text).AsMap();
    const auto field = [&](std::string_view name) {
      // An absent field and a null one both become empty text.
      const Data* value = choice.Find(name);
      return value && !value->IsNull() ? value->AsText() : "";
    };
    return RemoteBannerData{.Name = field("Name"), .Surface = field("Surface"), .Url = field("Url")};
  } catch (const ContentError& error) {
    Log::Warning("The remote banner {} cannot be read: {}", key, error.what());
    return {};
  }
}

}  // namespace Banners
