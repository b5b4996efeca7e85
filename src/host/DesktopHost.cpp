/*
 * Answers the game's questions about the device from the product info, the environment and small
 * private files, and shows pages, movies and tiles in place of a phone's. Facts, device id and
 * token are fetched on first use and then kept in memory. Things that end later, such as a page or
 * a browser visit, report back through `HostMessages`. Much depends on `options_.attended`: with
 * no one at the window, nothing may wait for a person.
 */
#include "host/DesktopHost.h"

#include <random>

#include "engine/storage/Files.h"
#include "engine/ui/UiGraphic.h"
#include "host/DesktopSystem.h"
#include "host/EventFile.h"
#include "host/HostBrowserVisit.h"
#include "host/HostMessages.h"
#include "host/HostMoviePage.h"
#include "host/HostSettingsPage.h"
#include "host/HostTiles.h"
#include "host/ServiceSettings.h"
#include "kit/platform/PlatformUtil.h"

namespace {

using Kelo::Platform::AndroidProductInfo;
using Kelo::Platform::ProductInfo;

constexpr char kOwnBundleId[] = "com.keloyust.kelovimowexo";
constexpr char kDeviceIdFile[] = "device_id";
constexpr char kTokenFile[] = "token";
constexpr size_t kDeviceIdLength = 32;

// Can be null, so each caller checks it and has an answer without it.
Ref<AndroidProductInfo> OwnProduct() {
  return Kelo::Platform::PlatformUtil::GetActiveProductInfo(kOwnBundleId).As<AndroidProductInfo>();
}

std::filesystem::path PrivateFolder() { return Files::DataFolder() / "private"; }

/// Empty when it is missing or cannot be read.
std::string ReadPrivateFile(const char* name) {
  // A missing file is an ordinary first run and passes silently; one that exists but fails to read
  // leaves a warning. The caller gets the same empty text for both.
  try {
    if (Files::Disk().Exists(PrivateFolder() / name)) return Files::Read(PrivateFolder() / name);
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
  }
  return {};
}

/// The folder is closed to others first, so that the file is never open to them.
void WritePrivateFile(const char* name, std::string_view contents) {
  using std::filesystem::perms;
  // A failure ends in a warning, so the game goes on with the value it holds in memory, which is
  // then lost at the next start.
  try {
    Files::Disk().CreateFolder(PrivateFolder());
    std::filesystem::permissions(PrivateFolder(), perms::owner_all);
    Files::WriteAtomically(PrivateFolder() / name, contents);
    std::filesystem::permissions(PrivateFolder() / name, perms::owner_read | perms::owner_write);
  } catch (const std::runtime_error& error) {
    Log::Warning("{}", error.what());
  }
}

// A String entry is taken as it stands, and the other types are parsed as JSON. The default "12"
// stays text in a String entry and becomes the number 12 elsewhere.
Data DefaultValueOf(const ProductInfo::KeloRemoteConfig& entry) {
  if (entry.Type == ProductInfo::KeloConfigType::String) return entry.DefaultValue;
  return Data::FromJson(entry.DefaultValue);
}

}  // namespace

Host::DeviceFacts DesktopHost::Device() {
  if (facts_) return *facts_;
  // An explicit language comes first. With none given and no one at the window, the empty name
  // goes to `ParseLocale`, which answers English without a country.
  const bool usesSystemLanguage = options_.language.empty() && (options_.attended || options_.systemLanguage);
  const auto locale = DesktopSystem::ParseLocale(usesSystemLanguage ? DesktopSystem::LocaleName() : options_.language);
  const Ref<AndroidProductInfo> product = OwnProduct();
  // `storeName` is not set here, so it stays empty.
  facts_ = {
      .bundleId = kOwnBundleId,
      .displayName = product ? product->DisplayName : "",
      .versionName = product ? product->Version : "",
      .versionCode = product ? product->VersionCode : 0,
      .language = locale.language,
      .country = locale.country,
      .timeZone = DesktopSystem::TimeZone(),
      .systemVersion = DesktopSystem::KernelVersion(),
      .architecture = DesktopSystem::Architecture(),
      .board = DesktopSystem::FirmwareEntry("board_name"),
      .manufacturer = DesktopSystem::FirmwareEntry("sys_vendor"),
      .brand = DesktopSystem::FirmwareEntry("product_family"),
      .hasCamera = DesktopSystem::HasCamera(),
  };
  return *facts_;
}

// Looks in memory, then in the file, and makes a new id only when neither has one of the right
// length.
std::string DesktopHost::GetDeviceId() {
  const bool keepsFiles = !Files::DataFolder().empty();
  if (deviceId_.empty() && keepsFiles) deviceId_ = ReadPrivateFile(kDeviceIdFile);
  // The length is the test of a usable id. An empty, cut or longer file, even one with just a line
  // break added, fails it and is replaced below.
  if (deviceId_.size() == kDeviceIdLength) return deviceId_;

  std::random_device random;
  // What was read may be of the wrong length, and the loop only appends. From empty, each random
  // number adds 8 hex digits, so four of them make 32.
  deviceId_.clear();
  while (deviceId_.size() < kDeviceIdLength) deviceId_ += fmt::format("{:08x}", random());
  // Without a data folder the id lasts only as long as this host.
  if (keepsFiles) WritePrivateFile(kDeviceIdFile, deviceId_);
  return deviceId_;
}

std::string DesktopHost::GetToken() {
  // An optional tells "not read yet" from "no token": after a first read that finds nothing, the
  // empty text is kept and the disk is not asked again.
  if (!token_) token_ = ReadPrivateFile(kTokenFile);
  return *token_;
}

