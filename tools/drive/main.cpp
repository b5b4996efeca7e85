#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/Engine.h"
#include "tools/drive/Runner.h"
#include "tools/drive/StandIn.h"

namespace {

constexpr int kFailedStatus = 1;
constexpr int kBadUsageStatus = 2;
// SizeOf's message spells this number out, and has to change with it.
constexpr int kLargestSide = 8192;
constexpr const char* kUsage =
    R"(Usage: wexo-drive [--data-dir DIR] [--seed N] [--size WxH] [--verbose] [--qa] [--share K/N] SCRIPT

Plays the game with no window, as fast as it can, by the commands of SCRIPT (- for standard input). Without
--data-dir it plays on a fresh folder that is removed afterwards. With --qa the game has its testers' tools. With
--share K/N, tap-everything goes into every N-th location from the K-th on. See docs/driving.md for the commands.
)";

// Kept apart from other errors so that main can answer it with status 2 and a hint at --help. Its
// handler has to come before the one for std::exception, which would take it too.
struct BadUsage : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Takes the whole text or nothing: from_chars is content with leading digits, so "12x" is caught
// by comparing the end. Empty text, a number too large for T and, for an unsigned T, a minus sign
// are refused as well.
template <class T>
T NumberOf(std::string_view text, std::string_view option) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw BadUsage(fmt::format("{} takes a number, not '{}'", option, text));
  }
  return number;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1x2x3" fails because "2x3" is not
// a number.
Vec2i SizeOf(std::string_view text) {
  const size_t x = text.find('x');
  if (x == text.npos) throw BadUsage(fmt::format("--size takes WIDTHxHEIGHT, not '{}'", text));
  const Vec2i size(NumberOf<int>(text.substr(0, x), "--size"), NumberOf<int>(text.substr(x + 1), "--size"));
  if (glm::any(glm::lessThan(size, Vec2i(1))) || glm::any(glm::greaterThan(size, Vec2i(kLargestSide)))) {
    throw BadUsage("--size takes sides of 1 to 8192 pixels");
  }
  return size;
}

drive::Options ParseOptions(std::span<char*> arguments) {
  drive::Options options;
  bool hasScript = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Moves i on to the value, so that the loop's own step then passes over it. An option that
    // comes last has no value and is refused.
    const auto value = [&] {
      if (i + 1 == arguments.size()) throw BadUsage(fmt::format("{} needs a value", argument));
      return std::string_view(arguments[++i]);
    };
    if (argument == "--data-dir") {
      options.dataFolder = std::filesystem::absolute(value());
    } else if (argument == "--seed") {
      options.seed = NumberOf<uint64_t>(value(), argument);
    } else if (argument == "--size") {
      options.size = SizeOf(value());
    } else if (argument == "--verbose") {
      options.verbose = true;
    } else if (argument == "--qa") {
      options.testers = true;
    } else if (argument == "--share") {
      const std::string_view share = value();
      const size_t slash = share.find('/');
      if (slash == share.npos) throw BadUsage(fmt::format("--share takes K/N, not '{}'", share));
      options.share = NumberOf<int>(share.substr(0, slash), argument);
      options.shares = NumberOf<int>(share.substr(slash + 1), argument);
      if (options.shares < 1 || options.share < 1 || options.share > options.shares)
        throw BadUsage("--share takes K/N with 1 <= K <= N");
    } else if ((argument.starts_with('-') && argument != "-") || hasScript) {
      throw BadUsage(fmt::format("'{}' is not understood", argument));
    } else {
      // A lone "-" gets here too, and ReadScript takes it for standard input.
      options.script = argument;
      hasScript = true;
    }
  }
  if (!hasScript) throw BadUsage("a script is missing");
  return options;
}

std::string ReadScript(const std::filesystem::path& script) {
  std::ostringstream text;
  if (script == "-") {
    text << std::cin.rdbuf();
  } else if (std::ifstream file(script, std::ios::binary); file) {
    // An empty file only sets the fail bit of text, and str() still gives an empty string.
    text << file.rdbuf();
  } else {
    throw BadUsage(fmt::format("{} cannot be read", script.string()));
  }
  return text.str();
}

