#include <fstream>
#include <sstream>

#include "engine/text/Unicode.h"

using namespace engine;

namespace {

/// The conformance cases that come with the Unicode character data: "× 0023 ÷ 0020 ÷ ..." with × where no line
/// may break and ÷ where one may.
constexpr const char* kConformanceFile = "/usr/share/unicode/auxiliary/LineBreakTest.txt";

struct Case {
  int line;
  std::u32string text;
  std::vector<bool> breaks;  ///< Before each character.
};

std::vector<Case> ReadCases(std::ifstream& file) {
  std::vector<Case> cases;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    std::istringstream fields(line.substr(0, line.find('#')));
    Case test{number, {}, {}};
    for (std::string field; fields >> field;) {
      if (field == "×" || field == "÷") {
        if (!test.text.empty()) test.breaks.push_back(field == "÷");
      } else {
        test.text += static_cast<char32_t>(std::stoul(field, nullptr, 16));
      }
    }
    if (!test.text.empty()) cases.push_back(std::move(test));
  }
  return cases;
}

/// Where the rules we follow keep a number whole that the file's plain rules do not: a hyphen, comma or full stop
/// stays with the digit or letter after it ("-5", "a.2", "1,5"), and a full stop after a space starts a number (".35").
bool KeepsANumberWhole(const Case& test, size_t i, bool breaks) {
  size_t before = i - 1;
  while (before > 0 && test.text[before] == U'\u0308') --before;
  if (!breaks) return std::u32string_view(U"-,.").find(test.text[before]) != std::u32string_view::npos;
  return test.text[i] == U'.' && test.text[before] == U' ';
}

TEST(LineBreaks, FollowTheUnicodeConformanceCases) {
  std::ifstream file(kConformanceFile);
  ASSERT_TRUE(file) << kConformanceFile << " is missing: install unicode-data";
  const std::vector<Case> cases = ReadCases(file);
  ASSERT_GT(cases.size(), 7000u);

  int wholeNumbers = 0;
  for (const Case& test : cases) {
    const std::vector<Unicode::LineBreak> breaks = Unicode::LineBreaks(test.text, "en");
    ASSERT_EQ(breaks.size(), test.text.size());
    EXPECT_EQ(breaks.front(), Unicode::LineBreak::Never) << "line " << test.line;
    for (size_t i = 1; i < test.text.size(); ++i) {
      const bool breaksHere = breaks[i] != Unicode::LineBreak::Never;
      if (breaksHere == test.breaks[i - 1]) continue;
      if (KeepsANumberWhole(test, i, breaksHere)) {
        ++wholeNumbers;
      } else {
        ADD_FAILURE() << "line " << test.line << ", before character " << i << ": "
                      << (breaksHere ? "breaks" : "does not break");
      }
    }
  }
  EXPECT_LE(wholeNumbers, 30);
}

TEST(LineBreaks, JapaneseKeepsItsPhrasesWholeAndOtherLanguagesBreakAlike) {
  const std::u32string text = U"西暦で入力してください。";
  const auto preferred = [&](std::string_view language) {
    std::u32string marked;
    const std::vector<Unicode::LineBreak> breaks = Unicode::LineBreaks(text, language);
    for (size_t i = 0; i < text.size(); ++i) {
      if (breaks[i] == Unicode::LineBreak::Preferred) marked += U'|';
      marked += text[i];
    }
    return marked;
  };
  EXPECT_EQ(preferred("ja"), U"西暦で|入力してください。");
  EXPECT_EQ(preferred("ja-JP"), U"西暦で|入力してください。");
  EXPECT_EQ(preferred("zh"), U"西|暦|で|入|力|し|て|く|だ|さ|い。");

  // Where no phrase fits, Japanese may still break between any two characters that the rules allow.
  const std::vector<Unicode::LineBreak> breaks = Unicode::LineBreaks(text, "ja");
  EXPECT_EQ(breaks[text.find(U'だ')], Unicode::LineBreak::Allowed);
  EXPECT_EQ(breaks[text.find(U'。')], Unicode::LineBreak::Never);
  EXPECT_TRUE(Unicode::LineBreaks(U"", "ja").empty());
}

}  // namespace
