/*
 * Bakes small movie recipes into a package and decodes the results to check size, length, pictures
 * and sound. Each baking test writes its recipe into a fresh content folder, calls Bake, which
 * hands the faults back as text, and then looks into the package folder. Easing between keys is
 * checked straight on an actor, with no bake. The faulty recipes run as parameters that share one
 * beginning, so the line of each fault is known in advance.
 */
#include <fstream>

#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/video/VideoDecoder.h"
#include "tests/support/Support.h"
#include "tools/bake/Baker.h"
#include "tools/bake/movie/MovieRecipe.h"

namespace {

namespace fs = std::filesystem;

/// A content folder with the shaders and materials, the start screen's drawings and the sounds of the game's own
/// content, and one movie file. A bake takes over the engine, so each test bakes in a folder of its own.
struct MovieContent {
  // The paths under "content" are relative, so the tests must run from the folder that holds it.
  // Parent folders are made first, since the copy calls do not create them.
  explicit MovieContent(const std::string& movies) {
    for (const char* file : {"palette.yaml", "assets/SVGHardwareSettings.yaml", "art/RidoVarirStart/start_sky.svg",
                             "art/RidoVarirStart/start_logo.svg"}) {
      fs::create_directories((folder / file).parent_path());
      fs::copy_file(fs::path("content") / file, folder / file);
    }
    for (const char* copied : {"sounds", "shaders", "assets/Materials"}) {
      fs::create_directories((folder / copied).parent_path());
      fs::copy(fs::path("content") / copied, folder / copied, fs::copy_options::recursive);
    }
    fs::create_directories(folder / "scenes");
    std::ofstream(folder / "scenes/Launch.yaml") << "first: true\nnodes: []";
    fs::create_directories(folder / "movies");
    std::ofstream(folder / "movies/test.yaml") << movies;
  }

  // Joins the faults, each ended by a line break, so a bake without faults gives the empty text
  // that the tests compare with.
  std::string Bake() const {
    std::string faults;
    for (const std::string& fault : bake::Bake({.content = folder, .package = package, .cache = cache}))
      faults += fault + "\n";
    return faults;
  }

  std::string Read(const std::string& file) const { return Files::Read(package / file); }

  // Initialised before the constructor's body runs, though declared below it, so the body can
  // already copy into the folder. Package and cache lie in temporary folders of their own, outside
  // the content.
  fs::path folder = MakeTemporaryFolder();
  fs::path package = MakeTemporaryFolder() / "package";
  fs::path cache = MakeTemporaryFolder() / "cache";
};

// One movie written at two heights. The key at 0.8 sets no fade, so the fade of 1 from the key at
// 0.5 holds on to the end.
constexpr const char* kLogoMovie = R"(movies:
  logo:
    files: {Logo.mp4: 180, Clips/Small.mp4: 90}
    length: 1
    background: sky.light
    view: 15.36
    sound: music-intro
    drawings:
      - {art: start_sky}
      - art: start_logo
        at: [0, 2]
        keys: [{time: 0, scale: 0, fade: 0}, {time: 0.5, scale: 1.2, fade: 1}, {time: 0.8, scale: 1}]
)";

// Counts the steps that bring a new picture, from wherever the decoder stands, so rewind it first.
// A thousand steps cover about 33 seconds, far more than the movie lasts, and the extra
// millisecond puts each time just past a frame's start, where rounding cannot miss it.
int FramesOf(VideoDecoder& decoder) {
  int frames = 0;
  for (int i = 0; i < 1000; ++i) frames += decoder.AdvanceTo(i / 30.0 + 0.001) ? 1 : 0;
  return frames;
}

TEST(MovieBaker, ARecipeBakesToAMovieOfItsFramesSizeAndTrack) {
  const MovieContent content(kLogoMovie);
  ASSERT_EQ(content.Bake(), "");
  VideoDecoder decoder(content.package / "Logo.mp4");
  EXPECT_EQ(decoder.Width(), 320);
  EXPECT_EQ(decoder.Height(), 180);
  EXPECT_NEAR(decoder.Duration(), 1.0, 0.05);
  EXPECT_GT(VideoDecoder::ReadSound(content.package / "Logo.mp4").Frames(), 0);
  EXPECT_EQ(VideoDecoder(content.package / "Clips/Small.mp4").Height(), 90);

  // The logo pops up out of nothing, over a good part of the sky.
  decoder.Rewind();
  decoder.AdvanceTo(0);
  // A copy, so that the first picture is still there to compare once the decoder has moved on.
  const std::vector<uint8_t> sky(decoder.Pixels().begin(), decoder.Pixels().end());
  decoder.AdvanceTo(0.9);
  int changed = 0;
  // Looks at one byte of each four-byte pixel. A difference of 40 or less does not count, which
  // leaves out small traces of compression; more than 576 pixels, a hundredth of the picture, must
  // differ.
  for (size_t i = 0; i < sky.size(); i += 4) changed += std::abs(sky[i] - decoder.Pixels()[i]) > 40 ? 1 : 0;
  EXPECT_GT(changed, 320 * 180 / 100);
  // With this variable set to a path, the picture at 0.9 seconds is also written there as a PNG to
  // look at.
  if (const char* out = std::getenv("WEXO_MOVIE_FRAME"))
    std::ofstream(out, std::ios::binary) << [&] {
      const Ref<Texture> picture = Assets::Create<Texture>(decoder.Width(), decoder.Height());
      picture->SetBytes(decoder.Pixels());
      return picture->EncodePng();
    }();
  // The decoder stands at 0.9 seconds, so counting from here would miss most frames. One second
  // gives 30 of them.
  decoder.Rewind();
  EXPECT_EQ(FramesOf(decoder), 30);
}

