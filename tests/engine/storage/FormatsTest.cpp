/*
 * Checks the storage formats, JSON, gzip, Base64 and MD5, mostly by reading back what was written
 * and by feeding the readers damaged text. Input that is malformed, cut short or over a limit must
 * end in a FormatError, not in a partial result. The JSON tests flatten a document to a line of
 * tokens, so that one comparison covers order, kind and unescaped text. Noise comes from a fixed
 * seed, so each run sees the same bytes.
 */
#include "engine/storage/Base64.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"
#include "engine/storage/Md5.h"
#include "tests/support/Support.h"

namespace {

std::string ListTokens(std::string_view text) {
  std::string tokens;
  // Reads to the end of the text, so that an error after the first value, as in "[] []", is met
  // too.
  for (JsonReader reader(text); reader.Next() != JsonToken::None;) {
    tokens += fmt::format("{}{}{} ", ToString(reader.Token()), reader.Text().empty() ? "" : ":", reader.Text());
  }
  return tokens;
}

TEST(Json, ReaderTellsIntegersFromFloatsAndUnescapes) {
  // The byte order mark and the space before the document are passed over. A number is a Float by
  // its spelling, as 3e2 is, and the two halves of a surrogate pair become one character.
  EXPECT_EQ(ListTokens("\xEF\xBB\xBF"
                       R"( {"a" : [1, -2.0, 3e2, true, null, {}], "\u00e9\n": "\ud83d\ude00\/"})"),
            "StartObject PropertyName:a StartArray Integer:1 Float:-2.0 Float:3e2 Boolean:true Null:null StartObject "
            "EndObject EndArray PropertyName:é\n String:😀/ EndObject ");
}

TEST(Json, ReaderRejectsBadSyntaxAndEveryTruncation) {
  for (const char* text : {"[1,]", "[,1]", "[1 2]", "{\"a\"}", "{\"a\":}", "{1:2}", "[}", "01", "1.", "-", "NaN",
                           "[] []", R"("\x")", R"("\ud83d")", R"("\u12")"}) {
    EXPECT_THROW(ListTokens(text), FormatError) << text;
  }
  // The document is an object, so no shorter piece of it is complete by itself.
  const std::string whole = R"({"a":[1.5,"b\u00e9\"",false]})";
  for (size_t size = 1; size < whole.size(); ++size) EXPECT_THROW(ListTokens(whole.substr(0, size)), FormatError);
  // These brackets balance; it is the depth of the nesting that is refused.
  EXPECT_THROW(ListTokens(std::string(1000, '[') + std::string(1000, ']')), FormatError);
}

TEST(Json, SkipPassesAWholePropertyAndNumbersMustFit) {
  JsonReader reader(R"({"deep":{"a":[[1],{"b":2}]},"n":300})");
  reader.Next();
  reader.Next();
  // The reader stands on the name "deep", and skipping there passes its nested value as well, so
  // the next token is the name "n".
  reader.Skip();
  reader.Next();
  EXPECT_EQ(reader.Text(), "n");
  reader.Next();
  EXPECT_EQ(reader.Integer<int16_t>(), 300);
  EXPECT_EQ(reader.Float(), 300);
  // 300 fits in 16 bits but not in 8, where the most is 255; it must throw and not wrap to 44.
  EXPECT_THROW(reader.Integer<uint8_t>(), FormatError);
  EXPECT_THROW(reader.Boolean(), FormatError);
}

TEST(Json, WriterIsCompactAndWritesOnlyWhatReadsBack) {
  JsonWriter writer;
  writer.StartObject();
  writer.Property("q\"\x01", 4000000000u);
  writer.Name("list");
  writer.StartArray();
  // A whole float keeps its ".0", so that it reads back as a Float and not as an Integer.
  writer.Value(2.0f);
  writer.Value(0.1f);
  writer.Null();
  writer.Value("x");
  writer.EndArray();
  writer.Property("ok", true);
  // What was written beforehand goes between the same commas.
  writer.Opening(R"("made":)");
  writer.StartArray();
  for (int i = 0; i < 2; ++i) {
    // The text given here opens an object, which the writer must count as open for EndObject to
    // close it and for the comma before the next.
    writer.Opening(R"({"id":7,"value":)");
    writer.Value(i);
    writer.EndObject();
  }
  writer.EndArray();
  writer.EndObject();
  EXPECT_EQ(
      writer.Take(),
      R"({"q\"\u0001":4000000000,"list":[2.0,0.1,null,"x"],"ok":true,"made":[{"id":7,"value":0},{"id":7,"value":1}]})");

  // JSON has no NaN or infinity: the first is written as 0, the second as the largest finite float
  // of its sign.
  const std::pair<float, float> cases[] = {
      {1 / 3.f, 1 / 3.f}, {kEpsilon, kEpsilon}, {NAN, 0}, {-kInfinity, -kMaxFloat}};
  for (const auto& [written, read] : cases) {
    writer.Value(written);
    // Taking the text leaves the writer empty, ready for the next case.
    const std::string text = writer.Take();
    JsonReader reader(text);
    EXPECT_EQ(reader.Next(), JsonToken::Float);
    EXPECT_EQ(reader.Float(), read) << text;
  }
}

