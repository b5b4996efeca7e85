/*
 * Checks when animated props start to play, by setting a virtual wall clock or stepping game time
 * and then reading which animation is on. WallClock builds the prop for both clock tests. They
 * call SetClock before making it, so that its first frame already sees a chosen time.
 */
#include "behaviours/PlayAnimationAtFullHour.h"
#include "behaviours/PlayAnimationRandomly.h"
#include "placement/TouchInputParser.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

using namespace std::chrono;

void SetClock(int hour, int minute, int second) {
  Time::SetVirtualUtc(sys_days{2026y / 3 / 14} + hours(hour) + minutes(minute) + seconds(second));
}

// Start and end share the same three frames but are separate assets, so a test can tell from
// Animation() which part is on. At 10 frames a second a part lasts 0.3 s. Member initialisers run
// before the constructor body, which is why the body can already fill both assets.
struct WallClock {
  WallClock() {
    const auto animation = MakeSquaresAnimation(3, "cuckoo");
    animator = AddAnimator(node, animation);
    start->frameReferences = animation->frameReferences;
    start->FPS = 10;
    end->frameReferences = animation->frameReferences;
    end->FPS = 10;
    node->AddComponent<TouchInputParser>();
    clock = node->AddComponent<PlayAnimationAtFullHour>([&](PlayAnimationAtFullHour& made) {
      made.animator = animator;
      made.startAnimation = start;
      made.endAnimation = end;
      made.playOnTap = true;
    });
  }

  Ref<Node> node = Node::Create("Wall clock");
  Ref<MeshAnimator> animator;
  Ref<MeshAnimationAsset> start = Assets::Create<MeshAnimationAsset>();
  Ref<MeshAnimationAsset> end = Assets::Create<MeshAnimationAsset>();
  Ref<PlayAnimationAtFullHour> clock;
};

TEST(PlayAnimationAtFullHour, PlaysBothPartsOncePerFullHour) {
  FreshScene scene;
  SetClock(13, 59, 58);
  WallClock wall;
  Frame::Step();
  EXPECT_FALSE(wall.clock->IsPlaying());
  // The hour goes up with each row, so these are 14:00:00, 15:00:05, 16:00:30 and 17:00:00. A
  // start is due at the full hour itself and no longer five seconds past it.
  const struct {
    int minute, second;
    bool starts;
  } kTimes[] = {{0, 0, true}, {0, 5, false}, {0, 30, false}, {0, 0, true}};
  int hour = 14;
  for (const auto& [minute, second, starts] : kTimes) {
    SetClock(hour++, minute, second);
    Frame::Step();
    EXPECT_EQ(wall.clock->IsPlaying(), starts) << minute << ":" << second;
    if (!starts) continue;
    EXPECT_EQ(wall.animator->Animation(), wall.start);
    Frame::StepSeconds(0.3f);
    EXPECT_EQ(wall.animator->Animation(), wall.end);
    // At 0.6 s past the hour the time is still within its first second, yet the clock must not
    // start over.
    Frame::StepSeconds(0.3f);
    EXPECT_FALSE(wall.clock->IsPlaying());
  }
}

TEST(PlayAnimationAtFullHour, ATapDoesNotRestartItAndAPropPutAwayMidwayPlaysAgain) {
  FreshScene scene;
  SetClock(10, 30, 0);
  WallClock wall;
  Frame::Step();
  wall.clock->PlayOnTap({}, true);
  Frame::StepSeconds(0.3f);
  wall.clock->PlayOnTap({}, true);
  EXPECT_EQ(wall.animator->Animation(), wall.end) << "A second tap does not restart it";

  wall.node->SetActive(false);
  wall.node->SetActive(true);
  wall.clock->PlayOnTap({}, true);
  EXPECT_EQ(wall.animator->Animation(), wall.start);
  EXPECT_TRUE(wall.clock->IsPlaying());
}

TEST(PlayAnimationRandomly, OneMadeLateKeepsItsRhythmFromTheStart) {
  FreshScene scene;
  Frame::StepSeconds(5);
  const auto node = Node::Create("Fish");
  const auto animator = AddAnimator(node, MakeSquaresAnimation(3, "fish"));
  node->AddComponent<PlayAnimationRandomly>([](PlayAnimationRandomly& made) {
    made.timeIntervalMin = 1;
    made.timeIntervalMax = 1;
  });
  int plays = 0;
  // Plays are counted by arrivals at frame 1. With the wait pinned to 1 s they begin at 0, 1 and 2
  // s, and the checks fall at 0.95, 1.15 and 2.15 s.
  animator->OnSwitchFrame.Add([&](int frame) { plays += frame == 1; });
  Frame::StepSeconds(0.15f);
  EXPECT_EQ(animator->CurrentFrame, 1) << "It plays at once, not anew in each frame to catch up with the game time";
  const std::tuple<float, int> kChecks[] = {{0.8f, 1}, {0.2f, 2}, {1, 3}};
  for (const auto& [seconds, expected] : kChecks) {
    Frame::StepSeconds(seconds);
    EXPECT_EQ(plays, expected) << Time::Now();
  }
}

}  // namespace
