/*
 * Checks when the start screen's music begins and which clip its source then holds, by stepping
 * frames through the opening delay, the handover from intro to loop, and a pause during which the
 * music setting changes. Start() builds the player from the fixture's clips, so a test that drops
 * the intro or turns music off has to do so first.
 */
#include "engine/audio/SoundClip.h"
#include "engine/storage/Preferences.h"
#include "presentation/sound/TitleMusic.h"
#include "tests/support/Support.h"

namespace {

/// The start screen's song: a short intro, then a loop of eight beats, a tenth of a second each.
class TitleMusicTest : public testing::Test {
 protected:
  TitleMusicTest() {
    Scenes::LoadNow("Empty", Data::Array());
    Preferences::Unload();
  }
  ~TitleMusicTest() override {
    // Being paused is a state of the whole app, so it is lifted here whatever point the test
    // reached.
    App::SetPaused(false);
    Scenes::LoadNow("Empty", Data::Array());
    Preferences::Unload();
  }

  static Ref<SoundClip> Clip(float seconds) {
    // Zero-filled samples at 44100 a second, so half a second makes 22050 of them.
    return Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(static_cast<size_t>(44100 * seconds))});
  }

  Ref<SoundSource> Start() {
    const Ref<Node> node = Node::Create("Music");
    const Ref<SoundSource> source = node->AddComponent<SoundSource>();
    // The source holds the loop from the outset, so finding the intro in it later shows that the
    // player put it there.
    source->Clip = loop;
    node->AddComponent<TitleMusic>([&](TitleMusic& made) {
      made.LoopsInSong = 1;
      made.IntroClip = intro;
      made.LoopClip = loop;
    });
    return source;
  }

  Ref<SoundClip> intro = Clip(0.5f), loop = Clip(0.8f);
};

TEST_F(TitleMusicTest, TheIntroPlaysFirstAndTheLoopFollowsFromItsStart) {
  const Ref<SoundSource> source = Start();
  Frame::StepSeconds(0.1f);
  EXPECT_FALSE(source->IsPlaying());
  Frame::StepSeconds(0.2f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Clip, intro);

  // Now 0.8 s have passed. The intro began between 0.1 and 0.3 s and lasts 0.5 s, so the loop took
  // over at 0.6 s or later and cannot be more than 0.2 s in.
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(source->Clip, loop);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_LT(source->Time(), 0.2f);
}

TEST_F(TitleMusicTest, WithoutAnIntroTheLoopBeginsAfterAFifthOfASecond) {
  intro = nullptr;
  const Ref<SoundSource> source = Start();
  Frame::StepSeconds(0.15f);
  EXPECT_FALSE(source->IsPlaying());
  Frame::StepSeconds(0.1f);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Clip, loop);
}

TEST_F(TitleMusicTest, WithMusicOffItStaysSilentUntilTheAppComesBackWithMusicOn) {
  Preferences::SetInt("music_enabled", 0);
  const Ref<SoundSource> source = Start();
  Frame::StepSeconds(2);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->IsEnabled());

  // The setting changes while the app is paused, so it is the return from the pause that makes the
  // player look at it again.
  App::SetPaused(true);
  Preferences::SetInt("music_enabled", 1);
  App::SetPaused(false);
  Frame::StepSeconds(0.6f);
  EXPECT_TRUE(source->IsEnabled());
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Clip, loop);
}

}  // namespace
