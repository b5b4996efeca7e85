/*
 * Checks how a room's loops give way to furnishing music, by switching edit mode on and off and
 * reading the volume of each loop's source. A loop is played, a frame is stepped before its source
 * is used, and the clock is then moved by set times, so the volumes partway through a fade follow
 * from a rate of 1 / 0.7 a second.
 */
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "homedesigner/interior/AudioManagerHomeDesigner.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "presentation/sound/AudioParams.h"
#include "tests/support/Support.h"

namespace {

// The samples are all zero, so the clips are silent; the test reads volumes only.
Ref<SoundClip> Loop(const char* name) {
  const Ref<SoundClip> clip = Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(44100)});
  clip->Name = name;
  return clip;
}

// The room's loops fade out as its music fades in, each at most one full volume in 0.7 s, and back.
TEST(AudioManagerHomeDesigner, FurnishingFadesTheRoomsLoopsIntoItsOwnMusic) {
  Scenes::LoadNow("Room", Data::Array());
  const Ref<HDSceneManager> room = Make<HDSceneManager>("Designer");
  const Ref<AudioManagerHomeDesigner> audio = Make<AudioManagerHomeDesigner>("Audio");
  audio->editMusic.Clip = Loop("music");
  audio->editMusic.Loop = true;
  audio->editMusic.Volume = 0.8f;
  Frame::Step();
  const Ref<AudioParams> rain = AudioParams::Create(Loop("rain"), {}, 0.6f, true, true);
  AudioManager::Play(rain);
  Frame::Step();
  ASSERT_TRUE(rain->Source);
  EXPECT_NEAR(rain->Source->Volume, 0.6f, 1e-4f);

  room->SetEditMode(true);
  Frame::StepSeconds(0.35f);
  // 0.35 s takes off 0.35 / 0.7 = 0.5 and leaves 0.1; a fade scaled to the loop's own volume would
  // leave 0.3.
  EXPECT_NEAR(rain->Source->Volume, 0.1f, 0.02f);
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(rain->Source->Volume, 0, 1e-4f);
  // The silenced loop stays listed.
  ASSERT_EQ(audio->EnvironmentLoops().Count(), 1);

  room->SetEditMode(false);
  Frame::StepSeconds(0.2f);
  EXPECT_NEAR(rain->Source->Volume, 0.2f / 0.7f, 0.03f);
  Frame::StepSeconds(1);
  EXPECT_NEAR(rain->Source->Volume, 0.6f, 1e-4f);

  // A loop begun while furnishing starts silent, and rises when furnishing ends.
  room->SetEditMode(true);
  Frame::StepSeconds(1);
  const Ref<AudioParams> tap = AudioParams::Create(Loop("tap"), {}, 0.5f, true, true);
  AudioManager::Play(tap);
  Frame::Step();
  EXPECT_NEAR(tap->Source->Volume, 0, 1e-4f);
  room->SetEditMode(false);
  Frame::StepSeconds(1.5f);
  EXPECT_NEAR(tap->Source->Volume, 0.5f, 1e-4f);
}

}  // namespace
