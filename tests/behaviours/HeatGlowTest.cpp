/*
 * Checks that a glow follows the switch of its item, fading up while on and away while off, and
 * that its size pulses only while it is lit. Plate builds the item, the glow and the behaviour
 * under one node and returns the behaviour, through which the tests reach the rest.
 */
#include "behaviours/GlowInTheDark.h"
#include "behaviours/HeatGlowBehaviour.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Item.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

/// A glow over a hot plate that is switched on or off as the scene starts.
Ref<HeatGlowBehaviour> Plate(TappableObject::StateEnum state) {
  const Ref<Node> node = Node::Create("Plate");
  // The node stays inactive while its parts are added and wired together, and is activated last,
  // so that nothing starts on a half-built plate.
  node->SetActive(false);
  const Ref<Item> plate = node->AddComponent<Item>([&](Item& item) {
    item.Tappable.State = state;
    item.ScaleComponent.ScaleTransform = Node::Create("Look", node);
  });
  const Ref<SvgMeshInterface> glow = Make<SvgMeshInterface>("Glow", node);
  const Ref<HeatGlowBehaviour> heat = node->AddComponent<HeatGlowBehaviour>([&](HeatGlowBehaviour& made) {
    made.tappable = plate;
    made.glows = {{glow, true}};
    made.alphaSpeed = 2;
  });
  node->SetActive(true);
  return heat;
}

}  // namespace

TEST(HeatGlowBehaviour, GlowsUpWhenItsItemStartsSwitchedOnAndStaysDarkWhenOff) {
  FreshScene scene;
  for (const auto& [state, alpha] :
       {std::pair{TappableObject::StateEnum::On, 1.f}, {TappableObject::StateEnum::Off, 0.f}}) {
    const Ref<HeatGlowBehaviour> heat = Plate(state);
    // One frame at speed 2 adds only about 0.03, so an item that starts switched on must not show
    // its glow at full strength at once.
    Frame::Step();
    EXPECT_LT(heat->CurrentAlpha(), 0.2f) << "It fades in from dark";
    Frame::StepSeconds(1);
    EXPECT_FLOAT_EQ(heat->CurrentAlpha(), alpha);
    EXPECT_TRUE(heat->glows[0].SVGMeshInterface->GetComponent<GlowInTheDark>()) << "Its glow is not darkened at night";
  }
}

TEST(HeatGlowBehaviour, FadesOutWhenSwitchedOffAndPulsesOnlyWhileLit) {
  FreshScene scene;
  const Ref<HeatGlowBehaviour> heat = Plate(TappableObject::StateEnum::On);
  heat->minMaxScale = {1, 2};
  heat->scaleSpeed = 3;
  Frame::StepSeconds(1);
  EXPECT_GT(heat->glows[0].SVGMeshInterface->transform()->LocalScale().x, 1);
  // The state is assigned directly, without a call to TurnOff, and the glow still has to follow.
  // 0.25 s at speed 2 takes the alpha from 1 to 0.5.
  heat->tappable->Tappable.State = TappableObject::StateEnum::Off;
  Frame::StepSeconds(0.25f);
  EXPECT_NEAR(heat->CurrentAlpha(), 0.5f, 0.05f);
  Frame::StepSeconds(1);
  EXPECT_FLOAT_EQ(heat->CurrentAlpha(), 0);
  // The pulse must not leave the glow stuck at whatever size it had when it went dark.
  EXPECT_FLOAT_EQ(heat->glows[0].SVGMeshInterface->transform()->LocalScale().x, 1);
}
