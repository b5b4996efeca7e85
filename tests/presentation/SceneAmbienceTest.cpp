#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundOutput.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/SceneAmbience.h"
#include "tests/support/Support.h"

namespace {

/// What ten seconds of a room give, heard from `listenerX`: the random effects played, and the game's next draw after
/// them. Without effects the room has only its loop, as most rooms do.
std::pair<int, float> TenSecondsOfARoomHeardFrom(float listenerX, bool withEffects) {
  Scenes::LoadNow("Empty", Data::Array());
  Make<AudioManager>("Audio");
  Make<SoundListener>("Camera")->node()->SetPosition({listenerX, 0, 0});
  const auto clip = Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(4410)});
  clip->Name = "drip";
  Node::Create("Room")->AddComponent<SceneAmbience>([&](SceneAmbience& made) {
    made.DistanceMax = 14;
    made.BackgroundLoopPropertiesDayAndNight = {{.Clip = clip}};
    if (!withEffects) return;
    made.SoundEffectPropertiesDay = {{.Clip = clip}};
    made.SoundEffectPropertiesNight = {{.Clip = clip}};
  });
  int played = 0;
  Random::Seed(3);
  Frame::StepSeconds(1);
  SoundOutput::Played.Add([&](Ref<SoundSource> source) { played += source->Clip == clip; });
  Frame::StepSeconds(10);
  SoundOutput::Played.Clear();
  return {played, Random::Value()};
}

TEST(SceneAmbience, ARoomsEffectsAreHeardOnlyNearIt) {
  EXPECT_GT(TenSecondsOfARoomHeardFrom(3, true).first, 0);
  EXPECT_EQ(TenSecondsOfARoomHeardFrom(40, true).first, 0);
}

TEST(SceneAmbience, WhereTheViewIsLeavesTheGamesChanceAsItWas) {
  EXPECT_EQ(TenSecondsOfARoomHeardFrom(40, false).second, TenSecondsOfARoomHeardFrom(3, false).second);
}

}  // namespace
