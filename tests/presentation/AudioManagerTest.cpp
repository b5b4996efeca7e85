/*
 * Plays looping clips through the manager and follows the voices that sound them: made again after
 * a loss, stopped when a fade ends, and kept in step between two radios. A request gives access to
 * its voice through its Source, and the tests read playing state, volume and time from there. The
 * clips are silent, as none of those depends on what is heard.
 */
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"
#include "presentation/sound/SyncedAudio.h"
#include "tests/support/Support.h"

namespace {

class AudioManagerTest : public testing::Test {
 protected:
  AudioManagerTest() {
    Scenes::LoadNow("Empty", Data::Array());
    manager = Make<AudioManager>("Audio");
  }
  ~AudioManagerTest() override { Scenes::LoadNow("Empty", Data::Array()); }

  /// `seconds` of silence.
  static Ref<SoundClip> Clip(float seconds) {
    // The samples start at zero, and 44100 of them make a second, so Clip(5) holds 220500.
    return Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(static_cast<size_t>(44100 * seconds))});
  }

  static Ref<AudioParams> PlayLoop(Ref<Node> emitter, Ref<SoundClip> clip) {
    const auto request = AudioParams::Create(clip, emitter, 1, true, true);
    AudioManager::Play(request);
    return request;
  }

  Ref<AudioManager> manager;
};

TEST_F(AudioManagerTest, AVoiceDestroyedWithItsEmitterIsMadeAgain) {
  const auto clip = Clip(1);
  List<Ref<Node>> emitters;
  // Takes up every positional voice, so that the late radios below cannot be served by a spare
  // one.
  for (int i = 0; i < AudioManager::kPositionalVoices; ++i) {
    emitters.Add(Node::Create(fmt::format("Radio {}", i)));
    PlayLoop(emitters.Last(), clip);
  }
  Frame::Step();
  for (int i = 0; i < 3; ++i) DestroyNow(emitters[i]);  // Each takes the voice that plays under it along.
  Frame::Step();

  List<Ref<AudioParams>> newcomers;
  for (int i = 0; i < 3; ++i) newcomers.Add(PlayLoop(Node::Create("Late radio"), clip));
  Frame::Step();
  for (const auto request : newcomers) {
    ASSERT_TRUE(request->Source);
    EXPECT_TRUE(request->Source->IsPlaying());
  }
  // The newcomers must not have been given voices taken from the radios that are still there.
  for (int i = 3; i < emitters.Count(); ++i)
    EXPECT_TRUE(emitters[i]->GetComponentInChildren<SoundSource>()->IsPlaying());
}

struct FadeCase {
  const char* name;
  float from, to, duration;
};

class FadeTest : public AudioManagerTest, public testing::WithParamInterface<FadeCase> {};

TEST_P(FadeTest, EndsAtItsTargetOnTimeAndStopsItsSound) {
  const FadeCase fade = GetParam();
  const auto request = PlayLoop(Node::Create("Radio"), Clip(5));
  request->Temp = false;  // Kept, to be looked at after its stop.
  Frame::Step();
  // The voice is there only once the sound has been played, so its starting volume is set here,
  // just before the fade.
  request->Source->SetVolume(fade.from);
  // The request loses its Source when the sound stops, so the voice is kept apart to read its
  // final volume.
  const Ref<SoundSource> source = request->Source;

  AudioManager::FadeClipToVolume(request, fade.to, fade.duration, true);
  Frame::StepSeconds(fade.duration + 0.1f);

  // Compared exactly: a fade has to land on its target, also when its duration is no whole number
  // of frames.
  EXPECT_EQ(source->Volume, fade.to);
  EXPECT_FALSE(request->Source) << "the fade never finished";
  EXPECT_FALSE(source->IsPlaying());
}

// AlreadyThere has no distance to cover and AtOnce has no time to do it in; both must still finish
// and stop the sound.
INSTANTIATE_TEST_SUITE_P(Volumes, FadeTest,
                         testing::Values(FadeCase{"Down", 1, 0.3f, 0.7f}, FadeCase{"Up", 0.1f, 0.9f, 1.3f},
                                         FadeCase{"AwkwardSteps", 0.77f, 0.11f, 0.37f},
                                         FadeCase{"AlreadyThere", 0.5f, 0.5f, 1}, FadeCase{"AtOnce", 1, 0.2f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Two radios on one station: the second is switched on later, and its song starts once its switch has clicked, yet
// both play the same moment of the song.
TEST_F(AudioManagerTest, SyncedLoopsStartedApartPlayInStep) {
  // Ten seconds, so that the loop does not start over before the positions are compared.
  const auto song = Clip(10);
  List<Ref<AudioParams>> radios;
  std::array<SyncedAudio, 2> syncs;
  for (int i = 0; i < 2; ++i) {
    if (i == 1) Frame::StepSeconds(3);
    syncs[i].enabled = true;
    syncs[i].key = "station";
    radios.Add(AudioParams::Create(song, Node::Create(fmt::format("Radio {}", i)), 1, true, true));
    radios.Last()->Delay = 0.5f;
    AudioManager::Play(radios.Last());
    syncs[i].OnAudioStart(radios.Last());
  }
  Frame::StepSeconds(1);
  ASSERT_TRUE(radios[0]->IsPlaying());
  ASSERT_TRUE(radios[1]->IsPlaying());
  // The first radio has had 3 + 1 seconds less its delay of 0.5, so 3.5. Left to itself, the
  // second would be only at 0.5.
  EXPECT_NEAR(radios[0]->Source->Time(), 3.5f, 0.05f);
  EXPECT_NEAR(radios[1]->Source->Time(), radios[0]->Source->Time(), 0.05f);
}

}  // namespace
