#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Options {
  std::filesystem::path content;
  std::filesystem::path package;
  std::filesystem::path cache;  ///< Where slow steps are remembered; none when empty.
  bool record = false;          ///< Adds new identities to the content's record.
};

/// Turns the sources into the package, and returns the faults found in them. It takes over the engine: another bake
/// in the same process needs what the engine and the game read of the last package forgotten first, as the tests do
/// at the end of each.
std::vector<std::string> Bake(const Options& options);

}  // namespace bake
