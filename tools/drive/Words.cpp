/*
 * Cuts a line of a script into words and reads a node's name out of a word. SplitWords marks the
 * words that stood in quotes, and NodeNameOf relies on that mark to leave a '#' in them alone.
 */
#include "tools/drive/Words.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace drive {

std::vector<Word> SplitWords(std::string_view line) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      const size_t end = line.find('"', i + 1);
      if (end == line.npos) throw std::invalid_argument("a quote is not closed");
      std::string text(line.substr(i + 1, end - i - 1));
      // "\n" in quotes stands for a line break, which a line of the script cannot hold.
      for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
      words.push_back({std::move(text), true});
      i = end + 1;
    } else {
      // A '#' does not end the word, so pond_duck#2 stays whole, but a quote does: a"b" gives two
      // words. With no such character left, min turns npos into the line's end.
      const size_t end = std::min(line.find_first_of(" \t\r\"", i), line.size());
      words.push_back({std::string(line.substr(i, end - i))});
      i = end;
    }
  }
  return words;
}

NodeName NodeNameOf(const Word& word) {
  const size_t hash = word.text.rfind('#');
  if (word.quoted || hash == std::string::npos) return {word.text};
  const std::string_view count = std::string_view(word.text).substr(hash + 1);
  int nth = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), nth);
  // from_chars stops quietly at the first character that is no digit, so the end is compared too:
  // duck#2x is refused.
  if (hash == 0 || count.empty() || error != std::errc() || end != count.data() + count.size() || nth < 1) {
    throw std::invalid_argument(fmt::format(
        "'{}': a '#' in a name is followed by a count from 1, as in pond_duck#2; quote a name that holds '#'",
        word.text));
  }
  return {word.text.substr(0, hash), nth};
}

}  // namespace drive
