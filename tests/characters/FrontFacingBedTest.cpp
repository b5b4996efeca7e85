/*
 * Checks how a bed treats those who lie on it, with and without a lamp. `Build` makes the three
 * places and the bed that refers to them, and the tests raise attach and detach events on a place
 * as if someone lay down or got up. The results are read from the sleeper's face and from which
 * places are still switched on.
 */
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"
#include "rides/FrontFacingBed.h"
#include "tappables/EffectObject.h"
#include "tests/characters/Faces.h"

namespace {

using enum CharacterExpression;

/// A bed seen from the front, with a lamp to switch when `withLamp`, and its places for a grown-up, a baby and a pet.
class FrontFacingBedTest : public Faces {
 protected:
  ~FrontFacingBedTest() override { DestroyNow(props); }

  void Build(bool withLamp) {
    const Ref<Node> node = Node::Create("Bed", props);
    // Kept off until the lamp, the places and the bed are all in place, so that the bed wakes with
    // its references set.
    node->SetActive(false);
    if (withLamp) {
      node->AddComponent<TouchInputParser>();
      lamp = node->AddComponent<EffectObject>([](EffectObject& made) {
        made.MySaveState.ignoreSerialize = true;
        made.Tappable.Enabled = true;
      });
    }
    sleeper = Node::Create("Sleeper", node)->AddComponent<VudizSurface>();
    baby = Node::Create("Baby", node)->AddComponent<VudizSurface>();
    pet = Node::Create("Pet", node)->AddComponent<VudizSurface>();
    node->AddComponent<FrontFacingBed>([&](FrontFacingBed& made) {
      made.BedSurface = sleeper;
      made.BedSurfaceForBabies = baby;
      made.BedSurfaceForItems = pet;
    });
    node->SetActive(true);
    // Gives the new bed a frame before a test acts on it.
    Frame::Step();
  }

  static CharacterExpression Face(Ref<Character> character) { return character->FaceAnimator->CurrentExpression(); }

  LogCapture log;
  Ref<Node> props = Node::Create("Props");
  Ref<EffectObject> lamp;
  Ref<VudizSurface> sleeper, baby, pet;
};

TEST_F(FrontFacingBedTest, ABedWithoutALampPutsWhoeverLiesDownToSleepAndKeepsTheOtherPlacesShutMeanwhile) {
  Build(/*withLamp=*/false);
  const Ref<Character> mum = MakeCharacter("Mum");
  sleeper->OnAttachPost.Raise(mum);
  EXPECT_EQ(Face(mum), Sleepy);
  // Taking one place switches off the nodes of the other two, so that nobody else can lie there;
  // the place in use stays on.
  EXPECT_FALSE(baby->node()->IsActiveSelf());
  EXPECT_FALSE(pet->node()->IsActiveSelf());
  EXPECT_TRUE(sleeper->node()->IsActiveSelf());
  sleeper->OnDetachPost.Raise(mum);
  EXPECT_TRUE(baby->node()->IsActiveSelf());
  EXPECT_TRUE(pet->node()->IsActiveSelf());

  // The mother has left, so the bed is free again, and the rule is now checked from the pet's
  // place.
  const Ref<Pet> cat = MakePet();
  pet->OnAttachPost.Raise(cat);
  EXPECT_EQ(cat->FaceAnimator->CurrentExpression(), Sleepy);
  EXPECT_FALSE(sleeper->node()->IsActiveSelf());
  EXPECT_TRUE(OnlyExpectedErrors(log));
}

TEST_F(FrontFacingBedTest, WithTheLampOnASleeperStaysAwakeAndTheLampPutsThemToSleepAndWakesThem) {
  Build(/*withLamp=*/true);
  lamp->Tappable.TurnOn();
  const Ref<Character> kid = MakeCharacter("Kid");
  // Lying down under a lit lamp leaves the face alone. From here on the lamp decides, with the kid
  // still in place.
  baby->OnAttachPost.Raise(kid);
  EXPECT_EQ(Face(kid), Neutral) << "the light is on";
  lamp->Tappable.TurnOff();
  EXPECT_EQ(Face(kid), Sleepy);
  lamp->Tappable.TurnOn();
  EXPECT_NE(Face(kid), Sleepy);
  EXPECT_TRUE(OnlyExpectedErrors(log));
}

}  // namespace
