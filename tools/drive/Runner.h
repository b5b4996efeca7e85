#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "tools/drive/Ears.h"
#include "tools/drive/Game.h"
#include "tools/drive/Script.h"

namespace drive {

struct Options {
  std::filesystem::path script;  ///< "-" for standard input.
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  Vec2i size{1280, 720};
  std::string language;  ///< The system's locale name; empty for the driver's own, English.
  bool verbose = false;  ///< Prints the whole log.
  bool testers = false;  ///< Launches the game with the testers' tools.
  /// `tap-everything` goes into every `shares`-th location from the `share`-th on, so that several runs of one
  /// script share the locations between them.
  int share = 1;
  int shares = 1;
  std::string standIns;  ///< The address of the driver's stand-in services, when the script asks for them.
  /// The stand-in game server's, when the script asks for it. The device then has a network, whatever the machine's.
  std::string gameServer;
  /// Told of each line as it begins to play, so that a crash can be blamed on it.
  std::function<void(int line)> playing;
};

/// Why a run stopped, and the line to blame.
struct Failure : std::runtime_error {
  Failure(int line, const std::string& message) : std::runtime_error(message), line(line) {}
  int line;
};

/// Plays one run of a script in this process. The game is launched by the first command but `expect-error`, and
/// ended when the run is over.
class Runner {
 public:
  Runner(const Options& options, int run);
  ~Runner();

  /// Throws Failure.
  void Play(const std::vector<Command>& commands);

 private:
  struct AllowedError {
    int line;
    std::string text;
    bool seen = false;
  };

  void Do(const Command& command);
  void Launch(bool onboarding);
  void Hear(const std::string& message);
  /// Throws Failure for an error that no `expect-error` allows.
  void CheckLog();
  Game& TheGame();

  void Carry(const Open& open);
  void Carry(const Wait& wait);
  void Carry(const WaitScene& wait);
  void Carry(const Tap& tap);
  void Carry(const Drag& drag);
  void Carry(const Down& down);
  void Carry(const Move& move);
  void Carry(const Up& up);
  void Carry(const BackKey&);
  void Carry(const ReturnKey&);
  void Carry(const Type& type);
  void Carry(const Pause&);
  void Carry(const Resume&);
  void Carry(const Focus& focus);
  void Carry(const Restart&) {}
  void Carry(const Kill&);
  void Carry(const DiskSpace& space) { TheGame().SetDiskFull(space.full); }
  void Carry(const Shot& shot);
  void Carry(const Dump& dump);
  void Carry(const ToDistrict& to);
  void Carry(const Expect& expect);
  void Carry(const WaitUntil& wait);
  void Carry(const ExpectError& expect);
  void Carry(const MonkeyPlay& monkey);
  void Carry(const TapEverything& tap);
  void Carry(const Setting& setting);
  void Carry(const PlaceFile& file);
  void Carry(const StandIn& standIn);

  void CheckNode(const Expectation& expectation);
  void CheckSound(const Expectation& expectation);
  void CheckFrame(const Expectation& expectation);
  /// Moves a finger along a straight line, a frame at a time.
  void Slide(int finger, Vec2 to, float seconds);
  /// Where a target is on the screen, once a `sidewalk NAME` target's person stands there: the row is paged as a
  /// child drags it, one way to its end and then the other, until they do.
  Vec2 Aim(const Target& target);
  /// Drags the open sidewalk's pavement over half the screen, one way (+1 shows what stands to the left), lets the
  /// row glide on, and returns the names of the people it then shows.
  std::vector<std::string> TurnSidewalkPage(float way);
  /// Pages the open sidewalk's row to its end one way, then to the other end, where it leaves the row.
  /// Fails unless each turn shows the next page, every page but those at the ends is full, each person of the
  /// category stands on exactly one page, silhouettes stand beyond an end exactly when a page lies beyond it, and
  /// coming back finds each page as it was.
  void CheckSidewalkPages();

  Options options_;
  int run_;
  int line_ = 0;
  Ears ears_;
  std::optional<Game> game_;
  std::mutex logMutex_;
  std::vector<AllowedError> allowed_;
  std::optional<std::string> unexpectedError_;
  LogListener listener_;
};

}  // namespace drive
