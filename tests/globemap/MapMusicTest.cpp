#include "behaviours/Sway.h"
#include "engine/audio/SoundSource.h"
#include "engine/storage/Preferences.h"
#include "globemap/MapMusic.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kRate = 22050;

/// Two seconds of a quiet hum.
Waveform Song() {
  Waveform song{kRate, 1, {}};
  for (int i = 0; i < 2 * kRate; ++i) song.Samples.push_back(2000 * std::sin(2 * kPi * 220 * i / kRate));
  return song;
}

TEST(MapMusicTest, WithMusicOffTheSongIsSilentAndTheSwayKeepsStill) {
  for (const bool musicOn : {true, false}) {
    TestWorld world;
    Preferences::SetInt("music_enabled", musicOn ? 1 : 0);
    TestWorld::Enter("GlobeMap");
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

    Preferences::SetInt("music_enabled", 0);
    Frame::Step();
    EXPECT_FALSE(source->IsPlaying()) << "switched off on the way";
  }
}

}  // namespace
