/*
 * Plays a small generated movie in stepped time and checks which picture shows, when the end is
 * reported and how damaged files are taken. The fixture writes the movie into a temporary package
 * folder, where tests can put broken copies beside it. The green level at one spot rises with each
 * picture, which lets a test read back the picture's number.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/TestMovie.h"

namespace {

class VideoPlayerTest : public testing::Test {
 protected:
  VideoPlayerTest() {
    Files::SetPackageFolder(MakeTemporaryFolder());
    WriteMovie(Files::PackageFolder() / "ramp.mp4");
    player->OnEnded.Add([this] { ++ends; });
  }

  /// Counts from 1.
  int PictureShown() const { return RoundToInt(player->Picture()->Pixel(8, kMovieSide - 4).g / 255.f * kMovieRate); }

  // Initialised before the constructor's body runs, which already adds a listener to it.
  Ref<VideoPlayer> player = Make<VideoPlayer>();
  int ends = 0;
};

TEST_F(VideoPlayerTest, ShowsEachPictureInItsTimeOnItsScreensAndEndsOnce) {
  const auto screen = Make<MeshRenderer>();
  screen->SetSharedMaterial(Material::Default(Shader::kOpaque));
  player->Screens = {screen};
  player->Load("ramp.mp4");
  EXPECT_FALSE(player->IsPrepared());
  Frame::StepSeconds(0.45f);
  EXPECT_EQ(screen->SharedMaterial()->MainTexture(), player->Picture());
  // A picture lasts a tenth of a second, so 0.45 seconds falls within the fifth.
  EXPECT_EQ(PictureShown(), 5);
  EXPECT_LT(player->Picture()->Pixel(8, 4).g, 8);
  Frame::StepSeconds(2);
  EXPECT_EQ(PictureShown(), 10);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, LoopsWithAnEventAtEveryEndAndStopRewinds) {
  player->Loop = true;
  player->Load("ramp.mp4");
  // Two passes of one second give two ends, and the remaining 0.38 seconds reaches the fourth
  // picture.
  Frame::StepSeconds(2.38f);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(PictureShown(), 4);
  player->Stop();
  // Time spent stopped does not count: 0.15 seconds after Play the second picture shows.
  Frame::StepSeconds(1);
  player->Play();
  Frame::StepSeconds(0.15f);
  EXPECT_EQ(PictureShown(), 2);
  EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, AMissingOrDamagedFileIsLoggedAndEnds) {
  LogCapture log;
  const std::string whole = *Files::ReadPackage("ramp.mp4");
  Files::Write(Files::PackageFolder() / "cut.mp4", whole.substr(0, whole.size() / 3));
  for (const char* name : {"missing.mp4", "cut.mp4"}) {
    player->Load(name);
    Frame::Step(5);
    EXPECT_TRUE(log.Contains(name));
  }
  EXPECT_EQ(ends, 2);

  // Four bytes are overwritten at every 37th place in turn. No result is checked, since a scratch
  // may or may not spoil the movie; the player only has to get through more than its full length
  // each time.
  for (size_t place = 0; place < whole.size(); place += 37) {
    Files::Write(Files::PackageFolder() / "scratched.mp4", std::string(whole).replace(place, 4, "\xFF\xFF\xFF\xFF"));
    player->Load("scratched.mp4");
    Frame::StepSeconds(1.1f);
  }
}

}  // namespace
