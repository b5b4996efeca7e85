/*
 * Drives one switchable prop on and off and watches a shake on the same node that should follow
 * half a second after each switch-on. Time passes only through the Frame steps, so what is
 * expected depends on the seconds stepped since the last switch.
 */
#include "behaviours/ShakeBehaviour.h"
#include "behaviours/ShakeOnTappableStateWithDelay.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

TEST(ShakeOnTappableStateWithDelay, ShakesAfterItsDelayAndASwitchOffCancelsEveryWait) {
  FreshScene scene;
  const auto node = Node::Create("Washer");
  const auto prop = node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
  const auto shake = node->AddComponent<ShakeBehaviour>();
  node->AddComponent<ShakeOnTappableStateWithDelay>([&](ShakeOnTappableStateWithDelay& made) {
    made.shakeBehaviour = shake;
    made.delay = 0.5f;
  });
  Frame::Step();
  prop->Tappable.TurnOn();
  // 0.4 s falls short of the 0.5 s delay; the next 0.2 s brings the wait to 0.6 s, past it.
  Frame::StepSeconds(0.4f);
  EXPECT_FALSE(shake->IsShaking());
  Frame::StepSeconds(0.2f);
  EXPECT_TRUE(shake->IsShaking());

  prop->Tappable.TurnOff();
  EXPECT_FALSE(shake->IsShaking()) << "Stops at once";
  prop->Tappable.TurnOn();
  Frame::StepSeconds(0.2f);
  // A second switch-on comes 0.2 s into the first wait with no switch-off between, so the one
  // switch-off has to end both; the full second that follows outlasts either.
  prop->Tappable.TurnOn();
  prop->Tappable.TurnOff();
  Frame::StepSeconds(1);
  EXPECT_FALSE(shake->IsShaking()) << "Both waits were cancelled";
}

TEST(ShakeOnTappableStateWithDelay, ReportsAPropWithoutASwitch) {
  FreshScene scene;
  LogCapture log;
  Make<ShakeOnTappableStateWithDelay>("Cupboard");
  EXPECT_TRUE(log.Contains("Cupboard has no tappable EffectObject."));
}

}  // namespace
