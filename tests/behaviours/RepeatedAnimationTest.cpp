/*
 * Drives a RepeatedAnimation by hand, ticking it before each frame, and notes the times at which
 * its clip starts.
 */
#include "behaviours/RepeatedAnimation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "frame/LoadingManager.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

TEST(RepeatedAnimation, ReplaysItsClipADelayAfterEachPlayEndedButNeverDuringALoad) {
  FreshScene scene;
  const auto player = Make<AnimationPlayer>("Bird");
  const auto hop = Assets::Create<AnimationClip>();
  hop->Tracks.Add({"", AnimationClip::Channel::Y, AnimationCurve::Linear({{0, 0}, {0.5f, 1}})});
  player->AddClip(hop, "Hop");
  RepeatedAnimation repeat;
  repeat.Animation = player;
  repeat.Delay = 1;
  repeat.AnimationName = "Hop";
  EXPECT_TRUE(repeat.IsAnimationValid());

  std::string plays;
  // Plays start at 1.0 s and, after 0.5 s of hop and 1 s of wait, at 2.5 s. The next, due at 4.0
  // s, falls just past the last frame.
  for (int frame = 0; frame < 60 * 4; ++frame) {
    const bool wasPlaying = player->IsPlaying("Hop");
    repeat.Tick();
    Frame::Step();
    if (!wasPlaying && player->IsPlaying("Hop")) plays += fmt::format("{:.1f} ", frame / 60.f);
  }
  EXPECT_EQ(plays, "1.0 2.5 ") << "A second's wait, half a second's hop, and a second's wait again";

  // Makes the clip due without its delay, so that the load alone holds it back.
  repeat.PlayNow();
  LoadingManager::IsLoadingScene = true;
  repeat.Tick();
  EXPECT_FALSE(player->IsPlaying("Hop"));
  LoadingManager::IsLoadingScene = false;
  repeat.Tick();
  EXPECT_TRUE(player->IsPlaying("Hop"));
}

}  // namespace
