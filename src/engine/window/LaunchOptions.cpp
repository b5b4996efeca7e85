/*
 * Turns the words of the command line into LaunchOptions and holds the help text. Parse goes
 * through the arguments once, from left to right, and fetches a value where an option wants one.
 * The helpers above it check those values and throw with a sentence for the player, so one bad
 * argument means no options at all. When an option is repeated, the last value wins.
 */
#include "engine/window/LaunchOptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kSmallestWindowSide = 240;
constexpr int kLargestWindowSide = 8192;

std::optional<int> ParseWindowSide(std::string_view text) {
  int side = 0;
  // from_chars accepts no leading space or plus sign and reports a number too large for an int.
  // Comparing `end` refuses leftovers, as in "720p".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return side >= kSmallestWindowSide && side <= kLargestWindowSide ? std::optional(side) : std::nullopt;
}

Vec2i ParseWindowSize(std::string_view text) {
  // "1280x720" splits into 1280 and 720. In "1280x720x2" the second part is "720x2", which is
  // refused for its tail.
  if (const size_t cross = text.find('x'); cross != text.npos) {
    const auto width = ParseWindowSide(text.substr(0, cross)), height = ParseWindowSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw std::invalid_argument(fmt::format("--window takes a size such as 1280x720, each side from {} to {}, not '{}'",
                                          kSmallestWindowSide, kLargestWindowSide, text));
}

std::string ParseLanguageCode(std::string_view text) {
  // Counts what stands before the first separator: 2 for "pt-BR", and the whole length, 2, for
  // "sv". "english" has 7 and is refused.
  const size_t letters = std::min(text.find_first_of("-_"), text.size());
  const bool plain = std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
  if (plain && letters >= 2 && letters <= 3) return std::string(text);
  throw std::invalid_argument(fmt::format("--lang takes a language code such as sv or pt-BR, not '{}'", text));
}

}  // namespace

LaunchOptions LaunchOptions::Parse(std::span<const std::string_view> arguments) {
  LaunchOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Without a '=' the name is the whole argument, so `name != argument` below means that a value
    // is attached, as in "--window=800x600".
    const std::string_view name = argument.substr(0, argument.find('='));
    // Taking the next word as the value also moves `i` past it, so the loop does not read it as an
    // option. A word that starts with "--" is not taken: "--lang --mute" complains of a missing
    // value, while "--data-dir=--odd" works.
    const auto takeValue = [&] {
      std::string_view value;
      if (name != argument) {
        value = argument.substr(name.size() + 1);
      } else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
        value = arguments[++i];
      }
      if (value.empty()) throw std::invalid_argument(fmt::format("{} needs a value", name));
      return value;
    };

    constexpr std::string_view kSwitches[] = {"--help", "--version", "--fullscreen", "--mute", "--qa"};
    // The switches are matched by the whole argument, so without this "--mute=1" would be called
    // an unknown option.
    if (name != argument && std::ranges::find(kSwitches, name) != std::end(kSwitches)) {
      throw std::invalid_argument(fmt::format("{} takes no value", name));
    }

    if (argument == "--help" || argument == "-h") {
      options.Help = true;
    } else if (argument == "--version") {
      options.Version = true;
    } else if (argument == "--fullscreen") {
      options.Fullscreen = true;
    } else if (argument == "--mute") {
      options.Mute = true;
    } else if (argument == "--qa") {
      options.Testers = true;
    } else if (name == "--window") {
      options.WindowSize = ParseWindowSize(takeValue());
    } else if (name == "--lang") {
      options.Language = ParseLanguageCode(takeValue());
    } else if (name == "--data-dir") {
      options.DataFolder = takeValue();
    } else {
      throw std::invalid_argument(fmt::format("unknown option '{}'", argument));
    }
  }
  return options;
}

// This is a format string: {0} becomes the program's name, and a literal brace would have to be
// doubled.
std::string LaunchOptions::Usage(std::string_view program) {
  return fmt::format(R"(Usage: {0} [OPTION]...

  --fullscreen    fill the screen
  --window WxH    open a window of this size, such as 1280x720
  --mute          play without sound
  --lang CODE     use this language, such as sv or pt-BR, and not the system's
  --data-dir DIR  keep saves, settings and the log in DIR (usually ~/.local/share/{0})
  --qa            start with the testers' tools: tap five fingers three times to open their panel
  --version       print the version
  --help          print this text

Play with your fingers or the mouse. Escape goes back, and F11 switches full screen on and off.
Hold a key from 2 to 5 while you press the mouse button to put down that many fingers.
)",
                     program);
}

}  // namespace engine