void DesktopHost::SetToken(const std::string& token) {
  // Memory first, so that `GetToken` gives the new token even when the write fails.
  token_ = token;
  WritePrivateFile(kTokenFile, token);
}

std::optional<std::string> DesktopHost::ReadFile(const std::string& relativePath) {
  return Files::ReadPackage(relativePath);
}

bool DesktopHost::GetPackageFlag(std::string_view name) {
  const Ref<AndroidProductInfo> product = OwnProduct();
  // The one flag known here; any other name gives false.
  return name == "uses_apk_expansion" && product && product->UseExpansionFile;
}

bool DesktopHost::IsAppInstalled(const std::string& bundleId) {
  return bundleId == kOwnBundleId || DesktopSystem::HasApplication(bundleId);
}

bool DesktopHost::OpenUrl(const std::string& url) {
  if (!DesktopSystem::IsWebAddress(url)) return false;
  Log::Info("Opening {}", url);
  // With no one at the window the address counts as taken though no browser starts, so callers go
  // on as they would after a success.
  return !options_.attended || DesktopSystem::OpenInBrowser(url);
}

// The appear message goes out first, and each branch then sees to the disappear message: when the
// page closes, when the player returns from the browser, or at once with "error" if the address
// was refused.
void DesktopHost::OpenWebView(const WebView& view) {
  HostMessages::Post(view.willAppearMessage);
  if (view.url.empty()) {
    // The view is captured by copy, because the page closes long after this call and its reference
    // have ended.
    HostPage::Open<HostPage>("ParentsPage")->OnClosed.Add([view] { HostMessages::Post(view.didDisappearMessage); });
  } else if (OpenUrl(view.url)) {
    HostBrowserVisit::Begin(view.didDisappearMessage);
  } else {
    Log::Warning("{} could not be opened", view.url);
    HostMessages::Post(view.didDisappearMessage, "error");
  }
}

void DesktopHost::ShowSettings(const SettingsPage& page) {
  const Ref<HostSettingsPage> settings = HostPage::Open<HostSettingsPage>("SettingsPage");
  settings->Show(page, options_.muted);
  // The game reads its settings when it comes back from the background, which is where a phone's page puts it.
  settings->OnClosed.Add([] {
    App::SetPaused(true);
    App::SetPaused(false);
  });
}

// `PlayMovie` comes first because it sets `movie_`. The handler that lifts the suspension must be
// added before the movie can be closed, or the game's frames would stay suspended.
void DesktopHost::PlayIntroMovie(const std::string& filename) {
  PlayMovie({.path = filename, .aspect = Movie::Aspect::Fill});
  Frame::SetSuspended(true);
  movie_->OnClosed.Add([] { Frame::SetSuspended(false); });
  // Closing goes through the same handlers as a movie that was watched, so the game gets its
  // messages and its frames back.
  if (!options_.attended) movie_->Close();
}

void DesktopHost::PlayMovie(const Movie& movie) {
  // One movie at a time: the earlier one is closed before its page is replaced.
  if (movie_) movie_->Close();
  movie_ = HostPage::Open<HostMoviePage>("MoviePage");
  movie_->Play(movie);
  movie_->OnClosed.Add([] { HostMessages::Post("InvokeOnVideoDidDisappear"); });
  HostMessages::Post("InvokeOnVideoWillAppear");
}

void DesktopHost::ToggleGuiEnabled(bool enabled) { Tiles().Group->TakesPointers = enabled; }

void DesktopHost::ToggleSettings(bool shown) {
  // Hiding a tile before the tiles exist has nothing to do, and this check keeps it from loading
  // them. The same holds for the two methods below.
  if (shown || tiles_) HostTiles::Toggle(Tiles().SettingsTile, shown);
}

void DesktopHost::ToggleGrownups(bool shown) {
  if (shown || tiles_) HostTiles::Toggle(Tiles().GrownupsTile, shown);
}

void DesktopHost::TogglePromo(bool shown, const std::string& imageUrl) {
  if (shown || tiles_) HostTiles::Toggle(Tiles().PromoTile, shown);
  // The picture is set only when the tile is shown, as `Tiles()` would otherwise create the tiles
  // just to hide one.
  if (shown) Tiles().SetPromoPicture(imageUrl);
}

std::string DesktopHost::GetRemoteConfigs() {
  Data values = Data::Map();
  if (const Ref<AndroidProductInfo> product = OwnProduct()) {
    for (const ProductInfo::KeloRemoteConfig& entry : product->RemoteConfig)
      values.Set(entry.Key, DefaultValueOf(entry));
  }
  // Set after the product's defaults, so that for a key in both the service settings' value is the
  // one returned.
  for (const auto& [key, value] : ServiceSettings::Current().RemoteConfig) values.Set(key, value);
  return values.ToJson();
}

void DesktopHost::TrackEvent(const std::string& name) { EventFile::Append("event", name); }

void DesktopHost::TrackEventWithProperties(const std::string& name, const std::string& propertiesJson) {
  EventFile::Append("event", name, Data::FromJson(propertiesJson));
}

void DesktopHost::TrackAttributionEvent(const std::string& token) { EventFile::Append("attribution", token); }

void DesktopHost::SendCrashDetails(const std::string& details) { EventFile::Append("crash", details); }

// Creates the tiles on first use. They outlive the scene they were made in, so the reference kept
// here serves later scenes too.
HostTiles& DesktopHost::Tiles() {
  if (!tiles_) {
    tiles_ = Instantiate(Assets::Load<HostTiles>("Host/Tiles"));
    tiles_->node()->KeepAcrossScenes();
  }
  return *tiles_;
}
