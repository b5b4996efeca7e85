/*
 * Checks how an arm turns: towards a target, up when hands are raised, behind a moving body, and
 * to a fixed angle. The tests set a state on the `FollowLimb` of a whole character, let frames
 * pass until the arm has settled, and compare its local angle and its distance from the shoulder.
 * An angle of 0 is the arm hanging at rest. Angles are compared through `DeltaAngle`, because 315
 * and -45 are the same direction.
 */
#include "characters/ArmAnimator.h"
#include "tests/characters/Bodies.h"

namespace {

class FollowLimbTest : public Bodies {
 protected:
  static Ref<FollowLimb> Limb(Ref<ArmAnimator> arm) { return arm->GetFollowLimb(); }
  static float AngleOf(Ref<FollowLimb> limb) { return limb->transform()->LocalEulerAngles().z; }
  // A limb that swings about its shoulder keeps this at 0.5; one that is shifted or turned in
  // place does not have to.
  static float PivotDistance(Ref<FollowLimb> limb) {
    return Distance(XY(limb->transform()->Position()), XY(limb->PivotTransform->Position()));
  }
};

}  // namespace

TEST_F(FollowLimbTest, PointsHalfwayFromItsStartAngleAtATarget) {
  const struct {
    Vec2 fromPivot;
    float angle;
  } kCases[] = {{{0, -2}, 0}, {{0, 2}, 90}, {{-2, 0}, 315}, {{2, 0}, 45}};
  Ref<Character> lina = MakeCharacter();
  Ref<FollowLimb> limb = Limb(lina->RightArmAnimator);
  Ref<Node> target = Node::Create("Toy");
  for (const auto& [fromPivot, angle] : kCases) {
    target->SetPosition(limb->PivotTransform->Position() + WithZ(fromPivot));
    limb->TargetItem = target;
    Frame::StepSeconds(2);
    EXPECT_NEAR(DeltaAngle(AngleOf(limb), angle), 0, 0.5f) << fromPivot.x << "," << fromPivot.y;
    EXPECT_NEAR(PivotDistance(limb), 0.5f, 1e-3f);  // It swings about its shoulder.
  }
}

TEST_F(FollowLimbTest, RaisedHandsGoUpBeyondTheirLimitsUnlessTheyBelongToAFantasyCharacter) {
  const struct {
    float leftOverride, rightOverride;
    bool fantasy;
    float left, right;
  } kCases[] = {
      {0, 0, false, 245, 115},
      {100, 0, false, 100, 115},
      {0, 200, false, 245, 200},
      {0, 0, true, 0, 0},
  };
  for (const auto& [leftOverride, rightOverride, fantasy, left, right] : kCases) {
    Ref<Character> lina = MakeCharacter();
    for (Ref<FollowLimb> limb : {Limb(lina->LeftArmAnimator), Limb(lina->RightArmAnimator)}) {
      // Both limbs get both overrides, so each must pick the one for its own side: with 100 and 0,
      // the left arm goes to 100 while the right keeps to 115.
      limb->SetLeftArmUpAngleOverride(leftOverride);
      limb->SetRightArmUpAngleOverride(rightOverride);
      limb->SetIsFantasyCharacter(fantasy);
      limb->SetHandsUp(true);
    }
    Frame::StepSeconds(2);
    EXPECT_NEAR(DeltaAngle(AngleOf(Limb(lina->LeftArmAnimator)), left), 0, 0.5f) << leftOverride;
    EXPECT_NEAR(DeltaAngle(AngleOf(Limb(lina->RightArmAnimator)), right), 0, 0.5f) << rightOverride;
    DestroyNow(lina->node());
  }
}

TEST_F(FollowLimbTest, RaisedHandsGoOutAndUpAwayFromTheBody) {
  Ref<Character> lina = MakeCharacter();
  for (Ref<ArmAnimator> arm : {lina->LeftArmAnimator, lina->RightArmAnimator}) Limb(arm)->SetHandsUp(true);
  Frame::StepSeconds(2);
  for (Ref<Hand> hand : {lina->LeftHand, lina->RightHand}) {
    const Ref<FollowLimb> limb = hand->GetComponentInParent<FollowLimb>();
    const Vec2 shoulder = XY(limb->PivotTransform->Position()), body = XY(lina->transform()->Position());
    const Vec2 reach = XY(hand->transform()->Position()) - shoulder;
    // The sign of the arm's own side, so that one check serves both arms: a hand that crosses the
    // body gives a negative product.
    const float outwards = shoulder.x > body.x ? 1 : -1;
    EXPECT_GT(reach.y, 0.1f) << hand->NodeName();
    EXPECT_GT(reach.x * outwards, 0.3f) << hand->NodeName();  // Out to its own side, clear of the face.
  }
}

