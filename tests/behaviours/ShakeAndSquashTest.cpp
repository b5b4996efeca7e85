/*
 * Checks shaking and squashing by pressing, tapping or pulsing a node and reading its pose and
 * scale at chosen moments. Rattle builds a shaking lid, and MakeSquash a button whose opening
 * pulse is already over, so that what is measured comes from the test's own beat. Times are picked
 * against a pulse of one second, which is at its widest halfway through. The lock in
 * LoadingManager is static, so the test that sets it also clears it.
 */
#include "behaviours/ShakeBehaviour.h"
#include "behaviours/Squash.h"
#include "behaviours/SquashButton.h"
#include "behaviours/SquishOnTap.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/Waveform.h"
#include "frame/LoadingManager.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"
#include "tests/support/Support.h"

namespace {

PlayRandomClip Sound() {
  PlayRandomClip sound;
  sound.Enabled = true;
  // 8000 samples at 8000 a second last one second, long enough to be still sounding when a test
  // asks just after the start or the end.
  sound.AudioClips = {Assets::Create<SoundClip>(Waveform{8000, 1, std::vector<int16_t>(8000)})};
  return sound;
}

/// A lid that shakes about its rest pose at (1, 2), turned 10 degrees.
struct Rattle {
  Ref<Node> lid = Node::Create("Lid");
  Ref<ShakeBehaviour> shaker;

  explicit Rattle(float duration) {
    Make<AudioManager>("Audio");
    lid->SetLocalPosition({1, 2, 3});
    lid->SetLocalEulerAngles({0, 0, 10});
    shaker = Node::Create("Rattle")->AddComponent<ShakeBehaviour>([&](ShakeBehaviour& made) {
      made.shakeTransforms = {lid};
      made.duration = duration;
      made.onStartSound = Sound();
      made.onEndSound = Sound();
    });
  }

