#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundOutput.h"
#include "presentation/sound/Ambience.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/SceneAmbience.h"
#include "tests/support/Support.h"

namespace {

Ref<SoundClip> Drip() {
  const auto clip = Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(4410)});
  clip->Name = "drip";
  return clip;
}

/// What ten seconds of a room give, heard from `listenerX`: the random effects played, and the game's next draw after
/// them. Without effects the room has only its loop, as most rooms do; without the room there is nothing to hear.
std::pair<int, float> TenSecondsOfARoomHeardFrom(float listenerX, bool withEffects, bool withRoom = true) {
  Scenes::LoadNow("Empty", Data::Array());
  Make<AudioManager>("Audio");
  Make<SoundListener>("Camera")->node()->SetPosition({listenerX, 0, 0});
  const auto clip = Drip();
  if (withRoom)
    Node::Create("Room")->AddComponent<SceneAmbience>([&](SceneAmbience& made) {
      made.DistanceMax = 14;
      made.BackgroundLoopPropertiesDayAndNight = {{.Clip = clip}};
      if (!withEffects) return;
      made.SoundEffectPropertiesDay = {{.Clip = clip, .PitchMin = 0.9f, .PitchMax = 1.1f}};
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

// The room's effects are for show: when they come, which one and at what pitch are drawn from its own chance, so the
// game's next draw is the one it would have been without the room.
TEST(SceneAmbience, ARoomsEffectsLeaveTheGamesChanceAsTheyFoundIt) {
  const auto [played, draw] = TenSecondsOfARoomHeardFrom(3, true);
  EXPECT_GT(played, 0);
  EXPECT_EQ(draw, TenSecondsOfARoomHeardFrom(3, false, /*withRoom=*/false).second);
}

// So are a district's on the map.
TEST(Ambience, ADistrictsEffectsLeaveTheGamesChanceAsTheyFoundIt) {
  auto tenSeconds = [](bool withDistrict) {
    Scenes::LoadNow("Empty", Data::Array());
    Make<AudioManager>("Audio");
    Make<SoundListener>("Camera");
    int played = 0;
    const auto clip = Drip();
    if (withDistrict) {
      const Ref<Node> district = Node::Create("District");
      district->AddComponent<Ambience>([&](Ambience& made) {
        for (const float pitch : {0.9f, 1.1f}) {
          const auto effect = AudioParams::Create(clip, Node::Create("Effect", district));
          effect->Temp = false;
          effect->Pitch = pitch;
          effect->PitchVariation = {0, 0.1f};
          made.ShortEffectsDay.Add(effect);
        }
        made.IsActive = true;
      });
    }
    Random::Seed(3);
    SoundOutput::Played.Add([&](Ref<SoundSource> source) { played += source->Clip == clip; });
    Frame::StepSeconds(10);
    SoundOutput::Played.Clear();
    return std::pair(played, Random::Value());
  };
  const auto [played, draw] = tenSeconds(true);
  EXPECT_GT(played, 2);
  EXPECT_EQ(draw, tenSeconds(false).second);
}

}  // namespace
