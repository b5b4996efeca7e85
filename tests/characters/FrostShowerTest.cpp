/*
 * Checks that a shower, switched by a separate button, makes those under it scream while it runs.
 * `Shower` builds the button, the bathers' spot and the shower itself, in that order, since the
 * shower refers to the other two. Control runs from the button through the shower to the spot's
 * expression, and from there to the faces attached to the spot's surface.
 */
#include "characters/ExpressionSurface.h"
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"
#include "rides/FrostShower.h"
#include "tappables/EffectObject.h"
#include "tests/characters/Faces.h"

namespace {

using enum CharacterExpression;

class FrostShowerTest : public Faces {
 protected:
  ~FrostShowerTest() override { DestroyNow(props); }

  /// A shower whose button is a switch of its own, with its bathers' spot when `withSpot`.
  Ref<EffectObject> Shower(bool withSpot) {
    const Ref<Node> buttonNode = Node::Create("Button", props);
    // Off while it is put together and on before the shower is made, so that the shower wakes
    // beside a working button.
    buttonNode->SetActive(false);
    buttonNode->AddComponent<TouchInputParser>();
    const Ref<EffectObject> button = buttonNode->AddComponent<EffectObject>([](EffectObject& made) {
      made.MySaveState.ignoreSerialize = true;
      made.Tappable.Enabled = true;
    });
    buttonNode->SetActive(true);
    const Ref<Node> spotNode = Node::Create("Spot", props);
    surface = spotNode->AddComponent<VudizSurface>();
    // Shares its node with the surface, whose attach events tell it who is there.
    spot = spotNode->AddComponent<ExpressionSurface>();
    const Ref<Node> node = Node::Create("Shower", props);
    node->SetActive(false);
    node->AddComponent<FrostShower>([&](FrostShower& made) {
      made.showerButton = button;
      // The spot is made in either case and only the link is left out, so that a test can show
      // that an unlinked spot is not touched.
      if (withSpot) made.expressionSurface = spot;
    });
    node->SetActive(true);
    Frame::Step();
    return button;
  }

  LogCapture log;
  Ref<Node> props = Node::Create("Props");
  Ref<VudizSurface> surface;
  Ref<ExpressionSurface> spot;
};

TEST_F(FrostShowerTest, WhoeverStandsUnderItScreamsWhileItRunsAndCalmsWhenItStops) {
  const Ref<EffectObject> button = Shower(/*withSpot=*/true);
  const Ref<Character> bather = MakeCharacter("Bather");
  surface->OnAttachPost.Raise(bather);
  ASSERT_EQ(bather->FaceAnimator->CurrentExpression(), Neutral);

  button->Tappable.TurnOn();
  EXPECT_EQ(bather->FaceAnimator->CurrentExpression(), GenericScream) << "at once, not only for the next bather";
  // Arrives while the water runs, so the scream must come from attaching and not from the switch.
  const Ref<Character> late = MakeCharacter("Late");
  surface->OnAttachPost.Raise(late);
  EXPECT_EQ(late->FaceAnimator->CurrentExpression(), GenericScream);
  button->Tappable.TurnOff();
  EXPECT_EQ(bather->FaceAnimator->CurrentExpression(), Neutral);
  EXPECT_EQ(late->FaceAnimator->CurrentExpression(), Neutral);
  EXPECT_TRUE(OnlyExpectedErrors(log));
}

TEST_F(FrostShowerTest, AShowerWithoutASpotSwitchesAndLeavesTheSpotAlone) {
  const Ref<EffectObject> button = Shower(/*withSpot=*/false);
  const Ref<Character> bather = MakeCharacter("Bather");
  surface->OnAttachPost.Raise(bather);
  // The bather is already on the spot, so a shower that found it without the link would change
  // this face.
  button->Tappable.TurnOn();
  EXPECT_TRUE(button->Tappable.IsOn());
  EXPECT_EQ(bather->FaceAnimator->CurrentExpression(), Neutral);
  EXPECT_TRUE(OnlyExpectedErrors(log));
}

}  // namespace
