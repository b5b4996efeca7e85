/*
 * Follows a text from its source to the screen: gettext entries and the binary table, the choice
 * of a language, lookup with its fallbacks, and the breaking and sizing of lines. Most of it works
 * on a small table made here, and one test walks through the texts that ship. The two tests that
 * call the line breaker directly give widths as multiples of one letter's advance, so they do not
 * depend on the font's measurements.
 */
#include <ranges>

#include "engine/storage/Files.h"
#include "engine/storage/FormatError.h"
#include "engine/text/Font.h"
#include "engine/text/Unicode.h"
#include "kit/locale/Locale.h"
#include "kit/locale/TextFitting.h"
#include "tests/support/Support.h"
#include "tools/bake/texts/TextBaker.h"

namespace {

using namespace Kelo::Locale;

// The gaps are deliberate. French has an empty "long" and no "count", Arabic has no "long", and
// the last three sections are there only to be chosen. "count" takes its arguments in reverse
// order and holds doubled braces, which stand for literal ones.
Localizations SampleTable() {
  return {{"en", {{"hello", "Hello"}, {"long", "one two"}, {"count", "{1} of {0} {{}}"}}},
          {"fr", {{"hello", "Salut"}, {"long", ""}}},
          {"ar", {{"hello", "مرحبا بكم"}, {"count", "من {0}"}}},
          {"zh-Hant", {}},
          {"zh", {}},
          {"id", {}}};
}

TEST(Locale, ChoosesTheFirstLanguageThatTheTableServes) {
  // The device's list is tried in order, and a region falls back on its language. "zh-TW" leads to
  // the traditional script, and "in", the old code for Indonesian, to "id". With no match, or an
  // empty list, English is used.
  const std::pair<List<std::string>, std::string> cases[] = {
      {{"fr-CA", "en-US"}, "fr"}, {{"xx-YY", "fr-"}, "fr"}, {{"xx"}, "en"},    {{}, "en"},
      {{"zh-TW"}, "zh-Hant"},     {{"zh-CN"}, "zh"},        {{"in-ID"}, "id"},
  };
  for (const auto& [device, section] : cases) EXPECT_EQ(LocaleService(SampleTable(), device).GetLanguage(), section);
}

TEST(Locale, FallsBackOnEnglishAndThenOnTheDefault) {
  LocaleService locale(SampleTable(), {"fr"});
  EXPECT_EQ(locale.GetLocalizedString("hello", "?"), "Salut");
  // An empty translation counts as missing, so the English text is given.
  EXPECT_EQ(locale.GetLocalizedString("long", "?"), "one two");
  EXPECT_EQ(locale.GetLocalizedString("absent", "?"), "?");
  // French lacks the key, so the English pattern is filled: {1} takes "2", {0} takes "5", and {{}}
  // becomes {}.
  EXPECT_EQ(locale.GetLocalizedStringWithFormat("count", "", {"5", "2"}), "2 of 5 {}");

  locale.SetOverrideLanguage("ar-EG");
  // Text written from the right is returned already in the order in which it is drawn, so callers
  // must not reorder it again.
  EXPECT_EQ(locale.GetLocalizedString("hello", ""), Unicode::ToVisualOrder("مرحبا بكم"));
  EXPECT_EQ(locale.GetLocalizedStringWithFormat("count", "", {"12"}), Unicode::ToVisualOrder("من 12"));
  EXPECT_EQ(locale.GetLocalizedStringConstrainedToWidth("long", "", {}, 10, 25), "one\ntwo");
  // The lines are broken in reading order and reordered afterwards. The other way round, the last
  // word would land on the first line.
  EXPECT_EQ(locale.GetLocalizedStringConstrainedToWidth("hello", "", {}, 10, 35), Unicode::ToVisualOrder("مرحبا\nبكم"));
  // An empty override brings back the language chosen from the device's list.
  locale.SetOverrideLanguage({});
  EXPECT_EQ(locale.GetLanguage(), "fr");
}

TEST(Locale, BreaksAtSpacesOrElseBetweenCharacters) {
  const Font& font = *Font::Default();
  const float letter = *font.Advance(U'n');
  // The width is counted in letters. At 5, "nnn nnn" breaks at its space, which the break
  // replaces; at 3.5, a word without spaces is cut after every third letter. A letter wider than
  // the line leaves a bare break.
  const std::tuple<const char*, float, const char*> cases[] = {{"nnn nnn", 5, "nnn\nnnn"},
                                                               {"nnnnnnn", 3.5f, "nnn\nnnn\nn"},
                                                               {"n n\nnn", 9, "n n\nnn"},
                                                               {"n", 0.5f, "\n"},
                                                               {"", 1, ""}};
  for (const auto& [text, letters, broken] : cases) {
    EXPECT_EQ(TextFitting::LineBrokenTextWithFontSizeAndWidth(text, font, font.Size, letters * letter, false), broken);
  }
  // At half the size, two lines are as high as one full line, and the two letters of the longer
  // line are as wide as one.
  EXPECT_EQ(TextFitting::CalculateTextDimensions("n\nnn", font, font.Size / 2.f), Vec2(letter, font.LineHeight()));
}

TEST(Locale, JapaneseBreaksBetweenPhrasesAndNeverBeforeAFullStop) {
  const Font& font = *Font::Default();
  const float letter = *font.Advance(U'あ');
  // The language is shared by the whole process and steers the line breaking, so it is put back at
  // the end for the tests that follow.
  const std::string language = Unicode::Language();
  Unicode::SetLanguage("ja");
  for (const std::string text :
       {"生まれた年を西暦で入力してください", "おとなの方かどうかを確認するためです。入力した年は保存されません。"}) {
    // The extra half letter keeps a line that fits exactly from tipping over through rounding.
    for (int letters = 9; letters <= 20; ++letters) {
      const std::string broken =
          TextFitting::LineBrokenTextWithFontSizeAndWidth(text, font, font.Size, (letters + 0.5f) * letter, false);
      // Japanese has no spaces for a break to replace, so taking out the breaks must give back the
      // text unchanged.
      std::string joined = broken;
      std::erase(joined, '\n');
      EXPECT_EQ(joined, text) << letters;
      EXPECT_EQ(broken.find("\n。"), broken.npos) << broken;
      EXPECT_EQ(broken.find("くだ\nさい"), broken.npos) << broken;
      EXPECT_EQ(broken.find("ま\nせん"), broken.npos) << broken;
      for (const std::string_view line : std::views::split(broken, '\n') | std::views::transform([](auto range) {
                                           return std::string_view(range.begin(), range.end());
                                         })) {
        EXPECT_LE(TextFitting::CalculateTextDimensions(line, font, font.Size).x, (letters + 0.5f) * letter) << broken;
      }
    }
  }
  Unicode::SetLanguage(language);
}

TEST(Locale, TheBestFitKeepsWithinItsLimits) {
  const auto fit = [](const char* text, Vec2i limits, Vec2 rect) {
    return TextFitting::LineBrokenTextConstrainedToAutoresizedRect(text, *Font::Default(), rect, limits, false);
  };
  // The font's own size, 32, lies outside these limits, and in the first two cases fills the rect exactly.
  const float exactHeight = TextFitting::HeightOfTextWithFontSize("a", *Font::Default(), 32);
  // Size 32 would fit, but the upper limit of 20 wins. In the next case the lower limit of 40
  // wins, although the text is then higher than the rect.
  EXPECT_EQ(fit("a", {10, 20}, {500, exactHeight}).fontSize, 20);
  EXPECT_EQ(fit("a", {40, 50}, {500, exactHeight}).fontSize, 40);
  EXPECT_EQ(fit("many words that never fit", {40, 50}, {100, 100}).fontSize, 40);

  // Here the limits leave room for a real search: the result must fit the height, yet not be
  // needlessly small.
  const auto [text, size] = fit("a few words that must wrap", {8, 60}, {150, 80});
  EXPECT_LE(TextFitting::HeightOfTextWithFontSize(text, *Font::Default(), size), 80);
  EXPECT_GT(size, 18);
}

TEST(Locale, TheTableIsReadBackAndADamagedOneIsAnError) {
  const std::string bytes = LocaleFileIO::Encode({{"en", {{"k", std::string(200, 'x')}}}, {"sv", {{"k", "ö"}}}});
  // Lengths are written seven bits at a time, the low ones first, with the high bit set while more
  // follow: 200 is 72 + 1 * 128, hence 0xC8 and then 1. The string needs its explicit size of 16,
  // as its zero bytes would otherwise end it.
  EXPECT_TRUE(bytes.starts_with(std::string("\2\0\0\0\2en\1\0\0\0\1k\xC8\1x", 16)));
  EXPECT_EQ(LocaleFileIO::Decode(bytes + "trailing")["sv"]["k"], "ö");
  // Each shorter prefix must throw, wherever the cut falls, while extra bytes at the end are
  // ignored.
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(LocaleFileIO::Decode(bytes.substr(0, length)), FormatError);
  }

