#include "online/server/VimoServerAPI.h"

#include "frame/GameManager.h"
#include "kit/platform/PlatformUtil.h"
#include "kit/reachkit/Facade.h"

namespace VimoServerAPI {
namespace {

std::string DeviceText(const std::string& key) {
  return std::get<std::string>(Kelo::ReachKit::Facade::DeviceInfo()[key]);
}

void Answer(const VersionCallback& callback, const KeloServerAPI::Response& response) {
  if (response.HasError()) return callback(std::nullopt, response.error);
  VersionCheckState state;
  try {
    state = {.updateExists = response.body["updateExists"].AsBool(), .lockApp = response.body["lockApp"].AsBool()};
  } catch (const ContentError& error) {
    Log::Error("{}:\n while parsing response {}", Log::Excerpt(error.what()), Log::Excerpt(response.body.ToJson()));
    return callback(std::nullopt, KeloServerAPI::Error{KeloServerAPI::Error::kUnreadableAnswer,
                                                       fmt::format("Failed parsing with error {}", error.what())});
  }
  callback(state, std::nullopt);
}

}  // namespace

std::string GetCurrentVersion() { return DeviceText("BundleVersion"); }

void GetVersionCheckState(VersionCallback callback) {
  const Data::Map app = {
      {"platform", KeloServerAPI::PlatformToStoreString(Kelo::Platform::PlatformUtil::ActivePlatform())},
      {"version", GetCurrentVersion()},
      {"os", DeviceText("OperatingSystem")},
      {"osVersion", DeviceText("OperatingSystemVersion")}};
  GameManager::GetServerAPI()->SendRequest(
      {.endpointPath = GetVersionEndpointPath(), .postData = app},
      [callback](const KeloServerAPI::Response& response) { Answer(callback, response); }, VERSION_CACHE_MAX_AGE);
}

}  // namespace VimoServerAPI
