/*
 * Moves an animator to chosen frames and checks what two behaviours do in response.
 * DoStuffOnAnimationFrame compares the current frame with the previous one at each tick, so its
 * test steps a frame after every jump. AnimationFrameEventController reacts within the jump
 * itself.
 */
#include "behaviours/AnimationFrameEventController.h"
#include "behaviours/DoStuffOnAnimationFrame.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

TEST(DoStuffOnAnimationFrame, AppliesOnTheFrameOrWhenPassedOverGoingForwardsAndRevertsOtherwise) {
  FreshScene scene;
  const auto chest = Node::Create("Chest");
  const auto animator = AddAnimator(chest, MakeSquaresAnimation(10, "lid"));
  const auto contents = Node::Create("Contents", chest);
  contents->SetActive(false);
  DoStuffOnAnimationFrame::FrameEvent shown;
  shown.Frame = 5;
  shown.ShouldResetOnWrongFrame = true;
  shown.ToggleState = TappableObject::StateEnum::On;
  shown.ToggleObject = contents;
  chest->AddComponent<DoStuffOnAnimationFrame>([&](DoStuffOnAnimationFrame& made) { made.AllEvents = {shown}; });
  // The event sits on frame 5. Going from 3 to 7 passes over it and applies it, going back to 3
  // reverts it, and landing on 5 applies it and holds it there. From 5 to 6 reverts it, because
  // the frame just left does not count as passed.
  const struct {
    int frame;
    bool shown;
  } kSteps[] = {{6, false}, {3, false}, {7, true}, {3, false}, {5, true}, {5, true}, {6, false}};
  for (const auto& [frame, expected] : kSteps) {
    animator->Jump(frame);
    Frame::Step();
    EXPECT_EQ(contents->IsActiveSelf(), expected) << frame << " (the first tick never counts a passed frame)";
  }
}

TEST(AnimationFrameEventController, SwitchesSilentlyAtTheFirstFrameAndWithEffectsWhenPlayed) {
  FreshScene scene;
  const auto node = Node::Create("Music box");
  const auto animator = AddAnimator(node, MakeSquaresAnimation(3, "box"));
  const auto lamp = Node::Create("Lamp");
  const auto prop = lamp->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
  std::string seen;
  prop->Tappable.OnTurnedOn.Add([&](bool silently, bool) { seen += silently ? "on silently " : "on "; });
  prop->Tappable.OnTurnedOff.Add([&](bool silently, bool) { seen += silently ? "off silently " : "off "; });
  node->AddComponent<AnimationFrameEventController>([&](AnimationFrameEventController& made) {
    made.animator = animator;
    AnimationFrameEventController::SetTappableStateEvent lit;
    lit.targets = {lamp};
    // The states are indexed by animation frame from 0: on at the start, off at frame 1, on again
    // at frame 2.
    lit.frameStates = {TappableObject::StateEnum::On, TappableObject::StateEnum::Off, TappableObject::StateEnum::On};
    made.setTappableStates = {lit};
  });
  // The state for frame 0 is applied on this first step and silently, as nothing has been played
  // yet. The two jumps that follow switch with effects.
  Frame::Step();
  animator->Jump(1);
  animator->Jump(2);
  EXPECT_EQ(seen, "on silently off on ");
}

}  // namespace
