/*
 * Fetches the promotion in two requests, the second built from the answer to the first.
 * `LoadAsync` gets the list of apps, has `Native` mark those that are installed, and posts that
 * list with the device's details to receive the tile. The steps report failure through `Fail`,
 * which sets `State`, and `LoadAsync` alone raises the events. A new load needs `Clear` first.
 */
#include "kit/reachkit/Service.h"

#include "engine/storage/Preferences.h"
#include "engine/web/WebRequest.h"
#include "engine/window/Screen.h"
#include "host/ServiceSettings.h"
#include "kit/reachkit/Controller.h"
#include "kit/reachkit/Native.h"
#include "kit/reachkit/Version.h"

namespace Kelo::ReachKit {

DESCRIBE_ENUM(ServiceState, Unknown, Loading, Complete, Error);
DESCRIBE(Service, Behaviour, State, Error);

namespace {

constexpr char kBaseUrlPreference[] = "KeloReachKitBaseUrl";

// The mode is read on each call, so a change takes effect with the next address. An unknown mode
// and an empty setting both give no address.
std::optional<std::string> PromoServiceUrl(std::string_view path) {
  std::string base;
  switch (Service::Mode()) {
    case ServiceMode::Local: base = ServiceDebug::BaseUrl(); break;
    case ServiceMode::Debug: base = ServiceSettings::Current().CrossPromotionStaging; break;
    case ServiceMode::Release: base = ServiceSettings::Current().CrossPromotion; break;
    case ServiceMode::Unknown: break;
  }
  if (base.empty()) return std::nullopt;
  return base.append(path);
}

WebRequest PostJson(std::string url, Data::Map body) {
  return WebRequest::Post(std::move(url), Data(std::move(body)).ToJson(),
                          {.Headers = {{"Content-Type", "application/json"}}});
}

Data::Map AppListRequestBody() {
  return {{"platform", Native::Platform()}, {"keloreachkit_sdk_version", Version::Current()}};
}

// `apps` should already have `Installed` filled in, as `LoadPromoDataAsync` sees to before it
// calls this.
Data::Map TitleTileRequestBody(const List<App>& apps) {
  Data::Map features;
  for (const auto& [name, supported] : Native::PlatformFeatures()) {
    features.emplace_back(UnderscoreAndPascalUtils::PascalToUnderscoreCase(name), supported);
  }
  return {
      {"total_memory", Native::TotalMemory()},
      {"bundle_id", Native::BundleId()},
      {"bundle_version", Native::BundleVersion()},
      {"bundle_version_code", Native::BundleVersionCode()},
      {"apps", App::ListToJson(apps)},
      {"internet_connection_type", Native::InternetConnectionType()},
      {"language", Native::Language()},
      {"locale", Native::Locale()},
      {"operating_system", Native::OperatingSystem()},
      {"operating_system_version", Native::OperatingSystemVersion()},
      {"platform", Native::Platform()},
      {"platform_features", std::move(features)},
      {"region", Native::Region()},
      {"screen_density", Screen::Dpi()},
      {"screen_orientation", Native::ScreenOrientation()},
      {"screen_height", Screen::Height()},
      {"screen_width", Screen::Width()},
      {"screen_adjusted_height", Screen::Height()},
      {"screen_adjusted_width", Screen::Width()},
      {"time_zone", Native::TimeZone()},
      {"url_scheme", Native::UrlScheme()},
      {"vendor_id", Native::VendorId()},
      {"company_name", "Kelo Yust"},
      {"keloreachkit_sdk_version", Version::Current()},
      {"android_device_architecture", Native::AndroidDeviceArchitecture()},
  };
}

/// `arrow` introduces the error after a list of headers.
std::string DownloadFailure(std::string_view what, const WebRequest& request, std::string_view arrow) {
  if (request.Headers().empty()) {
    return fmt::format("Could not download {} data.\n-> No response headers. \n->Actual Error: {}", what,
                       Log::Excerpt(request.Error()));
  }
  // What the server sent is quoted in part: the text goes to the log.
  constexpr size_t kHeadersQuoted = 20;
  std::string headers;
  size_t quoted = 0;
  for (const auto& [name, value] : request.Headers()) {
    // Counts before it compares: with 20 headers all are quoted, and with 21 the last gives way to
    // the dots.
    if (++quoted > kHeadersQuoted) {
      headers += "\t...\n";
      break;
    }
    headers += fmt::format("\t{} = {}\n", Log::Excerpt(name), Log::Excerpt(value));
  }
  return fmt::format("Could not download {} data.\n-> Response Header: {{\n{}}}\n\n{}Actual Error: {}", what, headers,
                     arrow, Log::Excerpt(request.Error()));
}

}  // namespace

// Unknown as long as there is no controller, which `LoadAsync` takes as a reason to wait.
ServiceMode Service::Mode() {
  const Ref<Controller> controller = Controller::Instance();
  return controller ? controller->ServiceMode() : ServiceMode::Unknown;
}

std::optional<std::string> Service::ConfigUrl() { return PromoServiceUrl("/api/appList"); }

std::optional<std::string> Service::PromoUrl() { return PromoServiceUrl("/api/titleTile"); }

void Service::Load() {
  // A load that is running, complete or failed is left alone, so repeated calls send no further
  // requests.
  if (State != ServiceState::Unknown) return;
  State = ServiceState::Loading;
  StartRoutine(LoadAsync());
}

void Service::Clear() {
  // Comes first, so that an answer still on its way cannot fill the data again after the reset.
  StopAllRoutines();
  ConfigData.reset();
  PromoData.reset();
  Error.clear();
  State = ServiceState::Unknown;
  Timestamp = 0;
}

Routine Service::LoadAsync() {
  // Gives the controller one frame to appear or to learn its mode. If the mode is still unknown
  // then, `ConfigUrl` is empty and the load fails.
  if (Mode() == ServiceMode::Unknown) co_await NextFrame();
  co_await LoadConfigDataAsync();
  if (State != ServiceState::Error) co_await LoadPromoDataAsync();
  if (State == ServiceState::Error) {
    OnError.Raise();
    co_return;
  }
  State = ServiceState::Complete;
  // Set only on success, and before the event, so that listeners find the time of this load.
  Timestamp = Time::Real();
  OnComplete.Raise();
}

Routine Service::LoadConfigDataAsync() {
  const std::optional<std::string> url = ConfigUrl();
  if (!url) co_return Fail("Could not retrieve a valid ConfigUrl");
  // The request is a local of the coroutine, so it stays alive while the routine waits for the
  // answer and can be read afterwards.
  const WebRequest request = PostJson(*url, AppListRequestBody());
  co_await request;
  if (!request.Error().empty()) co_return Fail(DownloadFailure("config", request, "->"));
  try {
    ConfigData = {App::ListFromJson(request.Body())};
  } catch (const ContentError& error) {
    Fail(fmt::format("Could not parse config data: {}", error.what()));
    Log::Error("{}", Error);
  }
}

Routine Service::LoadPromoDataAsync() {
  // `ConfigData` is set by now, because `LoadAsync` comes here only when the first step did not
  // fail. The marked list replaces the old one, so later readers of `ConfigData` see which apps
  // are installed.
  ConfigData->Apps = Native::CheckAppsAvailability(ConfigData->Apps);
  const WebRequest request = PostJson(PromoUrl().value_or(""), TitleTileRequestBody(ConfigData->Apps));
  co_await request;
  if (!request.Error().empty()) co_return Fail(DownloadFailure("promo", request, "-> "));
  Log::Info("LoadPromoDataAsync API call returned OK: {}", Log::Excerpt(request.Body()));
  try {
    PromoData = ServicePromoData::FromJson(request.Body());
  } catch (const ContentError& error) {
    Fail(fmt::format("Could not parse promo data: {}", error.what()));
    Log::Error("{}", Error);
  }
}

// Only records the failure and does not stop the caller, which has to return by itself. The event
// follows in `LoadAsync`.
void Service::Fail(std::string error) {
  Error = std::move(error);
  State = ServiceState::Error;
}

// Until an address has been stored, Local mode uses the same staging address as Debug mode.
std::string ServiceDebug::BaseUrl() {
  return Preferences::GetString(kBaseUrlPreference, ServiceSettings::Current().CrossPromotionStaging);
}

void ServiceDebug::SetBaseUrl(std::string_view url) { Preferences::SetString(kBaseUrlPreference, url); }

}  // namespace Kelo::ReachKit