  // The position has to come back exactly, while the angle is allowed a small rounding error.
  bool AtRest() const {
    return lid->LocalPosition() == Vec3(1, 2, 3) && std::abs(lid->LocalEulerAngles().z - 10) < 1e-4f;
  }
  // The leading :: is needed because the member's own name hides the free function. Depth is left
  // out.
  float Distance() const { return ::Distance(XY(lid->LocalPosition()), Vec2(1, 2)); }
};

TEST(ShakeBehaviour, ShakesForItsDurationOrUntilStoppedAndComesBackToRest) {
  const std::tuple<float, bool> cases[] = {{2, true}, {0, false}, {-1, false}};
  for (const auto& [duration, stopsByItself] : cases) {
    Rattle rattle(duration);
    rattle.shaker->ShakeForDuration();
    EXPECT_FALSE(rattle.shaker->onStartSound.IsPlaying()) << "A silent start";
    float farthest = 0;
    // 119 frames are just short of the 2 s of the first case, and the three stepped later go just
    // past it. Durations of 0 and -1 set no end, so those shakes are still running then.
    for (int frame = 0; frame < 119; ++frame) {
      Frame::Step();
      farthest = std::max(farthest, rattle.Distance());
      EXPECT_LE(std::abs(rattle.lid->LocalEulerAngles().z - 10), 1.5f);
    }
    EXPECT_TRUE(rattle.shaker->IsShaking()) << duration;
    EXPECT_GT(farthest, 0.01f);
    EXPECT_LE(farthest, 0.05f);
    Frame::Step(3);
    EXPECT_EQ(rattle.shaker->IsShaking(), !stopsByItself) << duration;
    EXPECT_EQ(rattle.AtRest(), stopsByItself) << duration;
    EXPECT_EQ(rattle.shaker->onEndSound.IsPlaying(), stopsByItself) << duration;
  }
}

TEST(ShakeBehaviour, AShakeStartedByAStepHasItsSoundAndStoppingARestingOneStillRestores) {
  Rattle rattle(0);
  rattle.shaker->Shake();
  EXPECT_TRUE(rattle.shaker->onStartSound.IsPlaying());
  // Moved by hand, so the return to (1, 2, 3) is the work of StopShaking. The second call finds
  // nothing shaking and must leave the lid at rest.
  rattle.lid->SetLocalPosition({5, 5, 3});
  rattle.shaker->StopShaking();
  rattle.shaker->StopShaking();
  EXPECT_TRUE(rattle.AtRest());
  EXPECT_FALSE(rattle.shaker->onStartSound.IsPlaying());
  EXPECT_TRUE(rattle.shaker->onEndSound.IsPlaying());
}

/// A squash of the default speed that swells by a tenth on a beat.
Ref<Squash> MakeSquash() {
  const auto squash = Make<Squash>("Button");
  squash->MaxAmount = {0.1f, 0.1f};
  Frame::Step(61);  // The first pulse.
  return squash;
}

// 0 at a scale of 1, and 0.1 when swollen by a tenth.
float Swell(Ref<Squash> squash) { return squash->transform()->LocalScale().x - 1; }

TEST(Squash, PulsesOnBeatsUnlessPushedOrStopped) {
  enum class Before { Nothing, Press, Release, Stop, StopAndStart };
  const std::tuple<Before, bool, float> cases[] = {{Before::Nothing, false, 0.1f},      {Before::Press, false, 0.3f},
                                                   {Before::Release, false, 0},         {Before::Stop, false, 0},
                                                   {Before::StopAndStart, false, 0.1f}, {Before::Nothing, true, 0.1f}};
  for (const auto& [before, fat, swellAtHalfPulse] : cases) {
    const auto squash = MakeSquash();
    if (before == Before::Press || before == Before::Release) squash->SetPushed(true);
    if (before == Before::Stop || before == Before::StopAndStart) squash->StopUpdating();
    if (before == Before::StopAndStart) squash->StartUpdating();
    // Gives a push a third of a second to take hold. The release below then comes right before the
    // beat, which finds the button still recovering and must not make it pulse.
    Frame::Step(20);
    if (before == Before::Release) squash->SetPushed(false);
    squash->DoSquash(fat);
    // A fat pulse runs at 0.7 of the speed, so its middle comes after 0.5 / 0.7, about 0.71 s,
    // with the same swell of 0.1.
    Frame::StepSeconds(fat ? 0.5f / 0.7f : 0.5f);
    EXPECT_NEAR(Swell(squash), swellAtHalfPulse, 0.01f) << static_cast<int>(before) << fat;
    Frame::StepSeconds(fat ? 0.5f / 0.7f : 0.5f);
    // In the Press case the button is still held, so no return to rest is expected.
    if (before != Before::Press) EXPECT_NEAR(Swell(squash), 0, 0.01f) << static_cast<int>(before) << fat;
  }
}

TEST(SquashButton, PulsesUntilATapButNotAfterAHold) {
  for (float hold : {0.1f, 0.5f}) {
    const auto parser = Make<TouchInputParser>("Play");
    const auto squash = parser->node()->AddComponent<Squash>([](Squash& made) { made.MaxAmount = {0.1f, 0.1f}; });
    parser->node()->AddComponent<SquashButton>([&](SquashButton& made) {
      made.touchParser = parser;
      made.squash = squash;
      made.squashTimer.Interval = 2;
      made.squashTimer.lastTickTime = Time::Now();
    });
    parser->OnPick.Raise(VTouch{}, true);
    Frame::StepSeconds(hold);
    parser->OnRelease.Raise(VTouch{}, true);
    Frame::StepSeconds(0.5f);
    const float recovered = Swell(squash);
    // The waits add up to hold + 0.5 + 2 - hold = 2.5 s. The timer was set to pulse at 2 s, so
    // that pulse is at its widest here, unless a tap has switched the squash off.
    Frame::StepSeconds(2 - hold);
    EXPECT_EQ(squash->IsEnabled(), hold > 0.2f) << hold;
    EXPECT_EQ(Swell(squash) > recovered + 0.05f, hold > 0.2f) << hold << ": the pulse after the release";
  }
}

TEST(SquishOnTap, IgnoresAPressDuringASceneChangeButStillSoundsOnRelease) {
  for (bool locked : {false, true}) {
    const auto parser = Make<TouchInputParser>("Cushion");
    const auto squash = parser->node()->AddComponent<Squash>([](Squash& made) { made.MaxAmount = {0.1f, 0.1f}; });
    const auto source = parser->node()->AddComponent<SoundSource>([](SoundSource& made) {
      made.Clip = Assets::Create<SoundClip>(Waveform{8000, 1, std::vector<int16_t>(8000)});
    });
    parser->node()->AddComponent<SquishOnTap>();
    // Lets the opening pulse pass, so that an ignored press leaves the state at Idle.
    Frame::Step(61);
    LoadingManager::LockGuiInteractions = locked;
    parser->OnPick.Raise(VTouch{}, true);
    EXPECT_EQ(squash->State, locked ? Squash::StateEnum::Idle : Squash::StateEnum::Pushed);
    parser->OnRelease.Raise(VTouch{}, true);
    EXPECT_EQ(squash->State, Squash::StateEnum::Recovering);
    EXPECT_TRUE(source->IsPlaying());
    LoadingManager::LockGuiInteractions = false;
  }
}

}  // namespace
