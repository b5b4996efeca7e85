/*
 * Takes a launch from creation to the start screen in two stages. On creation it settles what the
 * last run left in `Preferences`, such as a requested reset or a recorded crash, then starts the
 * services, registers the toggles, chooses the quality and counts the launch. From the first frame
 * on, a routine plays the movie and hands `LoadingManager` a transition to the start scene.
 * `IsLowEndDevice`, set in the first stage, is read again by `LoadingManager` before it loads a
 * scene.
 */
#include "frame/Intro.h"

#include "engine/render/Rendering.h"
#include "engine/storage/Preferences.h"
#include "engine/window/Device.h"
#include "engine/window/Screen.h"
#include "frame/GameManager.h"
#include "frame/LoadingManager.h"
#include "frame/LocalAppMetrics.h"
#include "frame/PlaysetPlugin.h"
#include "frame/Tools.h"
#include "kit/platform/PlatformUtil.h"
#include "kit/reachkit/AndroidSettings.h"
#include "kit/reachkit/Facade.h"
#include "kit/reachkit/Native.h"
#include "kit/reachkit/Parents.h"
#include "kit/reachkit/Promo.h"
#include "online/server/KeloServerCache.h"
#include "online/server/VersionStateManager.h"
#include "online/services/VimoMixSettingsFetcher.h"
#include "persistence/VimoSerialization.h"
#include "persistence/Wexo182HairLivepatch.h"
#include "qa/diagnostics/LogHandler.h"

DESCRIBE(Intro, Behaviour);

