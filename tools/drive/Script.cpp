/*
 * Turns the text of a script into a list of typed commands, then cuts that list into runs.
 * ParseScript splits each line into words; ReadAction looks the first one up in kCommands and
 * hands the others to that command's reader, which builds the Action. The readers share small
 * helpers that check one word or take words off the front of a span, so the order in which a
 * reader calls them is the grammar of its command. Helpers and readers report bad input as
 * std::invalid_argument without knowing the line, and ParseScript adds the line number. Nothing is
 * kept between lines, and no command is returned until the whole script has been read.
 */
#include "tools/drive/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/core/Time.h"

namespace drive {
namespace {

// The messages of FingerOf, SecondsOf, SizeOf and ReadMonkey spell their limits out as digits, so
// changing a constant means changing its message too.
constexpr int kMostFingers = 10;
constexpr float kLongestWait = 3600;

using Words = std::span<const Word>;

// Accepts a word only if the number fills it to the last character: "1.5" passes, while "1.5s"
// stops at the "s", so last differs from end. A quoted word is text even when it holds digits.
// std::from_chars also reads "inf" and "nan", which is why the result must be finite; the range
// checks of the callers rely on that.
float NumberOf(const Word& word, std::string_view what) {
  float number = 0;
  const char* end = word.text.data() + word.text.size();
  const auto [last, error] = std::from_chars(word.text.data(), end, number);
  if (word.quoted || error != std::errc() || last != end || !std::isfinite(number)) {
    throw std::invalid_argument(fmt::format("{} must be a number, not '{}'", what, word.text));
  }
  return number;
}

float SecondsOf(const Word& word) {
  const float seconds = NumberOf(word, "the time");
  if (seconds < 0 || seconds > kLongestWait) throw std::invalid_argument("the time must be 0 to 3600 seconds");
  return seconds;
}

int FingerOf(const Word& word) {
  const float finger = NumberOf(word, "a finger");
  // Fractions are refused rather than rounded, so 2.5 is an error and not finger 2. The range is
  // checked before the cast to int.
  if (finger != std::floor(finger) || finger < 1 || finger > kMostFingers) {
    throw std::invalid_argument("a finger is a number from 1 to 10");
  }
  return static_cast<int>(finger);
}

constexpr int kLargestSide = 8192;

/// "1024x768".
Vec2i SizeOf(const Word& word) {
  const size_t x = word.text.find('x');
  if (word.quoted || x == word.text.npos) throw std::invalid_argument("a size is WIDTHxHEIGHT, such as 1024x768");
  // Each side goes through NumberOf as an unquoted word of its own. The split is at the first "x",
  // so "10x20x30" leaves "20x30" as the height, which is no number and is refused.
  const float width = NumberOf({word.text.substr(0, x)}, "a width"),
              height = NumberOf({word.text.substr(x + 1)}, "a height");
  // The limits must be checked before the casts below, since converting a float that doesn't fit
  // an int is undefined.
  if (width != std::floor(width) || height != std::floor(height) || width < 1 || height < 1 || width > kLargestSide ||
      height > kLargestSide) {
    throw std::invalid_argument("a size has sides of 1 to 8192 pixels");
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

/// "3,4" or "50%,25%".
std::optional<Target> PointOf(const Word& word) {
  // Returning nothing means "not a point", and the caller may read the word as something else. An
  // unquoted word with a comma is committed to being a point: "a,b" throws in NumberOf instead of
  // falling back to a node's name, so such a name has to be quoted.
  const size_t comma = word.text.find(',');
  if (word.quoted || comma == word.text.npos) return std::nullopt;
  std::string x = word.text.substr(0, comma), y = word.text.substr(comma + 1);
  const bool xShare = x.ends_with('%'), yShare = y.ends_with('%');
  if (xShare != yShare) throw std::invalid_argument("give both coordinates in pixels, or both in %");
  // Both signs come off before NumberOf, which would refuse them as trailing characters.
  if (xShare) x.pop_back(), y.pop_back();
  const Vec2 point(NumberOf({x}, "a coordinate"), NumberOf({y}, "a coordinate"));
  // Shares are kept as fractions: "50%,25%" becomes (0.5, 0.25).
  if (xShare) return Target{Target::Kind::Shares, "", point / 100.f};
  return Target{Target::Kind::Pixels, "", point};
}

/// Consumes the target's words from the front of `words`.
Target TakeTarget(Words& words) {
  // The span is taken by reference and moved past what was read, an offset included, so the caller
  // finds the next keyword, such as drag's "to", at its front.
  if (words.empty())
    throw std::invalid_argument("a target is missing: a node's name, x,y, x%,y%, world x,y or sidewalk NAME");
  std::optional<Target> target;
  // A quoted "world" or "sidewalk" is not a keyword and falls through to the last branch, which is
  // how a node of that name can be targeted.
  if (words[0] == "world" && !words[0].quoted) {
    target = words.size() > 1 ? PointOf(words[1]) : std::nullopt;
    if (!target || target->kind != Target::Kind::Pixels) throw std::invalid_argument("world takes a point x,y");
    // PointOf reports plain coordinates as Pixels; only the kind changes here, the numbers are
    // kept as written. Shares were refused above, so a world point is never in percent.
    target->kind = Target::Kind::World;
    words = words.subspan(2);
  } else if (words[0] == "sidewalk" && !words[0].quoted) {
    // An unquoted point after "sidewalk" is refused, as is a name containing "/" or "#".
    if (words.size() < 2 || PointOf(words[1]) || words[1].text.find_first_of("/#") != std::string::npos)
      throw std::invalid_argument("sidewalk takes the name of a person in its row");
    target = Target{.kind = Target::Kind::Sidewalk, .node = words[1].text};
    words = words.subspan(2);
  } else {
    // A point is tried before a node's name, so only words that PointOf declines reach NodeNameOf.
    target = PointOf(words[0]);
    if (!target) {
      NodeName name = NodeNameOf(words[0]);
      target = Target{.kind = Target::Kind::Node, .node = std::move(name.path), .nth = name.nth};
    }
    words = words.subspan(1);
  }
  // The plus sign marks the offset and is stripped, as std::from_chars accepts no leading plus.
  // "+10,-5" is parsed as "10,-5" and moves the target by 10 and -5 pixels. Any kind of target may
  // carry one.
  if (!words.empty() && words[0].text.starts_with('+') && !words[0].quoted) {
    const std::optional<Target> offset = PointOf({words[0].text.substr(1)});
    if (!offset || offset->kind != Target::Kind::Pixels) throw std::invalid_argument("an offset is +x,y in pixels");
    target->offset = offset->point;
    words = words.subspan(1);
  }
  return *target;
}

/// "in SECONDS" at the end of a line, or the default.
float TakeDuration(Words& words, float fallback) {
  if (words.empty()) return fallback;
  // Exactly two words must be left, so a duration can only close the line and anything after it is
  // an error. The span isn't advanced, so nothing should be taken from it afterwards.
  if (words.size() != 2 || words[0] != "in") throw std::invalid_argument("expected 'in SECONDS' at the end");
  return SecondsOf(words[1]);
}

// Hands the words back so that a reader can check the count and index the result in one
// expression; the index is then known to exist.
Words Exactly(Words words, size_t count, std::string_view form) {
  if (words.size() != count) throw std::invalid_argument(fmt::format("write {}", form));
  return words;
}

// Joins the words with single spaces, whatever separated them in the script. At least one word is
// required.
std::string RestOf(Words words, std::string_view form) {
  if (words.empty()) throw std::invalid_argument(fmt::format("write {}", form));
  std::string text = words[0].text;
  for (const Word& word : words.subspan(1)) text += " " + word.text;
  return text;
}

Action ReadDrag(Words words) {
  Drag drag{TakeTarget(words)};
  if (words.empty() || words[0] != "to") throw std::invalid_argument("write drag FROM to TO [in SECONDS]");
  words = words.subspan(1);
  drag.to = TakeTarget(words);
  // The default length is the one Drag itself declares, passed in as the fallback. For ReadMove
  // the fallback is 0.
  drag.seconds = TakeDuration(words, drag.seconds);
  return drag;
}

Action ReadMove(Words words) {
  if (words.empty()) throw std::invalid_argument("write move FINGER TARGET [in SECONDS]");
  Move move{FingerOf(words[0])};
  words = words.subspan(1);
  move.to = TakeTarget(words);
  move.seconds = TakeDuration(words, 0);
  return move;
}

Action ReadMonkey(Words words) {
  // The count is read as a float, which holds whole numbers exactly far beyond the limit of
  // 216000, so the comparison with floor is reliable and the cast loses nothing.
  const float frames = NumberOf(Exactly(words, 1, "monkey FRAMES")[0], "the frames");
  if (frames != std::floor(frames) || frames < 0 || frames > kLongestWait * Time::kFramesPerSecond) {
    throw std::invalid_argument("the frames must be a whole number from 0 to 216000");
  }
  return MonkeyPlay{static_cast<int>(frames)};
}

/// A command of one word.
template <class T>
Action Alone(Words words, std::string_view name) {
  Exactly(words, 0, name);
  return T{};
}

using Reader = Action (*)(Words words);

/// restart [size WxH] [language LOCALE]
Action ReadRestart(Words words) {
  Restart restart;
  // Options come in pairs, in either order. One given twice finds its field already filled and
  // drops to the error branch, so "size 800x600 size 640x480" is refused instead of the last one
  // winning.
  for (; !words.empty(); words = words.subspan(2)) {
    if (words.size() < 2) throw std::invalid_argument("write restart [size WxH] [language LOCALE]");
    if (words[0] == "size" && !restart.size) {
      restart.size = SizeOf(words[1]);
    } else if (words[0] == "language" && !restart.language && !words[1].text.empty()) {
      restart.language = words[1].text;
    } else {
      throw std::invalid_argument(fmt::format("restart takes size WxH and language LOCALE, not '{}'", words[0].text));
    }
  }
  return restart;
}
/// tap TARGET [fingers N]
Action ReadTap(Words words) {
  // The count is looked for from the end, and three words are needed so that a target remains in
  // front of it. "tap Play fingers 2" gives the target "Play" and 2 fingers. A quoted "fingers"
  // stays part of the target.
  if (words.size() >= 3 && words[words.size() - 2] == "fingers" && !words[words.size() - 2].quoted) {
    return Tap{ParseTarget(words.first(words.size() - 2)), FingerOf(words.back())};
  }
  return Tap{ParseTarget(words)};
}
/// setting KEY VALUE
Action ReadSetting(Words words) {
  Exactly(words, 2, "setting KEY VALUE");
  Setting setting{.value = ValueOf(words[1])};
  // The key is cut at its dots. "audio.music" yields "audio" with end 5, then "music" from 6 to
  // 11, and start 12 ends the loop. Running while start equals the size lets a trailing dot, or an
  // empty key, produce an empty name, which is refused below.
  for (size_t start = 0; start <= words[0].text.size();) {
    const size_t end = std::min(words[0].text.find('.', start), words[0].text.size());
    setting.key.push_back(words[0].text.substr(start, end - start));
    if (setting.key.back().empty()) {
      throw std::invalid_argument(fmt::format("'{}' is not a key: write names joined by dots", words[0].text));
    }
    start = end + 1;
  }
  return setting;
}

/// file PATH FROM
Action ReadPlaceFile(Words words) {
  Exactly(words, 2, "file PATH FROM");
  for (const Word& word : words) {
    const std::filesystem::path path(word.text);
    // Iterating a path yields its components, so "a/../b" is refused while a file called "a..b" is
    // allowed. Both arguments must pass the same test.
    if (path.empty() || path.is_absolute() || std::ranges::find(path, "..") != path.end()) {
      throw std::invalid_argument(fmt::format("'{}' is not a path within its folder", word.text));
    }
  }
  return PlaceFile{words[0].text, words[1].text};
}

constexpr std::string_view kStandInUsage =
    "write stand-in mix, stand-in gifts [NAME_YYMMDD...], or stand-in gifts away, back, answer, fail, stall or "
    "garbage TEXT";

Action ReadStandIn(Words words) {
  if (words.size() == 1 && words[0] == "mix") return StandIn{.service = "mix"};
  if (words.empty() || words[0] != "gifts") throw std::invalid_argument(std::string(kStandInUsage));
  StandIn standIn{.service = "gifts"};
  const Words rest = words.subspan(1);
  constexpr std::string_view orders[] = {"away", "back", "answer", "fail", "stall", "garbage"};
  // An order is recognised only as the first word after "gifts" and only unquoted. Otherwise the
  // words are read as gifts, and none at all leaves the list empty.
  if (!rest.empty() && !rest[0].quoted && std::ranges::find(orders, rest[0].text) != std::end(orders)) {
    standIn.order = rest[0].text;
    if (standIn.order == "garbage")
      standIn.garbage = RestOf(rest.subspan(1), "stand-in gifts garbage TEXT");
    else if (rest.size() != 1)
      throw std::invalid_argument(std::string(kStandInUsage));
    return standIn;
  }
  for (const Word& gift : rest) {
    // The last underscore separates the date, so a name may contain others: "red_ball_240131"
    // splits into "red_ball" and "240131". A mark of 0 would mean an empty name.
    const size_t mark = gift.text.rfind('_');
    const std::string_view date = mark == std::string::npos ? "" : std::string_view(gift.text).substr(mark + 1);
    if (mark == 0 || date.size() != 6 || !std::ranges::all_of(date, [](char c) { return std::isdigit(c); }))
      throw std::invalid_argument(fmt::format("'{}' is no gift's name: a gift is named NAME_YYMMDD", gift.text));
    standIn.gifts.push_back(gift.text);
  }
  return standIn;
}

// Each entry pairs a verb with a reader that receives the words after it. The lambdas capture
// nothing, since Reader is a plain function pointer. A reader must check the count before it
// indexes a word or takes a subspan, because a span does not do so itself.
const std::pair<std::string_view, Reader> kCommands[] = {
    {"open", [](Words words) -> Action { return Open{Exactly(words, 1, "open SCENE")[0].text}; }},
    {"wait", [](Words words) -> Action { return Wait{SecondsOf(Exactly(words, 1, "wait SECONDS")[0])}; }},
    {"wait-scene",
     [](Words words) -> Action {
       if (words.empty() || words.size() > 2) throw std::invalid_argument("write wait-scene TITLE [SECONDS]");
       // The timeout comes from a default WaitScene, so its value is declared in one place only.
       return WaitScene{words[0].text, words.size() == 2 ? SecondsOf(words[1]) : WaitScene().timeout};
     }},
    {"district", [](Words words) -> Action { return ToDistrict{Exactly(words, 1, "district NAME")[0].text}; }},
    {"tap", ReadTap},
    {"drag", ReadDrag},
    {"down",
     [](Words words) -> Action {
       if (words.empty()) throw std::invalid_argument("write down FINGER TARGET");
       return Down{FingerOf(words[0]), ParseTarget(words.subspan(1))};
     }},
    {"move", ReadMove},
    {"up", [](Words words) -> Action { return Up{FingerOf(Exactly(words, 1, "up FINGER")[0])}; }},
    {"key",
     [](Words words) -> Action {
       if (words.size() == 1 && words[0] == "return") return ReturnKey{};
       if (words.size() != 1 || words[0] != "back") throw std::invalid_argument("the keys are back and return");
       return BackKey{};
     }},
    {"type", [](Words words) -> Action { return Type{RestOf(words, "type TEXT")}; }},
    {"pause", [](Words words) { return Alone<Pause>(words, "pause"); }},
    {"resume", [](Words words) { return Alone<Resume>(words, "resume"); }},
    {"focus",
     [](Words words) -> Action {
       if (words.size() != 1 || (words[0] != "lost" && words[0] != "back"))
         throw std::invalid_argument("write focus lost, or focus back");
       return Focus{words[0] == "back"};
     }},
    {"restart", ReadRestart},
    {"kill", [](Words words) { return Alone<Kill>(words, "kill"); }},
    {"disk",
     [](Words words) -> Action {
       if (words.size() != 1 || (words[0] != "full" && words[0] != "free"))
         throw std::invalid_argument("write disk full, or disk free");
       return DiskSpace{words[0] == "full"};
     }},
    {"shot", [](Words words) -> Action { return Shot{Exactly(words, 1, "shot FILE.png")[0].text}; }},
    {"dump", [](Words words) -> Action { return Dump{Exactly(words, 1, "dump FILE.json")[0].text}; }},
    {"expect", [](Words words) -> Action { return Expect{Expectation::Parse(words)}; }},
    {"wait-until",
     [](Words words) -> Action {
       WaitUntil wait;
       // "within SECONDS" is taken off the end first, so that Expectation::Parse sees only the
       // expectation. Without it, WaitUntil's own default stands.
       if (words.size() >= 2 && words[words.size() - 2] == "within") {
         wait.seconds = SecondsOf(words.back());
         words = words.first(words.size() - 2);
       }
       wait.what = Expectation::Parse(words);
       if (wait.what.subject == Expectation::Subject::SidewalkPages) {
         throw std::invalid_argument("expect sidewalk pages turns the pages itself: it cannot be waited for");
       }
       return wait;
     }},
    {"expect-error", [](Words words) -> Action { return ExpectError{RestOf(words, "expect-error TEXT")}; }},
    {"monkey", ReadMonkey},
    {"tap-everything",
     [](Words words) -> Action {
       const char* form = "write tap-everything [in LOCATION [least N]] [LOCATION:PATH...]";
       TapEverything tap;
       size_t at = 0;
       if (!words.empty() && words[0] == "in" && !words[0].quoted) {
         if (words.size() < 2) throw std::invalid_argument(form);
         tap.only = words[1].text;
         at = 2;
         if (words.size() > 3 && words[2] == "least" && !words[2].quoted) {
           tap.least = std::stoi(words[3].text);
           at = 4;
         }
       }
       // Starts after the words consumed above: at 0, at 2 after "in LOCATION", or at 4 with
       // "least N". Whatever remains must have a colon.
       for (; at < words.size(); ++at) {
         if (words[at].text.find(':') == std::string::npos) throw std::invalid_argument(form);
         tap.excepted.push_back(words[at].text);
       }
       return tap;
     }},
    {"setting", ReadSetting},
    {"file", ReadPlaceFile},
    {"stand-in", ReadStandIn},
};

Action ReadAction(const Word& verb, Words words) {
  for (const auto& [name, read] : kCommands) {
    if (verb == name && !verb.quoted) return read(words);
  }
  throw std::invalid_argument(fmt::format("unknown command '{}'", verb.text));
}

}  // namespace

Target ParseTarget(std::span<const Word> words) {
  // Works on its own copy of the span, so the caller's words are not consumed. Use it where the
  // target is the whole argument, and TakeTarget where more may follow.
  Target target = TakeTarget(words);
  if (!words.empty()) throw std::invalid_argument(fmt::format("'{}' follows the target", words[0].text));
  return target;
}

std::vector<Command> ParseScript(std::string_view text) {
  std::vector<Command> commands;
  int line = 0;
  // The bound is inclusive so that a last line without a newline is read and its end + 1 stops the
  // loop. Text that ends in a newline gets one more, empty line, which adds no command.
  for (size_t start = 0; start <= text.size(); ++line) {
    const size_t end = std::min(text.find('\n', start), text.size());
    try {
      const std::vector<Word> words = SplitWords(text.substr(start, end - start));
      // Lines without words add nothing but are still counted, so numbers match the script. The
      // words live only for this pass of the loop, so an action must hold copies of the text it
      // needs.
      if (!words.empty()) commands.push_back({line + 1, ReadAction(words[0], Words(words).subspan(1))});
    } catch (const std::invalid_argument& error) {
      throw ScriptError(line + 1, error.what());
    }
    start = end + 1;
  }
  return commands;
}

// A restart opens a new run and is its first command, so its size and language travel with the run
// they apply to. A kill is the last command of its run. For example, open, kill, tap, restart,
// open gives three runs: open and kill; tap; restart and open.
std::vector<std::vector<Command>> SplitIntoRuns(const std::vector<Command>& commands) {
  std::vector<std::vector<Command>> runs(1);
  for (const Command& command : commands) {
    if (std::holds_alternative<Restart>(command.action)) runs.emplace_back();
    runs.back().push_back(command);
    if (std::holds_alternative<Kill>(command.action)) runs.emplace_back();
  }
  // Drops the empty run opened after a final kill. The size test keeps one run, though empty, for
  // a script without commands.
  if (runs.size() > 1 && runs.back().empty()) runs.pop_back();
  return runs;
}

}  // namespace drive
