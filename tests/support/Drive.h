#pragma once

#include <fmt/format.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

/// What the driver said, and how it ended.
struct Outcome {
  int status = -1;
  std::string output;
};

/// Runs the driver beside this program on a script, in `folder`.
inline Outcome Drive(const std::string& script, const std::filesystem::path& folder, const std::string& options = "") {
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe").parent_path() / "wexo-drive";
  std::ofstream(folder / "script.play") << script;
  const std::string command =
      fmt::format("cd '{}' && '{}' {} script.play 2>&1", folder.string(), program.string(), options);
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  for (char buffer[256]; fgets(buffer, sizeof buffer, pipe);) outcome.output += buffer;
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}
