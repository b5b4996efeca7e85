/*
 * Checks text from its bytes to its pixels: decoding, right-to-left order, fallback fonts, line
 * breaking, fitting to a box and recovery after the glyph atlas is wiped. Some tests lay text out
 * and look at glyphs and lines only, while others capture the screen and measure the ink. The
 * language used for line breaking is shared state, so the test that changes it sets it back at its
 * end.
 */
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Unicode.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace {

class TextTest : public InterfaceTest {
 protected:
  /// The box round the pixels that have mostly this channel.
  static Rect InkBox(const Texture& picture, uint8_t Color32::* channel) {
    // The corners start inverted at infinity, so the first matching pixel sets both. If no pixel
    // matches, the box stays infinite.
    Vec2 min(kInfinity), max(-kInfinity);
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        if (picture.Pixel(x, y).*channel < 128) continue;
        min = glm::min(min, Vec2(x, y));
        max = glm::max(max, Vec2(x, y));
      }
    }
    return Rect::FromMinMax(min, max);
  }

  /// The lines of a text without spaces, set at `ems` to the line: each character has a glyph.
  static std::vector<std::u32string> LinesOf(std::u32string_view text, float ems) {
    // At size 10 an em is 10 units, so 3.2 ems wrap at a width of 32.
    const TextLayout layout = TextLayout::Of(Unicode::Encode(text), {.Size = 10, .WrapWidth = ems * 10});
    std::vector<std::u32string> lines;
    float baseline = kInfinity;
    for (size_t i = 0; i < layout.Glyphs.size() && i < text.size(); ++i) {
      // The exchange stores this glyph's baseline and hands back the previous one, so a new line
      // starts whenever the height changes. Infinity equals no real height, which makes the first
      // glyph open a line before back() is used.
      if (layout.Glyphs[i].Pen.y != std::exchange(baseline, layout.Glyphs[i].Pen.y)) lines.emplace_back();
      lines.back() += text[i];
    }
    return lines;
  }

  static std::vector<uint32_t> GlyphsOf(std::string_view text) {
    std::vector<uint32_t> indices;
    for (const auto& glyph : TextLayout::Of(text, {}).Glyphs) indices.push_back(glyph.Index);
    return indices;
  }
};

TEST_F(TextTest, MalformedBytesAreReplaced) {
  EXPECT_EQ(Unicode::Encode(Unicode::Decode("aö語😀")), "aö語😀");
  // C0 and AF give one replacement each, the three bytes of an encoded surrogate give three, and
  // the character that lacks its last byte gives two. The literal is split before the "a" because
  // the hex escape would otherwise take that letter as another digit.
  EXPECT_EQ(Unicode::Decode("\xC0\xAF"
                            "a\xED\xA0\x80\xE8\xAA"),
            U"\uFFFD\uFFFDa\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(Unicode::ToUpper("öя"), "ÖЯ");
}

TEST_F(TextTest, TheFirstArabicWordIsDrawnOnTheRight) {
  const Ref<UiText> label = Add<UiText>({0, 0, 400, 200});
  label->Text = "<color=#f00>مرحبا</color> <color=#00f>بكم</color>";
  const Ref<Texture> picture = Picture();
  // Each word has a colour of its own on a black screen, so one channel picks out one word.
  const Rect first = InkBox(*picture, &Color32::r), second = InkBox(*picture, &Color32::b);
  ASSERT_GT(second.width, 20);
  EXPECT_GT(first.width, second.width);
  EXPECT_GT(first.x, second.Max().x);
}

TEST_F(TextTest, ATextInVisualOrderLooksAndWrapsAsItsOriginalDoes) {
  const std::string text = "يرجى إدخال 12 من ميلادك";
  const Ref<UiText> label = Add<UiText>({100, 0, 200, 200});
  label->Text = text;
  const Ref<Texture> logical = Picture();
  EXPECT_EQ(label->Layout().LineCount, 2);
  label->Text = Unicode::ToVisualOrder(text);
  const Ref<Texture> visual = Picture();

  int ink = 0, differences = 0;
  // Only pixels that differ by more than 200 of 255 count, so slightly different edges do not. Up
  // to a fifth of the first picture's ink may differ.
  for (int i = 0; i < logical->Pixels().Count(); ++i) {
    ink += logical->Pixels()[i].r > 128;
    differences += std::abs(logical->Pixels()[i].r - visual->Pixels()[i].r) > 200;
  }
  EXPECT_LT(differences, ink / 5);
}

TEST_F(TextTest, OtherScriptsFallBackOnOtherFonts) {
  for (const char* text : {"Привет", "こんにちは", "设置", "للكبار"}) {
    // Glyph 0 is the font's sign for a missing character, so its absence shows that some font had
    // each character.
    EXPECT_THAT(GlyphsOf(text), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Not(testing::Contains(0))));
  }
  EXPECT_FALSE(Font::Default()->Advance(U'\n'));
}

TEST_F(TextTest, CyrillicIsSetAsBoldAsLatin) {
  const Ref<UiText> label = Add<UiText>({0, 0, 400, 200});
  label->FontSize = 64;
  const auto ink = [&](const char* text) {
    label->Text = text;
    const Ref<Texture> picture = Picture();
    return std::ranges::count_if(picture->Pixels(), [](Color32 pixel) { return pixel.r > 128; });
  };
  // The same letters in two alphabets, in the default bold.
  const float latin = ink("HOMETAX"), cyrillic = ink("НОМЕТАХ");
  // There must be real ink first, or the ratio below would mean nothing.
  ASSERT_GT(latin, 1000);
  EXPECT_NEAR(cyrillic / latin, 1, 0.15);
}

