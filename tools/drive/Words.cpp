#include "tools/drive/Words.h"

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
      words.push_back({std::string(line.substr(i + 1, end - i - 1)), true});
      i = end + 1;
    } else {
      const size_t end = std::min(line.find_first_of(" \t\r#\"", i), line.size());
      words.push_back({std::string(line.substr(i, end - i))});
      i = end;
    }
  }
  return words;
}

}  // namespace drive
