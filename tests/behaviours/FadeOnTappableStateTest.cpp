/*
 * Checks two behaviours that follow a prop's switch over time, one fading a drawing and the other
 * scaling a node. Both tests that reverse a change half way look for a continuous value, with no
 * jump to either end. Deactivating and reactivating the prop must not cut the behaviours off from
 * the switch.
 */
#include "behaviours/FadeOnTappableState.h"
#include "behaviours/ScaleOnTapState.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"

namespace {

struct Gadget {
  Gadget() {
    UseDrawings({Svg("overlay", Square("fill='#ffcc00'"))});
    svg->SetMesh(Drawing("overlay"));
  }

  // The order of declaration matters, since the prop and the drawing are both built on the node.
  // All three exist by the time the constructor body gives the drawing its mesh.
  Ref<Node> node = Node::Create("Gadget");
  Ref<EffectObject> prop = node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
  Ref<SvgMeshInterface> svg = Make<SvgMeshInterface>("Overlay", node);
};

TEST(FadeOnTappableState, FadesInFromNothingAndTurnsBackInTheTimeAlreadySpent) {
  FreshScene scene;
  Gadget gadget;
  // The state is set before the behaviour is added, so it starts on without ever seeing a switch,
  // and still has to fade in from zero.
  gadget.prop->Tappable.State = TappableObject::StateEnum::On;
  gadget.node->AddComponent<FadeOnTappableState>([&](FadeOnTappableState& made) {
    made.svg = gadget.svg;
    made.effectObject = gadget.prop;
  });
  Frame::Step();
  EXPECT_TRUE(gadget.svg->isTransparent);
  EXPECT_NEAR(gadget.svg->color.a, 1.f / 30, 1e-3f) << "One frame of a half-second fade";
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(gadget.svg->color.a, 1, 0.04f);

  gadget.prop->Tappable.TurnOff();
  // 0.2 s of a half-second fade takes away 0.4, which leaves 0.6.
  Frame::StepSeconds(0.2f);
  EXPECT_NEAR(gadget.svg->color.a, 0.6f, 0.04f);
  gadget.prop->Tappable.TurnOn();
  Frame::StepSeconds(0.2f);
  EXPECT_NEAR(gadget.svg->color.a, 1, 0.04f) << "Back to full in the 0.2 s it had faded";
}

TEST(FadeOnTappableState, StartsHiddenWhenOffAndStillFollowsAfterBeingPutAway) {
  FreshScene scene;
  Gadget gadget;
  gadget.node->AddComponent<FadeOnTappableState>([&](FadeOnTappableState& made) {
    made.svg = gadget.svg;
    made.effectObject = gadget.prop;
  });
  Frame::Step();
  EXPECT_EQ(gadget.svg->color.a, 0);
  // Subscriptions to the switch have to survive this, or the TurnOn below would go unheard and the
  // alpha stay at 0.
  gadget.node->SetActive(false);
  gadget.node->SetActive(true);
  gadget.prop->Tappable.TurnOn();
  Frame::StepSeconds(0.6f);
  EXPECT_NEAR(gadget.svg->color.a, 1, 0.04f);
}

TEST(ScaleOnTapState, GrowsTowardsItsOnSizeReversesFromWhereItIsAndFollowsAfterBeingPutAway) {
  FreshScene scene;
  Gadget gadget;
  const auto part = Node::Create("Balloon", gadget.node);
  gadget.node->AddComponent<ScaleOnTapState>([&](ScaleOnTapState& made) {
    made.effectObject = gadget.prop;
    made.scaleObject = part;
    made.scaleOn = {2, 2, 1};
    made.lerpSpeed = 2;
  });
  Frame::Step();
  EXPECT_EQ(part->LocalScale().x, 1);
  for (int putAway = 0; putAway < 2; ++putAway) {
    gadget.prop->Tappable.TurnOn();
    Frame::StepSeconds(0.25f);
    EXPECT_NEAR(part->LocalScale().x, 1.5f, 0.02f) << putAway;
    gadget.prop->Tappable.TurnOff();
    Frame::StepSeconds(0.125f);
    // At speed 2 the whole way takes 0.5 s, so the scale is 1.5 when it reverses. The way back
    // starts with its fraction at 0.5, and 0.125 s adds 0.25: three quarters from 1.5 to 1 is
    // 1.125. A fraction restarted at zero would give 1.375.
    EXPECT_NEAR(part->LocalScale().x, 1.5f - 0.5f * 0.75f, 0.02f) << putAway << ": starts half way back";
    Frame::StepSeconds(0.5f);
    EXPECT_NEAR(part->LocalScale().x, 1, 1e-4f) << putAway;
    gadget.node->SetActive(false);
    gadget.node->SetActive(true);
  }
}

}  // namespace
