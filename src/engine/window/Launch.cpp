/*
 * Takes a game from its command line to its exit status. Launch parses the options and either
 * prints a text or calls Play, which prepares the folders, log, window, clock and sound and then
 * stays in RunFrames until an end is asked for. Signals raise a flag that the loop looks at once a
 * round. What goes wrong travels up as an exception, which Launch turns into a line on standard
 * error and a status.
 */
#include "engine/window/Launch.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/audio/SoundOutput.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Shader.h"
#include "engine/storage/Files.h"
#include "engine/window/DataFolderLock.h"
#include "engine/window/FramePacer.h"
#include "engine/window/LogFile.h"
#include "engine/window/StartupError.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

constexpr int kCannotStartStatus = 1;
constexpr int kBadOptionStatus = 2;
constexpr std::chrono::milliseconds kMinimisedNap(100);

std::atomic<bool> endSignalled = false;

void CatchSignals() {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { endSignalled = true; });
  // Writing to a closed pipe or socket then fails with an error, where the default action would
  // end the process.
  std::signal(SIGPIPE, SIG_IGN);
}

void UsePackage(const std::filesystem::path& folder) {
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder / "assets", ignored)) {
    throw StartupError(fmt::format(
        "the game's content is missing from {}. Install the game again, or build its content.", folder.string()));
  }
  Files::SetPackageFolder(folder);
}

std::filesystem::path ChooseDataFolder(const LaunchOptions& options) {
  const std::filesystem::path folder = options.DataFolder.empty() ? Files::DefaultDataFolder() : options.DataFolder;
  if (folder.empty()) throw StartupError("there is no home folder to save in. Choose a folder with --data-dir.");
  // A relative folder is settled against the working directory now, so a later change of directory
  // cannot move the saves.
  return std::filesystem::absolute(folder);
}

void FollowWindowState(const Window& window) {
  App::SetFocused(window.HasFocus());
  // Focus is passed on every round, but pausing only when the window's state and the app's differ.
  if (window.IsMinimised() == App::IsPaused()) return;
  SoundOutput::SetPaused(window.IsMinimised());
  App::SetPaused(window.IsMinimised());
}

void RunFrames(Window& window) {
  FramePacer pacer;
  while (true) {
    window.HandleEvents();
    if (window.WasClosed() || endSignalled || App::IsQuitRequested()) return;
    FollowWindowState(window);
    // A minimised window runs and presents no frames, yet its events and the end flag are still
    // looked at about ten times a second.
    if (window.IsMinimised()) {
      std::this_thread::sleep_for(kMinimisedNap);
      continue;
    }
    Guarded(Frame::Run);
    window.Present();
    std::this_thread::sleep_until(pacer.NextFrame(FramePacer::Clock::now(), window.RefreshRate()));
  }
}

void Play(const GameDescription& game, const LaunchOptions& options) {
  CatchSignals();
  UsePackage(game.PackageFolder);
  const std::filesystem::path dataFolder = ChooseDataFolder(options);
  // The lock comes before the log is opened, so a second copy throws here without touching the
  // first one's log. Being declared earlier, it is also released after the log and the window are
  // gone.
  const DataFolderLock lock(dataFolder);
  Files::SetDataFolder(dataFolder);
  const LogFile log(dataFolder / (game.Command + ".log"));
  Log::Info("{} {} starts", game.Title, game.Version);

  Window window(game.Title, options.WindowSize, options.Fullscreen);
  for (const Ref<Shader> shader : Shader::All()) shader->Compile();  // Now, and not under the player's finger.
  Time::SetClock(MakeSystemClock());
  Random::Seed(Time::Utc().time_since_epoch().count());
  if (!options.Mute) SoundOutput::UseDevice();
  game.Start(options);

  RunFrames(window);

  App::Shutdown();
  SoundOutput::Close();
}

}  // namespace

int Launch(const GameDescription& game, std::span<const std::string_view> arguments) {
  LaunchOptions options;
  try {
    // Parsing has a try of its own, so that a bad option gives 2 and not the 1 of a failed start.
    options = LaunchOptions::Parse(arguments);
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "{0}: {1} (see {0} --help)\n", game.Command, error.what());
    return kBadOptionStatus;
  }

  try {
    if (options.Help) {
      fmt::print("{}", LaunchOptions::Usage(game.Command));
    } else if (options.Version) {
      fmt::print("{} {}\n", game.Title, game.Version);
    } else {
      Play(game, options);
    }
    return 0;
  } catch (const AlreadyRunningError& error) {
    fmt::print(stderr, "{}: {}\n", game.Command, error.what());
    if (game.AlreadyRunning) game.AlreadyRunning(error.what());
  } catch (const StartupError& error) {
    fmt::print(stderr, "{}: {}\n", game.Command, error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: cannot start: {}. Installing the game again may help.\n", game.Command, error.what());
  }
  // The three handlers above all end up here.
  return kCannotStartStatus;
}

}  // namespace engine