TEST_F(TextTest, LongTextsWrapOrShrinkToTheirBox) {
  const Ref<UiText> label = Add<UiText>({0, 0, 150, 60});
  for (const char* text :
       {"several words that need three lines", "Donaudampfschifffahrt", "入力した年は保存されません。"}) {
    label->Text = text;
    label->BestFit = false;
    // At its full size the text has to wrap within 150, even where it is one long word or has no
    // spaces at all.
    EXPECT_GT(label->Layout().LineCount, 1) << text;
    EXPECT_LE(label->Layout().Size.x, 150) << text;
    // Now the size may shrink until the height fits into 60, but it must stay above MinSize, so
    // the fit is not merely the smallest size allowed.
    label->BestFit = true;
    EXPECT_LE(label->Layout().Size.y, 60) << text;
    EXPECT_GT(label->Layout().EmSize, label->MinSize) << text;
  }
}

TEST_F(TextTest, ChineseAndJapaneseBreakBetweenWordsAndNeverBeforeClosingMarks) {
  struct Case {
    const char* language;
    std::u32string text;
    float longestWord;                 ///< In ems: from there on, no word is cut.
    std::vector<std::u32string> cuts;  ///< Where a line may not end, as "く|だ".
  };
  const Case cases[] = {
      {"ja",
       U"生まれた年を西暦で入力してください。入力した年は保存されません。",
       9,
       {U"く|だ", U"だ|さ", U"さ|い", U"ま|れ", U"れ|た", U"西|暦", U"さ|れ", U"せ|ん"}},
      {"zh", U"设置生日年份，请输入。家长可以在这里更改。", 2, {}},
  };
  for (const Case& test : cases) {
    Unicode::SetLanguage(test.language);
    // Steps of half an em move the breaks through many places in the text.
    for (float ems = 2; ems <= 16; ems += 0.5f) {
      const std::vector<std::u32string> lines = LinesOf(test.text, ems);
      // The joined lines must equal the text, so wrapping neither drops nor doubles a character.
      ASSERT_EQ(std::accumulate(lines.begin(), lines.end(), std::u32string()), test.text) << ems;
      for (size_t i = 1; i < lines.size(); ++i) {
        const std::u32string cut = lines[i - 1].substr(lines[i - 1].size() - 1) + U'|' + lines[i].substr(0, 1);
        EXPECT_THAT(U"。，", testing::Not(testing::Contains(lines[i].front()))) << test.language << " at " << ems;
        // Below this width a word may have to be cut, so there only the closing marks are checked.
        // For Japanese the cuts count from 9 ems on; the Chinese case lists none.
        if (ems >= test.longestWord) {
          EXPECT_THAT(test.cuts, testing::Not(testing::Contains(cut))) << test.language << " at " << ems << " ems";
        }
      }
    }
  }
  // A phrase longer than the line still breaks, where the rules allow.
  Unicode::SetLanguage("ja");
  // Three full-width characters fit into 3.2 ems. The cut between だ and さ is forbidden on wide
  // lines above, but is accepted here because the phrase cannot fit, and the full stop still stays
  // with the character before it.
  EXPECT_EQ(LinesOf(U"入力してください。", 3.2f), (std::vector<std::u32string>{U"入力し", U"てくだ", U"さい。"}));
  Unicode::SetLanguage("en");
}

TEST_F(TextTest, ASceneTextIsDrawnWithinItsBoundsEvenAfterTheAtlasIsWiped) {
  const Ref<TextRenderer> text = Make<TextRenderer>();
  text->node()->SetPosition({0, 0, 5});
  text->Anchor = Anchor::LowerLeft;
  text->Text = "Hi";
  const float shortWidth = text->WorldBounds().Size().x;
  text->Text = "Hi there";
  const Vec3 size = text->WorldBounds().Size();
  EXPECT_GT(size.x, 2 * shortWidth);

  const Rect ink = InkBox(*Picture(), &Color32::r);
  // World x 0 is the middle of the screen, pixel 200, and each world unit adds 10 pixels.
  EXPECT_NEAR(ink.x, 200, 5);
  EXPECT_NEAR(ink.Max().x, 200 + size.x * 10, 5);
  EXPECT_TRUE(ink.y > 100 && ink.Max().y < 100 + size.y * 10);

  const int generation = GlyphAtlas::Generation();
  const Ref<UiText> filler = Add<UiText>({0, 0, 400, 200});
  filler->FontSize = 96;
  // Every new character at this large size needs room in the atlas, until it is wiped and its
  // generation changes. That change is what ends the loop.
  for (char32_t character = U'一'; GlyphAtlas::Generation() == generation; ++character) {
    filler->Text = Unicode::Encode({&character, 1});
    filler->Refresh();
  }
  // The filler must go before the capture, or its own ink would widen the box.
  DestroyNow(filler->node());
  // The scene text was not touched since the wipe, so it has to get its glyphs back into the atlas
  // by itself to give exactly the same box.
  EXPECT_EQ(InkBox(*Picture(), &Color32::r), ink);
}

}  // namespace
