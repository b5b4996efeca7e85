#include "behaviours/VideoPlayerRestarter.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/TestMovie.h"

namespace {

// A player that is put away and brought back resumes where it was; with the restarter it shows its film anew.
TEST(VideoPlayerRestarter, StartsTheFilmAnewAtEachActivation) {
  Files::SetPackageFolder(MakeTemporaryFolder());
  WriteMovie(Files::PackageFolder() / "ramp.mp4");
  for (bool restarts : {false, true}) {
    const auto frame = Node::Create("Frame");
    const auto player = frame->AddComponent<VideoPlayer>([](VideoPlayer& made) {
      made.FileName = "ramp.mp4";
      made.Loop = true;
    });
    if (restarts) frame->AddComponent<VideoPlayerRestarter>();
    Frame::StepSeconds(0.55f);
    frame->SetActive(false);
    Frame::StepSeconds(1);
    frame->SetActive(true);
    Frame::StepSeconds(0.15f);
    const int shown = RoundToInt(player->Picture()->Pixel(8, kMovieSide - 4).g / 255.f * kMovieRate);
    if (restarts) {
      EXPECT_LE(shown, 2) << "From its first pictures";
    } else {
      EXPECT_GE(shown, 6) << "On from where it was";
    }
    DestroyNow(frame);
  }
}

// Nothing to restart: activating it does nothing.
TEST(VideoPlayerRestarter, WithoutAPlayerDoesNothing) {
  const auto frame = Node::Create("EmptyFrame");
  frame->AddComponent<VideoPlayerRestarter>();
  frame->SetActive(false);
  frame->SetActive(true);
  Frame::Step(2);
  EXPECT_FALSE(frame->GetComponent<VideoPlayer>());
}

}  // namespace