  const auto file = MakeTemporaryFolder() / "table";
  Files::Write(file, bytes.substr(0, 20));
  LogCapture log;
  // Reading from a file logs the error where Decode throws, and the service then answers with the
  // default.
  EXPECT_EQ(LocaleService(LocaleFileIO::ReadBinaryLocalization(file), {"sv"}).GetLocalizedString("k", "?"), "?");
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Locale, EveryShippedTextIsTranslatedAndCanBeDrawn) {
  const Localizations table = LocaleFileIO::ReadBinaryLocalizationFromResources(LocaleFileIO::LocalizationBinaryName);
  // This must stop the test at once, since the loops below would pass on an empty table without
  // checking anything.
  ASSERT_EQ(table.Count(), 10);
  for (const auto& [language, texts] : table) {
    for (const std::string& key : table["en"].Keys()) {
      if (key.starts_with("parental-lock-font")) continue;
      ASSERT_TRUE(texts.Contains(key)) << language << " " << key;
      for (char32_t character : Unicode::Decode(texts[key])) {
        // A line break is never drawn, so the font needs no glyph for it.
        EXPECT_TRUE(character == U'\n' || Font::Default()->Advance(character)) << language << " " << key;
      }
    }
  }
  EXPECT_EQ(Locale::GetLocalizedString("SETTINGS_TITLE", {}, "zh-CN"), "设置");
  EXPECT_EQ(Locale::GetLocalizedString("no such key"), "no such key");
}

TEST(Gettext, ReadsEntriesAndNamesTheLineOfAFault) {
  const Localization texts = bake::ReadGettext(R"(msgid ""
msgstr "Language: en\n"
#. A note.
msgid "a"
msgstr ""
"one \"two\"\n"
"three"

#, fuzzy
msgid "b"
msgstr "unsure")",
                                               "en.po");
  // The heading, whose msgid is empty, and the entry marked fuzzy are both left out.
  EXPECT_EQ(texts.Keys(), List<std::string>{"a"});
  EXPECT_EQ(texts["a"], "one \"two\"\nthree");

  for (const char* faulty : {"msgid \"a\"\nmsgstr \"x\"\nmsgid \"a\"\nmsgstr \"y\"", "\nmsgid \"a\"\nmsgstr \"open",
                             "\n\nmsgid \"a\"", "\n\nnonsense"}) {
    EXPECT_THAT([&] { bake::ReadGettext(faulty, "en.po"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("en.po:3: ")));
  }
}

}  // namespace
