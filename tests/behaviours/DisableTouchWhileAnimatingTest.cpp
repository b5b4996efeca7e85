/*
 * Checks when a prop stops listening to touch: a switch with effects keeps TouchInputParser busy
 * until the animation has played out, while a silent switch leaves it free.
 */
#include "behaviours/DisableTouchWhileAnimating.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

TEST(DisableTouchWhileAnimating, IsDeafFromATouchSwitchUntilThePlayEndsButNotAfterARestore) {
  FreshScene scene;
  const auto node = Node::Create("Music box");
  const auto prop = node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
  const auto animator = AddAnimator(node, MakeSquaresAnimation(3));
  const auto parser = node->AddComponent<TouchInputParser>();
  node->AddComponent<DisableTouchWhileAnimating>([&](DisableTouchWhileAnimating& made) {
    made.touchInputParser = parser;
    made.effectObject = prop;
    made.animator = animator;
  });
  Frame::Step();

  prop->Tappable.TurnOn(/*silently=*/true);
  EXPECT_FALSE(parser->TouchBusy) << "No play follows a restore to free the parser";

  prop->Tappable.TurnOff();
  animator->Play();
  EXPECT_TRUE(parser->TouchBusy);
  // The three-frame animation is still playing after 0.15 s and over by 0.45 s. The parser has to
  // be busy in between and be freed without a further call from the test.
  Frame::StepSeconds(0.15f);
  EXPECT_TRUE(parser->TouchBusy);
  Frame::StepSeconds(0.3f);
  EXPECT_FALSE(parser->TouchBusy);
}

}  // namespace
