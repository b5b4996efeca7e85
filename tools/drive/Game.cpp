/*
 * Starts the game without a window, runs it frame by frame on the virtual clock and ends it again.
 * The constructor puts the package, the data folder, the disk, the screen, the seed and the host
 * in place before App::Start, and the destructor takes the disk away only after the shutdown. Step
 * moves both the game and `frames_`, by which the waits measure their time. Travel hands a routine
 * to the loading manager and returns at once, so its caller must run frames until the scene has
 * settled.
 */
#include "tools/drive/Game.h"

#include <cstdlib>
#include <thread>

#include "engine/audio/SoundOutput.h"
#include "engine/input/InputQueue.h"
#include "engine/storage/Files.h"
#include "engine/web/WebRequest.h"
#include "engine/window/Screen.h"
#include "frame/GameManager.h"
#include "frame/LoadingManager.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/District.h"
#include "globemap/DistrictHub.h"
#include "host/DesktopHost.h"
#include "persistence/SaveWriter.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchParserManager.h"

namespace drive {
namespace {

/// Gives the data folder, once the package is in use.
const std::filesystem::path& UsePackage(const Game::Setup& setup) {
  // With the error code a path that cannot be looked at counts as missing instead of throwing a
  // filesystem error.
  std::error_code ignored;
  if (!std::filesystem::is_directory(setup.package / "assets", ignored)) {
    throw std::runtime_error(
        fmt::format("the game's content is missing from {}: build the target content", setup.package.string()));
  }
  Files::SetPackageFolder(setup.package);
  return setup.dataFolder;
}

bool InputIsBlocked() {
  return LoadingManager::IsLoadingScene || LoadingManager::ScreenIsFading || LoadingManager::LockGuiInteractions ||
         (TouchParserManager::Exists() && TouchParserManager::Instance()->BlockAllInputs);
}

}  // namespace

// Members are built in the order of their declaration, so UsePackage finds a missing package
// before the data folder is locked, and the lock is held before the log is opened in that folder.
Game::Game(const Setup& setup) : lock_(UsePackage(setup)), log_(setup.dataFolder / "wexo-drive.log") {
  Files::SetDataFolder(setup.dataFolder);
  Files::Replace(disk_);
  Log::Info("The game starts under the driver, with the seed {}", setup.seed);
  Screen::Set({.Width = setup.size.x, .Height = setup.size.y});
  Random::Seed(setup.seed);
  if (!setup.language.empty()) {  // The host reads the system's language where a person's desktop keeps it.
    // Both of these go before LANG when a locale is looked up, so either one, left set, would hide
    // the language of the setup.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", setup.language.c_str(), 1);
  }
  Host::Install(std::make_unique<DesktopHost>(
      DesktopHost::Options{.attended = false, .systemLanguage = !setup.language.empty()}));
  Host::Instance().ForTesters = setup.testers;
  if (!setup.onboarding) Onboarding::SetEnabled(false);
  if (Scenes::Names().Empty()) throw std::runtime_error("the package has no scenes: content/scenes is empty");
  App::Start();
}

Game::~Game() {
  fingers.Forget();
  App::Shutdown();
  SoundOutput::Close();
  // Comes after the shutdown, so that what the game saves while it ends still goes through
  // `disk_`.
  Files::Replace(nullptr);
}

void Game::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // In the background `frames_` stands still while time goes on. A loop that waits for Frames()
    // to reach a number would not end there.
    if (IsPaused()) {
      Time::Advance(1.0 / Time::kFramesPerSecond);
    } else {
      Frame::Step();
      ++frames_;
      if (keepsToTheDisk) SaveWriter::Wait();
      // A device's clock keeps to the world's: an answer over the network comes after the time it takes.
      if (WebRequest::Unfinished() > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / Time::kFramesPerSecond));
    }
  }
}

void Game::StepSeconds(float seconds) { Step(RoundToInt(seconds * Time::kFramesPerSecond)); }

bool Game::IsSettledIn(std::string_view scene) {
  return Scenes::ActiveName() == scene && !Scenes::IsLoading() && !Frame::IsSuspended() && !InputIsBlocked();
}

bool Game::HasLaunched() {
  const std::string& active = Scenes::ActiveName();
  const Shared<PlaysetScene> intro = PlaysetPlugin::GetIntroScene();
  // Whatever scene is active must be settled, and it must be none of those that come before play:
  // the package's first, the loading manager's empty one or the intro.
  return IsSettledIn(active) && active != Scenes::Names().First() && active != LoadingManager::EMPTY_SCENE_NAME &&
         !(intro && intro->Title == active);
}

bool Game::WaitUntilSettledIn(std::string_view scene, float timeout) {
  if (IsPaused()) throw std::runtime_error("the game is in the background: resume it first");
  // The timeout is counted in frames run, not in real time: 2 s are 120 frames from now.
  const int due = Frames() + RoundToInt(timeout * Time::kFramesPerSecond);
  while (!IsSettledIn(scene)) {
    if (Frames() >= due) return false;
    Step();
  }
  Step();  // The scene hears that its loading is complete one frame after input is given back.
  return true;
}

void Game::Travel(const std::string& scene) {
  if (!Scenes::Names().Contains(scene)) {
    std::string names;
    for (const std::string& name : Scenes::Names()) names += (names.empty() ? "" : ", ") + name;
    throw std::runtime_error(fmt::format("the package has no scene {}; it has {}", scene, names));
  }
  const Shared<PlaysetScene> record = PlaysetPlugin::GetPlaysetScene(scene);
  // The location is prepared before the transition starts. A location that belongs to no district
  // is entered without a district's name.
  if (record && record->IsLocation()) {  // As the globe map enters one.
    const Ref<District> district = GameManager::GetDistrictHub()->GetDistrictOfLocation(scene);
    LoadingManager::PrepareEnterLocation(scene, district ? std::optional(district->Name) : std::nullopt);
  }
  LoadingManager::Transition(LeaveFor(scene));
}

// Takes the name by value: the routine can run on after Travel has returned, when a reference to
// its caller's string might no longer hold.
Routine Game::LeaveFor(std::string scene) {
  // The game's own ways out of a location (its back button, a lift) save it first, and so put its characters back.
  const Shared<PlaysetScene> current = PlaysetPlugin::CurrentScene();
  if (current && current->IsLocation() && VimoSerialization::IsLoaded)
    VimoSerialization::Instance()->SaveVudizBeforeLeaving();
  LoadingManager::Load(scene);
  co_return;
}

std::string Game::StartScene() {
  const Shared<PlaysetScene> scene = PlaysetPlugin::GetStartScene();
  return scene ? scene->Title : "";
}

void Game::SetPaused(bool paused) {
  // Asking for the state that already holds does nothing, so the app hears of each change once.
  if (paused == IsPaused()) return;
  if (paused) {
    // The record of fingers is cleared along with the queue's, or IsDown would still name fingers
    // that the queue has released. The focus goes before the pause begins and comes back after it
    // ends.
    fingers.Forget();
    InputQueue::ReleaseAll();
    App::SetFocused(false);
    App::SetPaused(true);
  } else {
    App::SetPaused(false);
    App::SetFocused(true);
  }
}

}  // namespace drive
