#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// One word of a script's line. Double quotes let it hold blanks and '#', and make it a text whatever it holds.
struct Word {
  std::string text;
  bool quoted = false;

  bool operator==(std::string_view other) const { return text == other; }
};

/// Splits a line into words, leaving out what follows a '#' outside quotes. Throws std::invalid_argument for a
/// quote that is not closed.
std::vector<Word> SplitWords(std::string_view line);

}  // namespace drive
