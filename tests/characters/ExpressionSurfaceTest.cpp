/*
 * Checks two ways in which something outside a character changes its face: a surface that gives
 * its expression to those attached to it, and a worn mask that reacts to a tap. The tests raise
 * the attach, detach and tap events by hand instead of playing touches, then read
 * `CurrentExpression`. The sauna and the mask's reaction hang under `props`, which the fixture
 * destroys itself before its log goes.
 */
#include "characters/ExpressionSurface.h"
#include "characters/FacialExpressionOnMaskTap.h"
#include "characters/Hand.h"
#include "characters/MaskSpot.h"
#include "objects/Item.h"
#include "placement/VudizSurface.h"
#include "tests/characters/Faces.h"

namespace {

using enum CharacterExpression;

class ExpressionSurfaceTest : public Faces {
 protected:
  ~ExpressionSurfaceTest() override { DestroyNow(props); }  // While the log still listens.

  LogCapture log;
  Ref<Node> props = Node::Create("Props");
};

}  // namespace

TEST_F(ExpressionSurfaceTest, GivesItsExpressionToThoseOnItAndToTheBabiesTheyCarry) {
  Ref<Node> sauna = Node::Create("Sauna", props);
  Ref<VudizSurface> surface = sauna->AddComponent<VudizSurface>();
  Ref<ExpressionSurface> expressions =
      sauna->AddComponent<ExpressionSurface>([](ExpressionSurface& made) { made.expression = VeryHot; });
  Ref<Character> mum = MakeCharacter("Mum"), baby = MakeCharacter("Baby");
  mum->RightHand = Asleep("Hand")->AddComponent<Hand>();
  mum->RightHand->CurrentObject = baby;

  // Only the mother is announced to the surface, so the baby's face can change only through the
  // hand that holds it.
  surface->OnAttachPost.Raise(mum);
  EXPECT_EQ(mum->FaceAnimator->CurrentExpression(), VeryHot);
  EXPECT_EQ(baby->FaceAnimator->CurrentExpression(), VeryHot);
  mum->RightHand->OnRemoveObject.Raise(baby, mum->RightHand);
  EXPECT_EQ(baby->FaceAnimator->CurrentExpression(), Neutral);

  // Setting the expression does not touch the faces already there; `UpdateExpressions` hands it
  // out to them.
  expressions->SetExpression(Freezing);
  EXPECT_EQ(mum->FaceAnimator->CurrentExpression(), VeryHot) << "until it is told to update";
  expressions->UpdateExpressions();
  EXPECT_EQ(mum->FaceAnimator->CurrentExpression(), Freezing);
  surface->OnDetachPost.Raise(mum);
  EXPECT_EQ(mum->FaceAnimator->CurrentExpression(), Neutral);
  EXPECT_TRUE(OnlyExpectedErrors(log));
}

TEST_F(ExpressionSurfaceTest, AWornMaskChangesTheFaceWhenTapped) {
  Ref<Character> lina = MakeCharacter("Lina");
  Ref<MaskSpot> spot = Asleep("Spot")->AddComponent<MaskSpot>();
  spot->FaceAnimator = lina->FaceAnimator;
  Ref<Item> mask = Asleep("Mask")->AddComponent<Item>();
  Node::Create("Reaction", props)->AddComponent<FacialExpressionOnMaskTap>([&](FacialExpressionOnMaskTap& made) {
    made.item = mask;
    made.newExpression = Surprised;
    made.duration = 0.5f;
  });
  // The reaction knows the mask but no face yet, so this tap must pass without effect.
  mask->StatelessTappable.OnTapped.Raise();
  EXPECT_EQ(lina->FaceAnimator->CurrentExpression(), Neutral) << "not worn";

  mask->OnAttachedTo.Raise(spot);
  mask->StatelessTappable.OnTapped.Raise();
  EXPECT_EQ(lina->FaceAnimator->CurrentExpression(), Surprised);
  // 0.6 seconds outlasts the `duration` of 0.5, so the face is back at its default.
  Frame::StepSeconds(0.6f);
  EXPECT_EQ(lina->FaceAnimator->CurrentExpression(), Neutral);

  // Once the mask is off, a tap must not reach the face that it was last worn on.
  mask->OnDetachedTo.Raise(spot);
  mask->StatelessTappable.OnTapped.Raise();
  EXPECT_EQ(lina->FaceAnimator->CurrentExpression(), Neutral);
  EXPECT_TRUE(OnlyExpectedErrors(log));
}