TEST_F(FollowLimbTest, TrailsBehindAMovingBodyButNotBehindOneThatChangesParent) {
  Ref<Character> lina = MakeCharacter();
  Ref<FollowLimb> limb = Limb(lina->RightArmAnimator);
  // The arm is checked one frame after this jump, while it still lags; given time, it swings back
  // to rest.
  lina->transform()->SetLocalPosition({0.3f, 0, 0});
  Frame::Step(1);
  EXPECT_GT(std::abs(DeltaAngle(AngleOf(limb), 0)), 1);  // Moving right, the arm swings back to the left.

  Frame::StepSeconds(2);
  const float resting = AngleOf(limb);
  EXPECT_NEAR(DeltaAngle(resting, 0), 0, 0.5f);  // At rest, it hangs again.
  Ref<Node> chair = Node::Create("Chair");
  chair->SetPosition({5, 5, 0});
  lina->transform()->SetParent(chair, Keep::LocalPose);
  // With the chair at (5, 5), she lands at (2, 6), a far greater jump than the 0.3 above. It comes
  // from the new parent and not from walking, so the arm must not swing.
  lina->transform()->SetLocalPosition({-3, 1, 0});
  Frame::Step(1);
  EXPECT_NEAR(DeltaAngle(AngleOf(limb), resting), 0, 1e-3f);
}

TEST_F(FollowLimbTest, FreezingTurnsInPlaceAndHoldingSwingsAboutThePivot) {
  Ref<Character> lina = MakeCharacter();
  Ref<FollowLimb> frozen = Limb(lina->RightArmAnimator), held = Limb(lina->LeftArmAnimator);
  const Vec3 frozenAt = frozen->transform()->LocalPosition();
  // Both arms end at 60 degrees, but `FreezeAtAngle` turns the limb where it is, while `HoldAngle`
  // carries it round the shoulder.
  frozen->FreezeAtAngle(60);
  held->HoldAngle(60);
  lina->transform()->SetLocalPosition({2, 0, 0});  // Frozen limbs do not trail.
  Frame::StepSeconds(2);
  EXPECT_NEAR(DeltaAngle(AngleOf(frozen), 60), 0, 0.5f);
  EXPECT_NEAR(Distance(frozen->transform()->LocalPosition(), frozenAt), 0, 1e-4f);
  EXPECT_NEAR(DeltaAngle(AngleOf(held), 60), 0, 0.5f);
  EXPECT_NEAR(PivotDistance(held), 0.5f, 1e-3f);
  // The left arm starts at the mirror image of the right one, hence the factor of -1 on x.
  // Swinging by 60 degrees at a distance of 0.5 moves it by 2 × 0.5 × sin 30° = 0.5, well over the
  // limit.
  EXPECT_GT(Distance(XY(held->transform()->LocalPosition()), XY(frozenAt) * Vec2{-1, 1}), 0.1f);
  EXPECT_FALSE(frozen->IsAllowedToMove());

  frozen->UnFreeze();
  Frame::StepSeconds(2);
  EXPECT_TRUE(frozen->IsAllowedToMove());
  EXPECT_NEAR(DeltaAngle(AngleOf(frozen), 0), 0, 0.5f);
}

TEST_F(FollowLimbTest, AnItemThatForbidsMovementKeepsTheArmInItsStartPoseUntilItGoes) {
  Ref<Character> lina = MakeCharacter();
  Ref<FollowLimb> limb = Limb(lina->RightArmAnimator);
  Ref<Item> bucket = MakeItem("Bucket", {}, [](Item& item) { item.Attachable.ForceLimbMovementFrozen = true; });
  // The target is set before the bucket is given, to show that taking hold of it clears the target
  // as well as stopping the arm.
  limb->TargetItem = bucket->transform();
  GiveTo(lina->RightHand, bucket);
  EXPECT_FALSE(limb->IsAllowedToMove());
  EXPECT_FALSE(limb->TargetItem);
  lina->transform()->SetLocalPosition({1, 0, 0});
  Frame::StepSeconds(1);
  EXPECT_NEAR(DeltaAngle(AngleOf(limb), 0), 0, 0.5f);

  TakeFrom(bucket);
  EXPECT_TRUE(limb->IsAllowedToMove());
}

TEST_F(FollowLimbTest, SaysWhichReferencesItLacks) {
  LogCapture log;
  Ref<Node> arm = Asleep("Arm", Node::Create("Body", Node::Create("Lina")));
  arm->AddComponent<FollowLimb>();
  // The arm wakes only once the component is on it, with none of its references set. The log must
  // then name both the character at the top and the limb itself.
  arm->SetActive(true);
  EXPECT_TRUE(log.Contains("Lina!!"));
  EXPECT_TRUE(log.Contains("Limb Arm is missing it's characterBaseTransform reference!"));
}
