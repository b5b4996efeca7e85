/*
 * Plays a generated tone through a captured mixer and judges the sound by its peaks in each ear
 * and its frequency. The fixture gives one source the tone, and Listen advances frames and renders
 * each frame's samples, so game time and sound move together. One test closes the captured output
 * to see time kept without a device, and others load WAV files from a temporary package folder.
 */
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundSource.h"
#include "engine/storage/Files.h"
#include "tests/support/Support.h"

namespace {

constexpr int kToneRate = 22050;

/// A second of 440 Hz at half volume.
Waveform Tone() {
  Waveform tone{kToneRate, 1, {}};
  for (int i = 0; i < kToneRate; ++i) tone.Samples.push_back(16384 * std::sin(2 * kPi * 440 * i / kToneRate));
  return tone;
}

class SoundTest : public testing::Test {
 protected:
  struct Heard {
    Vec2 peaks;
    float frequency = 0;
  };

  SoundTest() { source->Clip = Assets::Create<SoundClip>(Tone()); }

  // Renders the given time frame by frame and returns the highest level in each ear, together with
  // the frequency. Each upward zero crossing of the two ears' sum is one cycle and adds 1 /
  // seconds, so 440 crossings in one second give 440.
  Heard Listen(float seconds) {
    Heard heard;
    float last = 0;
    // Left and right samples alternate, hence twice the rate for one frame's worth.
    std::vector<float> samples(2 * Mixer::kRate / Time::kFramesPerSecond);
    for (int frames = RoundToInt(seconds * Time::kFramesPerSecond); frames > 0; --frames) {
      Frame::Step();
      mixer.Render(samples);
      for (size_t i = 0; i < samples.size(); i += 2) {
        heard.peaks = glm::max(heard.peaks, glm::abs(Vec2(samples[i], samples[i + 1])));
        // The exchange returns the previous sum while storing the new one, so the two comparisons
        // look at neighbouring samples.
        if (std::exchange(last, samples[i] + samples[i + 1]) < 0 && last >= 0) heard.frequency += 1 / seconds;
      }
    }
    return heard;
  }

  Mixer& mixer = SoundOutput::Capture();
  Ref<SoundSource> source = Make<SoundSource>();
};

TEST_F(SoundTest, PitchIsHeardAndChangesLive) {
  source->Loop = true;
  source->Play();
  for (const float pitch : {1.0f, 2.0f, 0.5f, -1.0f}) {
    source->Pitch = pitch;
    // A negative pitch plays backwards, which leaves the frequency at 440 * |pitch|.
    EXPECT_NEAR(Listen(1).frequency, 440 * std::abs(pitch), 2);
  }
}

TEST_F(SoundTest, VolumePanAndDistanceSetEachEar) {
  Make<SoundListener>();
  source->Loop = true;
  source->MinDistance = 2;
  source->MaxDistance = 10;
  source->Play();
  struct Case {
    float volume, listenerVolume, pan, blend, x;
    Vec2 peaks;
  };
  // Volumes above 1 count as 1, and with blend 0 the place at x = 50 has no effect. At x = 6,
  // between the distances 2 and 10, the gain is (10 - 6) / (10 - 2) = 0.5, so the tone's 0.5
  // becomes 0.25, in the right ear alone.
  const Case cases[] = {{3, 3, 0, 0, 50, {0.5f, 0.5f}}, {0.5f, 0.5f, 0, 0, 0, {0.125f, 0.125f}},
                        {1, 1, -1, 0, 0, {0.5f, 0}},    {1, 1, 0.5f, 0, 0, {0.25f, 0.5f}},
                        {1, 1, 0, 1, 6, {0, 0.25f}},    {1, 1, 0, 1, -11, {0, 0}}};
  for (const Case& each : cases) {
    source->Volume = each.volume;
    SoundListener::SetVolume(each.listenerVolume);
    source->Pan = each.pan;
    source->SpatialBlend = each.blend;
    source->node()->SetPosition({each.x, 0, 0});
    // This first stretch is thrown away so that sound from before the change does not count in the
    // peaks.
    Listen(0.05f);
    EXPECT_LT(Distance(Listen(0.1f).peaks, each.peaks), 0.005f) << &each - cases;
  }
}

TEST_F(SoundTest, ADelayedStartCountsAsPlayingAndIsSilent) {
  source->PlayDelayed(0.5f);
  EXPECT_EQ(Listen(0.45f).peaks, Vec2());
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);
  EXPECT_GT(Listen(0.05f).peaks.x, 0.49f);
  source->node()->SetActive(false);
  Listen(0.05f);
  EXPECT_EQ(Listen(0.1f).peaks, Vec2());
}

