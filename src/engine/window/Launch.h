#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "engine/window/LaunchOptions.h"

namespace engine {

/// What the engine needs to know to run a game in a window.
struct GameDescription {
  std::string Command;  ///< Also names the log file.
  std::string Title;
  std::string Version;
  std::filesystem::path PackageFolder;
  /// Called once the window is open, before the first frame.
  std::function<void(const LaunchOptions&)> Start;
  /// Called, when set, with the sentence written on standard error when another copy of the game already plays on
  /// the data folder, before the launch gives up. A launch from the desktop shows nobody standard error.
  std::function<void(const std::string& why)> AlreadyRunning;
};

/// Runs the game until its window is closed, a signal asks it to end or it quits. Gives the exit status: 0, 1 when
/// it cannot start, or 2 for a bad option.
int Launch(const GameDescription& game, std::span<const std::string_view> arguments);

}  // namespace engine
