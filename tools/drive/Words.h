#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// One word of a script's line. Double quotes let it hold blanks and '#', and a line break written "\n", and make it a
/// text whatever it holds.
struct Word {
  std::string text;
  bool quoted = false;

  bool operator==(std::string_view other) const { return text == other; }
};

/// Splits a line into words, leaving out what follows a '#' that begins a word outside quotes ("pond_duck#2" is one
/// word). Throws std::invalid_argument for a quote that is not closed.
std::vector<Word> SplitWords(std::string_view line);

/// A node's name or path, and which of the nodes so called: "pond_duck#2" is the second pond_duck.
struct NodeName {
  std::string path;
  int nth = 1;
};

/// Reads "NAME" or "NAME#N" with N from 1. A quoted word is a name whatever it holds. Throws std::invalid_argument
/// for a '#' that no count follows.
NodeName NodeNameOf(const Word& word);

}  // namespace drive