TEST_F(SoundTest, AnEndlessDelayIsAWaitThatNeverEnds) {
  source->PlayDelayed(kInfinity);
  EXPECT_EQ(Listen(0.1f).peaks, Vec2());
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundTest, ManySoundsAtOnceDoNotClip) {
  for (int i = 0; i < 5; ++i) Instantiate(source)->Play();
  // Five tones at 0.5 would add up to 2.5, yet the output must peak at 1.
  EXPECT_NEAR(Listen(0.2f).peaks.x, 1, 1e-4);
}

TEST_F(SoundTest, KeepsTimeWithoutADevice) {
  // No such driver exists, so opening a device fails and the source has to keep time from the
  // frames alone.
  setenv("SDL_AUDIODRIVER", "none-such", true);
  SoundOutput::Close();
  SoundOutput::UseDevice();
  std::vector<Ref<SoundClip>> played;
  SoundOutput::Played.Add([&](Ref<SoundSource> from) { played.push_back(from->Clip); });

  source->SetTime(0.25f);
  source->Pitch = 0.5f;
  source->Play();
  Frame::StepSeconds(0.5f);
  source->Pause();
  Frame::StepSeconds(3);
  // Half a second at half pitch moves 0.25 on from 0.25, to the middle of the clip; the 3 seconds
  // paused add nothing.
  EXPECT_NEAR(source->TimeSamples(), kToneRate / 2, 1);

  source->Play();
  App::SetPaused(true);
  Time::Advance(60);
  App::SetPaused(false);
  // From 0.5, another 0.95 seconds at half pitch reach 0.975, just short of the end; the next 0.1
  // goes past it. The minute spent with the app paused must not count.
  Frame::StepSeconds(0.95f);
  EXPECT_TRUE(source->IsPlaying());
  Frame::StepSeconds(0.1f);
  EXPECT_FALSE(source->IsPlaying());
  // Resuming after a pause raises Played again, so the two calls of Play give two entries.
  EXPECT_EQ(played.size(), 2u);

  source->Pitch = -1;
  source->Play();
  Frame::StepSeconds(0.25f);
  // Played backwards after it had finished, the clip starts from its end: 1 - 0.25 = 0.75.
  EXPECT_NEAR(source->Time(), 0.75f, 1e-3);
}

TEST(SoundClip, LoadsFromThePackageAndADamagedOneIsLogged) {
  const std::string file = Tone().ToWav();
  Files::SetPackageFolder(MakeTemporaryFolder());
  Files::Write(Files::PackageFolder() / "assets/good.wav", file);
  EXPECT_EQ(Assets::Load<SoundClip>("good")->Sound()->Samples, Tone().Samples);

  LogCapture log;
  // The cuts run from an empty file to one that lacks only its last byte, and each must give no
  // clip and one logged error.
  for (const size_t size : {size_t{0}, size_t{12}, size_t{30}, file.size() - 1}) {
    Files::Write(Files::PackageFolder() / fmt::format("assets/cut{}.wav", size), file.substr(0, size));
    EXPECT_FALSE(Assets::Load<SoundClip>(fmt::format("cut{}", size)));
  }
  EXPECT_EQ(log.errors.size(), 4u);
}

TEST_F(SoundTest, ALongClipHoldsItsSamplesOnlyWhilePlayed) {
  Waveform song{kToneRate, 1, {}};
  for (int second = 0; second < 14; ++second)
    song.Samples.insert(song.Samples.end(), Tone().Samples.begin(), Tone().Samples.end());
  // The checks of IsHeld below mean something only for a clip above this limit.
  ASSERT_GT(song.Samples.size() * sizeof(int16_t), SoundClip::kLongestHeldWhole);
  Files::SetPackageFolder(MakeTemporaryFolder());
  Files::Write(Files::PackageFolder() / "assets/song.wav", song.ToWav());
  const Ref<SoundClip> clip = Assets::Load<SoundClip>("song");
  EXPECT_EQ(clip->SampleCount(), song.Frames());
  EXPECT_FALSE(clip->IsHeld());

  const Ref<SoundSource> other = Make<SoundSource>();
  for (const Ref<SoundSource> player : {source, other}) {
    player->Clip = clip;
    player->Play();
  }
  EXPECT_GT(Listen(0.1f).peaks.x, 0.4f);
  EXPECT_TRUE(clip->IsHeld());
  source->Stop();
  // The samples are let go in the frames after a stop, so some must pass before IsHeld is asked.
  Listen(0.1f);
  EXPECT_TRUE(clip->IsHeld()) << "the other voice still plays it";
  other->Stop();
  Listen(0.1f);
  EXPECT_FALSE(clip->IsHeld());

  source->Play();
  EXPECT_GT(Listen(0.1f).peaks.x, 0.4f) << "read again as it plays again";
  source->Stop();
  Listen(0.1f);
  // With the file gone, playing again can only fail, which shows that the samples were really
  // dropped and are read anew.
  std::filesystem::remove(Files::PackageFolder() / "assets/song.wav");
  LogCapture log;
  source->Play();
  EXPECT_EQ(Listen(0.1f).peaks.x, 0);
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
