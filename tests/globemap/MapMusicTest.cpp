/*
 * Plays generated songs through MapMusic and DayAndNightMusic and reads back whether the sources
 * play, how loud they are and where in the song they stand. Each test builds an inactive node,
 * gives it its sources and settings, and activates it only then, so the music component starts
 * fully wired. The "music_enabled" preference decides whether a song starts, and for MapMusic it
 * also stops one that is already playing. The last test relies on the music time outliving the
 * node that played it.
 */
#include "behaviours/Sway.h"
#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundSource.h"
#include "engine/storage/Preferences.h"
#include "globemap/DayAndNightMusic.h"
#include "globemap/MapMusic.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kRate = 22050;

/// Two seconds of a quiet hum.
Waveform Song() {
  Waveform song{kRate, 1, {}};
  // 2 * 22050 = 44100 samples at 22050 a second give the two seconds, and the peak of 2000 keeps
  // the hum low.
  for (int i = 0; i < 2 * kRate; ++i) song.Samples.push_back(2000 * std::sin(2 * kPi * 220 * i / kRate));
  return song;
}

TEST(MapMusicTest, WithMusicOffTheSongIsSilentAndTheSwayKeepsStill) {
  for (const bool musicOn : {true, false}) {
    TestWorld world;
    Preferences::SetInt("music_enabled", musicOn ? 1 : 0);
    TestWorld::Enter("GlobeMap");
    // The sway value is static, so it is put back to a negative number in each pass. Otherwise the
    // value left by the pass with music on would still be there when the pass with music off
    // expects it untouched.
    Sway::GlobalSwayAlpha = -1;

    const Ref<Node> music = Node::Create("Music");
    music->SetActive(false);
    music->AddComponent<SoundSource>()->Clip = Assets::Create<SoundClip>(Song());
    const Ref<MapMusic> song = music->AddComponent<MapMusic>();
    song->MaxVolume = 0.7f;
    music->SetActive(true);
    Frame::StepSeconds(0.5f);

    const Ref<SoundSource> source = music->GetComponent<SoundSource>();
    EXPECT_EQ(source->IsPlaying(), musicOn) << musicOn;
    EXPECT_EQ(Sway::GlobalSwayAlpha >= 0, musicOn) << musicOn;
    if (musicOn) EXPECT_FLOAT_EQ(source->Volume, 0.7f);

    // The preference changes while the component is live, and a single frame has to be enough for
    // it to notice and stop the source.
    Preferences::SetInt("music_enabled", 0);
    Frame::Step();
    EXPECT_FALSE(source->IsPlaying()) << "switched off on the way";
  }
}

TEST(MapMusicTest, TheDayAndNightSongsStartTogetherOnlyWhenMusicIsOn) {
  for (const bool musicOn : {false, true}) {
    TestWorld world;
    Preferences::SetInt("music_enabled", musicOn ? 1 : 0);
    TestWorld::Enter("GlobeMap");
    int plays = 0;
    // The handler holds a reference to the local counter, so it has to be cleared before the pass
    // ends and the counter goes out of scope.
    SoundOutput::Played.Add([&](Ref<SoundSource>) { ++plays; });

    const Ref<Node> music = Node::Create("Music");
    music->SetActive(false);
    const Ref<SoundSource> day = music->AddComponent<SoundSource>();
    day->Clip = Assets::Create<SoundClip>(Song());
    const Ref<SoundSource> night = Node::Create("Night", music)->AddComponent<SoundSource>();
    night->Clip = Assets::Create<SoundClip>(Song());
    const Ref<DayAndNightMusic> song = music->AddComponent<DayAndNightMusic>();
    song->MaxVolume = 0.6f;
    song->daySource = day;
    song->nightSource = night;
    music->SetActive(true);
    Frame::StepSeconds(0.5f);

    EXPECT_EQ(plays, musicOn ? 2 : 0) << musicOn;
    EXPECT_EQ(day->IsPlaying() && night->IsPlaying(), musicOn) << musicOn;
    if (musicOn) EXPECT_NEAR(night->Time(), day->Time(), 1e-3f) << "the two keep step";
    if (musicOn) EXPECT_FLOAT_EQ(day->Volume, 0.6f) << "by day, without a sun";
    EXPECT_FLOAT_EQ(night->Volume, 0);
    SoundOutput::Played.Clear();
  }
}

// Back on the map in the same run, the songs go on where they were and fade in over a second.
TEST(MapMusicTest, ALaterVisitGoesOnWhereTheSongWasAndFadesIn) {
  TestWorld world;
  Preferences::SetInt("music_enabled", 1);
  TestWorld::Enter("GlobeMap");
  const auto play = [] {
    const Ref<Node> music = Node::Create("Music");
    music->SetActive(false);
    const Ref<SoundSource> day = music->AddComponent<SoundSource>();
    day->Clip = Assets::Create<SoundClip>(Song());
    day->Loop = true;
    const Ref<SoundSource> night = Node::Create("Night", music)->AddComponent<SoundSource>();
    night->Clip = Assets::Create<SoundClip>(Song());
    night->Loop = true;
    music->AddComponent<DayAndNightMusic>([&](DayAndNightMusic& made) {
      made.MaxVolume = 0.6f;
      made.daySource = day;
      made.nightSource = night;
    });
    music->SetActive(true);
    return day;
  };
  Ref<SoundSource> day = play();
  // The clips last two seconds and loop, so the song can run on past its end across both visits.
  Frame::StepSeconds(1.2f);
  // The time is read before the node is destroyed, as the value the second visit has to resume
  // from.
  const float left = DayAndNightMusic::MusicTime();
  EXPECT_GT(left, 0.5f);
  Destroy(day->node());
  Frame::Step();

  day = play();
  Frame::Step(2);
  EXPECT_NEAR(day->Time(), left, 0.1f) << "where it was";
  EXPECT_LT(day->Volume, 0.1f) << "from silence";
  // Half a second into the one-second fade the volume is about 0.5 * 0.6 = 0.3. The next 0.6
  // seconds pass the end of the fade, so the volume is then exactly MaxVolume.
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(day->Volume, 0.3f, 0.05f);
  Frame::StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(day->Volume, 0.6f);
}

}  // namespace
