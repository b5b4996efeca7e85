#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Math.h"
#include "tools/drive/Expectation.h"

namespace drive {

using engine::Vec2;
using engine::Vec2i;

/// Where a finger goes:
///
///     Apple  "Main Camera"  Body/Head    a node, by name or by the end of its path
///     pond_duck#2                        the second of the nodes so called, in depth-first scene order
///     640,360                            screen pixels from the bottom-left corner
///     50%,25%                            shares of the screen's width and height, from the bottom-left corner
///     world 1.5,-2                       a point in the world, as the main camera sees it
///     sidewalk kid_finn                  a person of the open sidewalk's row, wherever in the row they wait
///     DiningTable +0,60                  any of these, moved by pixels
struct Target {
  enum class Kind { Node, Pixels, Shares, World, Sidewalk };

  Kind kind = Kind::Node;
  std::string node;
  Vec2 point{0, 0};
  Vec2 offset{0, 0};  ///< Pixels.
  int nth = 1;        ///< Which of the nodes called `node`, from 1.

  bool operator==(const Target&) const = default;
};

// The commands, one a line. Seconds are of the game's own clock, which runs 60 frames to the second.

struct Open {
  std::string scene;
};
struct Wait {
  float seconds = 0;
};
struct WaitScene {
  std::string title;
  float timeout = 60;
};
struct Tap {
  Target at;
  int fingers = 1;  ///< Put down together, side by side.
};
struct Drag {
  Target from, to;
  float seconds = 0.5f;
};
struct Down {
  int finger = 1;
  Target at;
};
struct Move {
  int finger = 1;
  Target to;
  float seconds = 0;  ///< 0 moves in one frame.
};
struct Up {
  int finger = 1;
};
struct BackKey {};
/// Return, as the end of what is typed.
struct ReturnKey {};
/// Text typed on the keyboard.
struct Type {
  std::string text;
};
struct Pause {};
struct Resume {};
/// The window loses the focus to another, or gets it back, and stays on the screen.
struct Focus {
  bool focused = true;
};
/// The launch after it may see the device changed, as a person might between two launches: its screen, or the
/// system's language (a locale name, such as `sv_SE.UTF-8`). What is changed stays so for later launches.
struct Restart {
  std::optional<Vec2i> size;
  std::optional<std::string> language;
};
/// Ends the game's process at once, saving nothing; the next command launches it afresh.
struct Kill {};
/// Fills the disk of the data folder up, or frees it, until the end of the run.
struct DiskSpace {
  bool full = false;
};
struct Shot {
  std::string file;
};
struct Dump {
  std::string file;
};
/// Prints the game's resident memory and what its stores hold: objects, sound requests, materials and particles.
struct Memory {};
/// Swipes the globe map round, one district at a time the shorter way, until the district of that name stands in the
/// middle and the strip rests.
struct ToDistrict {
  std::string name;
};
struct Expect {
  Expectation what;
};
/// Lets the game run until the expectation holds, for at most `seconds`: for what comes round in its own time, such as
/// a shuttle that is somewhere along its way.
struct WaitUntil {
  Expectation what;
  float seconds = 10;
};
struct ExpectError {
  std::string text;
};
struct MonkeyPlay {
  int frames = 0;
};
/// Taps everything that takes touches in every location, one by one; fails on a thing that answers nothing, unless it
/// is excepted as `Location:Path`, and then fails when it does answer.
struct TapEverything {
  std::vector<std::string> excepted;
  std::string only;  ///< The one location to go into, when it is given with `in`.
  int least = 0;     ///< How many things must answer there, at least.
};
/// A value for the settings file that the next launch reads: `key` is a path of dots into it, such as
/// `RemoteConfig.HALLOWEEN`.
struct Setting {
  std::vector<std::string> key;
  Data value;
};

/// A file for the data folder, for the next launch: `path` is where it goes there, and `from` the file to copy, from
/// the script's folder.
struct PlaceFile {
  std::string path;
  std::string from;
};

/// Points the next launch at a service that the driver stands in for on this machine: `mix`, the mix service, or
/// `gifts`, the game server, with `gifts` waiting in its calendar. With an `order`, tells the game server what to do
/// from now on instead: away, back, answer, fail, stall, or garbage with `garbage` for its text.
struct StandIn {
  std::string service;
  std::vector<std::string> gifts;
  std::string order;
  std::string garbage;
};

using Action = std::variant<Open, Wait, WaitScene, Tap, Drag, Down, Move, Up, BackKey, ReturnKey, Type, Pause, Resume,
                            Focus, Restart, Kill, DiskSpace, Shot, Dump, Memory, ToDistrict, Expect, WaitUntil,
                            ExpectError, MonkeyPlay, TapEverything, Setting, PlaceFile, StandIn>;

struct Command {
  int line = 0;
  Action action;
};

/// A script that cannot be read, and the line that says so.
struct ScriptError : std::invalid_argument {
  ScriptError(int line, const std::string& message) : std::invalid_argument(message), line(line) {}
  int line;
};

/// The commands of a script, in order. Throws ScriptError for the first line that is not a command.
std::vector<Command> ParseScript(std::string_view text);
/// Throws std::invalid_argument.
Target ParseTarget(std::span<const Word> words);

/// A script is played in runs: `restart` ends one and begins the next, in a process of its own.
std::vector<std::vector<Command>> SplitIntoRuns(const std::vector<Command>& commands);

}  // namespace drive
