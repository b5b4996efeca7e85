/*
 * Checks a tool that steps all the faces under one parent through the expressions, one for each
 * tap of its button. Characters and pets are made awake under `crowd`, the forcer's
 * `CharacterParent`, and are compared after taps and frames. The number of taps since the start
 * stands for the expression asked for, though a face may refuse it and keep its last one.
 */
#include "characters/FacialExpressionForcer.h"
#include "tests/characters/Faces.h"

namespace {

using enum CharacterExpression;

class FacialExpressionForcerTest : public Faces {
 protected:
  FacialExpressionForcerTest() {
    forcer = Make<FacialExpressionForcer>("Forcer");
    forcer->CharacterParent = crowd;
  }
  ~FacialExpressionForcerTest() override { DestroyNow(crowd); }  // While the log still listens.

  // All the taps fall before a single frame, so the expressions stepped over are never given a
  // frame of their own.
  void Tap(int times) {
    for (int i = 0; i < times; ++i) forcer->OnButtonTap();
    Frame::Step(1);
  }

  LogCapture log;
  Ref<Node> crowd = Node::Create("Crowd");
  Ref<FacialExpressionForcer> forcer;
};

}  // namespace

TEST_F(FacialExpressionForcerTest, StepsEveryFaceThroughEveryExpression) {
  Ref<Character> character = Awake<Character>("Lina", crowd, MakeFace());
  Ref<Pet> pet = Awake<Pet>("Pet", crowd, MakeFace());
  forcer->SetIsEnabled(true);
  Tap(2);
  EXPECT_EQ(character->FaceAnimator->CurrentExpression(), Happy);
  EXPECT_EQ(pet->FaceAnimator->CurrentExpression(), Happy);

  Tap(4);
  EXPECT_EQ(character->FaceAnimator->CurrentExpression(), GenericRage);
  EXPECT_EQ(pet->FaceAnimator->CurrentExpression(), Happy) << "a pet has no looks for the menu's expressions";

  character->FaceAnimator->SetExpressionTemporarily(Surprised, 1, true);
  Frame::Step(1);
  EXPECT_EQ(character->FaceAnimator->CurrentExpression(), GenericRage) << "kept every frame";

  // Six taps are done, so this makes `kExpressions - 1` in all and lands on the last expression,
  // `Freezing`. The next taps wrap round to 0, `Neutral`, then 1, `Blink`, both refused, and then
  // 2, `Happy`.
  Tap(kExpressions - 7);
  EXPECT_EQ(character->FaceAnimator->CurrentExpression(), Freezing);
  Tap(1);
  EXPECT_EQ(character->FaceAnimator->CurrentExpression(), Freezing) << "a menu default refuses Neutral";
  Tap(1);
  EXPECT_EQ(character->FaceAnimator->CurrentExpression(), Freezing) << "Blink shows only on Neutral";
  Tap(1);
  EXPECT_EQ(character->FaceAnimator->CurrentExpression(), Happy);

  forcer->SetIsEnabled(false);
  EXPECT_EQ(character->FaceAnimator->CurrentExpression(), Neutral);
  EXPECT_TRUE(OnlyExpectedErrors(log));
}

TEST_F(FacialExpressionForcerTest, FindsNewcomersOnlyWhenTheCrowdChanges) {
  forcer->SetIsEnabled(true);
  Tap(4);
  // She arrives after the four taps, so a frame alone must find her and give her number 4,
  // `Sleepy`.
  Ref<Character> first = Awake<Character>("Lina", crowd, MakeFace());
  Frame::Step(1);
  EXPECT_EQ(first->FaceAnimator->CurrentExpression(), Sleepy);
  EXPECT_TRUE(OnlyExpectedErrors(log));
}