namespace {

constexpr int kLowEndMegabytes = 3499;
constexpr int kFramesBeforeMovie = 4;

// Flushes at once, so that the lock is gone from storage even if the launch stops at a later step.
void ForgetAppLock() {
  Preferences::Remove(VersionStateManager::kAppLockedKey);
  Preferences::Flush();
}

// The key contains `WexoKey()`, so a new value of that counts as a first run again. The mark is
// set only after the cached originals are destroyed: if that throws, the next launch tries again.
void HandleFirstRunOfBuild() {
  std::string key = "VimoHasRunPreviously" + PlaysetPlugin::WexoKey();
  if (Preferences::GetInt(key) != 0) return;
  Log::Info("RUNNING FOR THE FIRST TIME!");
  PlaysetPlugin::DestroyCachedOriginals();
  Preferences::SetInt(key, 1);
  ForgetAppLock();
}

/// Tells whether the last run had another data version.
bool UpdateDataVersion() {
  constexpr const char* kKey = "current_binary_version_number";
  int previous = Preferences::GetInt(kKey);
  // Overwrites the number that was just read, so a change is reported by one call only; `OnCreate`
  // keeps the answer for the crash report.
  Preferences::SetInt(kKey, VimoSerialization::CURRENT_SAVE_FILE_VERSION);
  return previous != VimoSerialization::CURRENT_SAVE_FILE_VERSION;
}

void HandleRequestedReset() {
  constexpr const char* kKey = "reset_button_enabled";
  if (Preferences::GetInt(kKey) != 1) return;
  PlaysetPlugin::DestroyVudizData(false);
  PlaysetPlugin::DestroyGiftData();
  PlaysetPlugin::DestroyAvatarData();
  // Cleared after the three deletions, so a reset that throws part-way is repeated at the next
  // launch.
  Preferences::SetInt(kKey, 0);
  ForgetAppLock();
}

void ReportCrashOfLastRun(bool dataVersionChanged) {
  if (!Preferences::Has(LogHandler::kAppCrashedKey)) return;
  std::string reason = Preferences::GetString(LogHandler::kAppCrashedKey);
  if (dataVersionChanged) reason = "(Migration leftover) " + reason;
  PlaysetPlugin::TrackWexoEvent("App Crashed", {{"reason", reason}});
  // Without this, each later launch would report the same crash again.
  Preferences::Remove(LogHandler::kAppCrashedKey);
}

void RegisterSettingToggles() {
  using namespace Kelo::ReachKit;
  auto add = [](const char* key) { AndroidSettings::RegisterSetting(AndroidSettings::ToggleSetting(key, true)); };
  Preferences::SetInt("recording_enabled", 0);
  add("music_enabled");
  if (VimoMixSettingsFetcher::VimoMixEnabledInBuild()) add("vimomix_enabled");
  add(Parents::ParentsPrefsKey);
  add(Promo::PromoPrefsKey);
}

// With 3499 megabytes or less the device counts as low-end: 3072 gives a mip limit of 2 and
// anti-aliasing of 2, while 3500 gives 0 and 8. The flag is only raised here, never lowered, so
// one that was set earlier stays.
void ChooseQuality() {
  if (Device::MemoryMegabytes() <= kLowEndMegabytes) Intro::IsLowEndDevice = true;
  Rendering::SetMipLimit(Intro::IsLowEndDevice ? 2 : 0);
  Rendering::SetAntiAliasing(Intro::IsLowEndDevice ? 2 : 8);
}

void TrackFirstSeen() {
  using Kelo::ReachKit::Native;
  DateTime now = Time::ToDateTime(Time::Utc());
  // In UTC and padded with zeros, so month 3 is written as 03.
  std::string firstSeen =
      fmt::format("{}/{:02}/{:02}T{:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute, now.second);
  PlaysetPlugin::TrackWexoEvent("User First Seen",
                                {{"firstSeen", firstSeen},
                                 {"device", Device::Model()},
                                 {"platform", std::string(Kelo::Platform::PlatformUtil::BuildSystem())},
                                 {"country", Native::Region()},
                                 {"timezone", Native::TimeZone()}});
}

}  // namespace

// The bounds are exclusive: 701 pixels get the high movie, 700 and 501 the medium one, 500 and
// fewer the low one.
std::string Intro::MovieForScreenHeight(int pixels) {
  return pixels > 700 ? "Intro_High.mp4" : pixels > 500 ? "Intro_Med.mp4" : "Intro_Low.mp4";
}

void Intro::OnCreate() {
  // A disk that refuses these two must not keep the game from starting.
  Guarded(HandleFirstRunOfBuild);
  bool dataVersionChanged = UpdateDataVersion();
  Guarded(HandleRequestedReset);
  KeloServerCache::ClearAllCaches();
  ReportCrashOfLastRun(dataVersionChanged);

  GameManager::ForceInit();
  Kelo::ReachKit::Facade::OnApplicationStart();
  Tools::SetCachedCommitID();
  RegisterSettingToggles();
  ChooseQuality();
  TrackWexoApplicationStarted();
  Preferences::Flush();
}

void Intro::OnFirstFrame() { StartRoutine(PlayIntro()); }

Routine Intro::PlayIntro() {
  for (int i = 0; i < kFramesBeforeMovie; ++i) co_await EndOfFrame();
  Kelo::ReachKit::Facade::SetUseAnimatedAutorotation(true);
  Log::Info("Play Intro Movie");
  Kelo::ReachKit::Facade::PlayIntroMovie(MovieForScreenHeight(Screen::Height()));
  co_await NextFrame();
  // While the intro scene is active, the transition shows the loading screen at once instead of
  // flashing white.
  LoadingManager::Transition(LoadNextScene(PlaysetPlugin::GetStartScene()));
}

// Awaited by the transition after its fade-in, so the patching adds to the loading time, not to
// the movie's start. It is guarded because a patch that fails must not keep the start scene from
// loading.
Routine Intro::LoadNextScene(Shared<PlaysetScene> scene) {
  if (Wexo182HairLivepatch::IsEligible()) Guarded([] { Wexo182HairLivepatch::Patch({PlaysetScene::SidewalkScene()}); });
  LoadingManager::Load(scene->Title);
  co_return;
}

void Intro::TrackWexoApplicationStarted() {
  int launches = Preferences::GetInt(LocalAppMetrics::kLaunchCountKey) + 1;
  Preferences::SetInt(LocalAppMetrics::kLaunchCountKey, launches);
  // Written before any event is tracked, so that a launch which fails while tracking still counts,
  // and the next one is not taken for the first.
  Preferences::Flush();
  if (launches == 1) TrackFirstSeen();
  PlaysetPlugin::TrackWexoEvent("App Started", {{"count", launches}});
}