// Each content has its own cache folder, so the second bake cannot simply take its bytes from the
// first.
TEST(MovieBaker, TwoBakesGiveTheSameBytes) {
  const MovieContent first(kLogoMovie), second(kLogoMovie);
  ASSERT_EQ(first.Bake(), "");
  ASSERT_EQ(second.Bake(), "");
  EXPECT_EQ(first.Read("Logo.mp4"), second.Read("Logo.mp4"));
}

TEST(MovieBaker, AValueEasesBetweenTheKeysThatSetItAndHoldsBeyondThem) {
  using bake::movie::Recipe;
  bake::movie::Actor actor{.centre = {5, 5}, .still = {.scale = 2.f, .turn = 30.f}};
  // Each value looks only at the keys that set it. The fade runs from 0 at time 1 to 1 at time 3,
  // so it is 0.5 at time 2; the place runs from (0, 0) to (4, 8), so it is (2, 4) at time 3. The
  // turn has a single key and is 90 throughout, never the still 30, while the scale has none and
  // stays at 2.
  actor.keys = {{1, {.fade = 0.f}}, {2, {.at = Vec2(0, 0)}}, {3, {.fade = 1.f, .turn = 90.f}}, {4, {.at = Vec2(4, 8)}}};
  const struct {
    float time;
    bake::movie::Placement expected;
  } cases[] = {{0, {{0, 0}, 2, 0, 90}}, {2, {{0, 0}, 2, 0.5f, 90}}, {3, {{2, 4}, 2, 1, 90}}, {9, {{4, 8}, 2, 1, 90}}};
  for (const auto& [time, expected] : cases) {
    const bake::movie::Placement placement = Recipe::PlacementOf(actor, time);
    EXPECT_EQ(placement.at, expected.at) << time;
    EXPECT_EQ(placement.scale, expected.scale) << time;
    EXPECT_EQ(placement.fade, expected.fade) << time;
    EXPECT_EQ(placement.turn, expected.turn) << time;
  }
  EXPECT_EQ(Recipe::PlacementOf({.centre = {5, 5}}, 1).at, Vec2(5, 5));  // Where the drawing is drawn.
}

// The recipe's lines for its drawing, and the fault expected right after the file's path, starting
// with the line number.
struct BadRecipe {
  std::string drawing;
  std::string fault;
};

class MovieFaults : public testing::TestWithParam<BadRecipe> {};

TEST_P(MovieFaults, NameTheFileAndTheLine) {
  const MovieContent content(std::string("movies:\n  bad:\n    files: {Bad.mp4: 90}\n    length: 1\n"
                                         "    background: sky\n    view: 10\n    drawings:\n") +
                             GetParam().drawing);
  const std::string faults = content.Bake();
  EXPECT_NE(faults.find((content.folder / "movies/test.yaml").string() + GetParam().fault), std::string::npos)
      << faults;
  // A recipe with a fault must leave no movie behind in the package.
  EXPECT_FALSE(fs::exists(content.package / "Bad.mp4"));
}

INSTANTIATE_TEST_SUITE_P(
    MovieBaker, MovieFaults,
    testing::Values(BadRecipe{"      - {art: start_moon}\n", ":8: unknown drawing 'start_moon'"},
                    BadRecipe{"      - {art: start_logo, fade: 2}\n", ":8: expected a number from 0 to 1"},
                    BadRecipe{"      - {art: start_logo, wobble: 1}\n", ":8: unknown key 'wobble'"},
                    BadRecipe{"      - art: start_logo\n        keys: [{time: 0.5}, {time: 0.2}]\n",
                              ":9: the keys must go forward in time"}));

}  // namespace
