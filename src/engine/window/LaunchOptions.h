#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

/// What the command line asks for.
struct LaunchOptions {
  bool Help = false;
  bool Version = false;
  bool Fullscreen = false;
  bool Mute = false;
  bool Testers = false;  ///< Starts the game with the testers' tools.
  std::optional<Vec2i> WindowSize;
  std::string Language;              ///< Empty for the system's.
  std::filesystem::path DataFolder;  ///< Empty for the usual one.

  /// Throws std::invalid_argument, with one line for the player, on an argument that it does not understand.
  static LaunchOptions Parse(std::span<const std::string_view> arguments);
  static std::string Usage(std::string_view program);
};

}  // namespace engine