TEST(Json, NumbersReadAndWriteTheSameInAnyLocale) {
  struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // With this locale, streams would print 1234567 as 1.234.567, which is not JSON. The locale is
  // global to the process, so the old one is put back before anything is compared.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  JsonWriter writer;
  writer.StartArray();
  writer.Value(1234.5f);
  writer.Value(1234567);
  writer.EndArray();
  const std::string text = writer.Take();
  const std::string data = Data::FromJson("[1234.5,1234567]").ToJson();
  std::locale::global(previous);
  EXPECT_EQ(text, "[1234.5,1234567]");
  EXPECT_EQ(data, "[1234.5,1234567]");
}

TEST(Gzip, RoundTripsAndRejectsTruncationDamageAndBombs) {
  const std::string text = std::string(100000, 'a') + "end";
  std::string stream = Gzip::Compress(text);
  EXPECT_TRUE(stream.starts_with("\x1f\x8b"));
  EXPECT_EQ(Gzip::Decompress(stream, text.size()), text);
  EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
  // The limit is on the unpacked size and is inclusive: the exact size passes above, one byte less
  // is refused.
  EXPECT_THROW(Gzip::Decompress(stream, text.size() - 1), FormatError);
  for (size_t size = 0; size < stream.size(); ++size)
    EXPECT_THROW(Gzip::Decompress(stream.substr(0, size)), FormatError);
  // A gzip stream ends with a 4-byte checksum and a 4-byte length, so the sixth byte from the end
  // is in the checksum. The data still unpacks, and only the comparison can tell.
  stream[stream.size() - 6] ^= 1;
  EXPECT_THROW(Gzip::Decompress(stream), FormatError);
}

TEST(Gzip, CompressesBytesThatDoNotShrink) {
  std::string noise(200000, '\0');
  uint32_t state = 12345;
  for (char& byte : noise) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
  const std::string stream = Gzip::Compress(noise);
  // Noise cannot be packed, so the stream outgrows its input, and the output needs room for that.
  EXPECT_GT(stream.size(), noise.size());
  EXPECT_EQ(Gzip::Decompress(stream), noise);
}

TEST(Gzip, BytesCompressedInPiecesGiveTheStreamOfAllAtOnce) {
  std::string text;
  uint32_t state = 7;
  // Words that repeat, and noise between them: larger than a window, and than what may wait to be deflated.
  while (text.size() < 2500000) {
    state = state * 1664525 + 1013904223;
    text += state % 3 ? fmt::format("\"name{}\":{},", state >> 28, state % 1000) : std::string(1, char(state >> 24));
  }
  // The size of the pieces must not show in the stream, from single bytes up to everything in one
  // call.
  for (size_t piece : {size_t(1), size_t(1000), size_t(65536), text.size()}) {
    Gzip::Compressor compressor;
    for (size_t at = 0; at < text.size(); at += piece) compressor.Add(std::string_view(text).substr(at, piece));
    EXPECT_EQ(compressor.Finish(), Gzip::Compress(text)) << piece;
  }
  Gzip::Compressor nothing;
  EXPECT_EQ(Gzip::Decompress(nothing.Finish()), "");
  Gzip::Compressor().Add(text);  // One left unfinished ends with what it had begun.
}

TEST(Base64, PadsAndRejectsWhatIsNotBase64) {
  // One byte left over gives two characters and two pads, two bytes give three and one: 0xFF is 63
  // and 48, "/w==".
  const std::pair<std::vector<uint8_t>, std::string> cases[] = {
      {{}, ""}, {{0xFF}, "/w=="}, {{1, 0}, "AQA="}, {{'M', 'a', 'n', 0}, "TWFuAA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64::Encode(bytes), text);
    EXPECT_EQ(Base64::Decode(text), bytes);
  }
  // A lone character holds 6 bits, too few for a byte, and padding may stand only at the very end.
  for (const char* text : {"A", "A===", "AA=A", "AA==AAAA", "A*AA", "    "}) {
    EXPECT_THROW(Base64::Decode(text), FormatError) << text;
  }
}

TEST(Md5, GivesTheKnownDigest) { EXPECT_EQ(Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72"); }

}  // namespace
