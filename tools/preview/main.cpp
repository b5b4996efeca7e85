/*
 * Draws the subjects named on the command line into one PNG file. Failures go through the log,
 * whose listener prints them and sets the flag behind exit code 1; a bad command line exits with 2
 * before anything is drawn.
 */
#include <fstream>

#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "tools/preview/Preview.h"

namespace {

constexpr int kLargestSize = 4096;
constexpr const char* kUsage = R"(Usage: wexo-preview SUBJECT... [--size N] [--out OUT.png]

A subject is FILE.svg, FILE.svg#FRAME or the resource path of a template. One is drawn on a white square of N pixels
(256 by default, 4096 at most); several make a labelled sheet. The picture goes to preview.png by default.
)";

struct Options {
  std::vector<std::string> subjects;
  int size = 256;
  std::string out = "preview.png";
};

std::optional<Options> ParseOptions(std::span<char*> arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    // An option that comes last, without its value, falls through to the dash test and is refused.
    if (argument == "--size" && hasValue) {
      // Text that is no number gives 0, which the range check below refuses.
      options.size = std::atoi(arguments[++i]);
    } else if (argument == "--out" && hasValue) {
      options.out = arguments[++i];
    } else if (argument.starts_with('-')) {
      return std::nullopt;
    } else {
      options.subjects.push_back(argument);
    }
  }
  if (options.subjects.empty() || options.size < 1 || options.size > kLargestSize) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
  if (!options) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }

  bool failed = false;
  // Warnings are printed but don't fail the run.
  const LogListener printer([&](LogLevel level, const std::string& message) {
    if (level != LogLevel::Info) fmt::print(stderr, "{}\n", message);
    failed |= level > LogLevel::Warning;
  });
  try {
    // A program at /opt/bin/wexo-preview finds its package in /opt/share/wexo.
    Files::SetPackageFolder(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/wexo");
    const std::string picture = preview::PictureOf(options->subjects, options->size)->EncodePng();
    // The flush brings out write errors, such as a full disk, before the stream is tested.
    if (!(std::ofstream(options->out, std::ios::binary) << picture << std::flush))
      Log::Error("can't write {}", options->out);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  return failed ? 1 : 0;
}
