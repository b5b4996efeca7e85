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

/// Turns the sources into the package, and returns the faults found in them. It takes over the engine, and can
/// run once in a process.
std::vector<std::string> Bake(const Options& options);

}  // namespace bake