/// The line that the game's process is playing, where both processes see it.
class SharedLine {
 public:
  // A shared anonymous mapping stays common to both processes after a fork, where ordinary memory
  // would become a separate copy. So it has to be made before the fork.
  SharedLine() {
    void* memory = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no memory can be shared with the game's process");
    line_ = new (memory) std::atomic<int>(0);
  }
  ~SharedLine() { munmap(line_, sizeof(std::atomic<int>)); }
  SharedLine(const SharedLine&) = delete;

  void Set(int line) { line_->store(line); }
  int Get() const { return line_->load(); }

 private:
  std::atomic<int>* line_;
};

/// Plays one run in a process of its own, as a fresh launch of the game would be.
int PlayInOwnProcess(drive::Options options, const std::vector<drive::Command>& commands, int run) {
  SharedLine line;
  line.Set(commands.empty() ? 0 : commands.front().line);
  options.playing = [&line](int playing) { line.Set(playing); };
  // Text still in the buffers would be copied into the child and printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("no process can be started for the game");
  if (child == 0) {
    int status = 0;
    try {
      drive::Runner(options, run).Play(commands);
    } catch (const drive::Failure& failure) {
      fmt::print(stderr, "{}:{}: {}\n", options.script.string(), failure.line, failure.what());
      status = kFailedStatus;
    }
    std::fflush(nullptr);
    // Ends the child here, without returning into main's loop over the runs. std::exit does not
    // unwind the stack, so main's TemporaryFolder is not destroyed in the child and the folder
    // stays for later runs.
    std::exit(status);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child killed by a signal cannot say where it was, so the parent names the last line that the
  // child stored.
  fmt::print(stderr, "{}:{}: the game's process ended with signal {}\n", options.script.string(), line.Get(),
             WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return kFailedStatus;
}

/// A fresh data folder, which goes when the script is over.
struct TemporaryFolder {
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wexo-drive-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so the path is taken from pattern only
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder can be made");
    path = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::filesystem::remove_all(path, ignored);
  }

  std::filesystem::path path;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    // Leaves out the program's name, and stays within argv even when argc is 0.
    const std::span<char*> arguments(argv + std::min(argc, 1), argv + argc);
    if (arguments.size() == 1 && std::string_view(arguments[0]) == "--help") {
      fmt::print("{}", kUsage);
      return 0;
    }
    drive::Options options = ParseOptions(arguments);
    const std::string text = ReadScript(options.script);
    std::vector<drive::Command> commands;
    try {
      commands = drive::ParseScript(text);
    } catch (const drive::ScriptError& error) {
      fmt::print(stderr, "{}:{}: {}\n", options.script.string(), error.line, error.what());
      return kBadUsageStatus;
    }

    // The stand-ins are started before the first launch, so that they outlast each launch.
    std::optional<drive::StandInServices> standIns;
    const auto standsIn = [&](std::string_view service) {
      return std::ranges::any_of(commands, [&](const drive::Command& command) {
        const auto* standIn = std::get_if<drive::StandIn>(&command.action);
        return standIn && (service.empty() || standIn->service == service);
      });
    };
    if (standsIn("")) options.standIns = standIns.emplace().Address();
    // Any "gifts" command also matched the empty service above, so standIns holds a value here.
    if (standsIn("gifts")) options.gameServer = standIns->GameServer();

    std::optional<TemporaryFolder> temporary;
    if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().path;
    const std::vector<std::vector<drive::Command>> runs = drive::SplitIntoRuns(commands);
    for (size_t run = 0; run < runs.size(); ++run) {
      const auto* restart = runs[run].empty() ? nullptr : std::get_if<drive::Restart>(&runs[run].front().action);
      // The options are changed in place, so a size or language set by one restart holds for later
      // runs until another restart sets it anew.
      if (restart && restart->size) options.size = *restart->size;
      if (restart && restart->language) options.language = *restart->language;
      if (const int status = PlayInOwnProcess(options, runs[run], static_cast<int>(run)); status != 0) return status;
    }
    return 0;
  } catch (const BadUsage& error) {
    fmt::print(stderr, "wexo-drive: {} (see wexo-drive --help)\n", error.what());
    return kBadUsageStatus;
  } catch (const std::exception& error) {
    fmt::print(stderr, "wexo-drive: {}\n", error.what());
    return kFailedStatus;
  }
}
