/*
 * Checks how arms and legs take up a pose: which drawing they show, where they sit, how they are
 * mirrored and turned, and whether they may still move freely. Each test makes a character, asks a
 * limb's animator for a state and compares the limb's node with expected numbers. Drawing,
 * position and scale can be read at once, while turns are given time to finish. The last test lets
 * a surface choose the pose instead of asking the animator.
 */
#include "characters/ArmAnimator.h"
#include "characters/LegAnimator.h"
#include "characters/PoseCharacter.h"
#include "placement/VudizSurface.h"
#include "tests/characters/Bodies.h"

namespace {

using ArmState = ArmAnimator::ArmStateEnum;
using LegState = LegAnimator::LegStateEnum;

class LimbAnimatorTest : public Bodies {
 protected:
  // The helpers read values local to the limb's parent, so the expected numbers do not depend on
  // where the character stands.
  static float AngleOf(Ref<Node> limb) { return limb->LocalEulerAngles().z; }
  static Vec2 At(Ref<Node> limb) { return XY(limb->LocalPosition()); }
  static float ScaleX(Ref<Node> limb) { return limb->LocalScale().x; }
};

}  // namespace

TEST_F(LimbAnimatorTest, ARaisedArmKeepsItsDrawingButIsFreedByEveryPoseButSleep) {
  Ref<Character> lina = MakeCharacter();
  Ref<ArmAnimator> arm = lina->RightArmAnimator;
  arm->Animate(ArmState::Holding);
  EXPECT_EQ(FrameOf(arm->transform()), 1);
  arm->GetFollowLimb()->SetHandsUp(true);
  // The limb is now both raised and frozen. The next pose must record its state and lift the
  // freeze, yet leave drawing 1 in place, because the hands are up.
  arm->GetFollowLimb()->FreezeAtAngle(10);
  arm->Animate(ArmState::Straight);
  EXPECT_EQ(FrameOf(arm->transform()), 1);
  EXPECT_TRUE(arm->GetFollowLimb()->IsAllowedToMove());
  EXPECT_EQ(arm->ArmState, ArmState::Straight);
}

TEST_F(LimbAnimatorTest, ArmsSleepOnTheSideAwayFromTheBedsHead) {
  // A bed with its head on the right mirrors the pose: x changes sign and the angle becomes 360 -
  // 244 = 116. With no direction the arm lies as for Left, and a warning is logged.
  const struct {
    DirectionX bed;
    float angle, x;
    bool warns;
  } kCases[] = {{DirectionX::Left, 244, 0.3f, false},
                {DirectionX::Right, 116, -0.3f, false},
                {DirectionX::None, 244, 0.3f, true}};
  for (const auto& [bed, angle, x, warns] : kCases) {
    // A fresh log for each case keeps the warning of one from being counted in another.
    LogCapture log;
    Ref<Character> lina = MakeCharacter();
    Ref<ArmAnimator> arm = lina->RightArmAnimator;
    arm->SleepPosition = {0.3f, 0.7f};
    arm->Animate(ArmState::Sleeping, bed);
    Frame::StepSeconds(2);
    // The difference is taken as an angle, so 244 and -116 count as the same direction.
    EXPECT_NEAR(DeltaAngle(AngleOf(arm->transform()), angle), 0, 0.5f) << EnumName(bed);
    EXPECT_NEAR(At(arm->transform()).x, x, 1e-4f);
    EXPECT_NEAR(At(arm->transform()).y, 0.7f, 1e-4f);
    EXPECT_EQ(FrameOf(arm->transform()), 1);
    EXPECT_EQ(!log.warnings.empty(), warns) << EnumName(bed);
    DestroyNow(lina->node());
  }
}

TEST_F(LimbAnimatorTest, LegsSitStandAndLieDown) {
  Ref<Character> lina = MakeCharacter();
  Ref<LegAnimator> right = lina->RightLegAnimator, left = lina->LeftLegAnimator;
  // Taken before the first pose, as the height and place that standing up must bring back.
  const Vec2 standing = At(right->transform());

  right->Animate(LegState::Sitting);
  EXPECT_NEAR(At(right->transform()).x, standing.x, 1e-4f);  // -999 leaves x alone.
  EXPECT_NEAR(At(right->transform()).y, -1.056f, 1e-4f);
  EXPECT_EQ(FrameOf(right->transform()), 1);
  left->SittingX = 0.1f;
  left->Animate(LegState::Sitting);
  EXPECT_NEAR(At(left->transform()).x, 0.1f, 1e-4f);
  EXPECT_FALSE(right->GetFollowLimb()->IsAllowedToMove());

  // The two legs always have opposite scales, and the bed's side swaps them. The right leg's x and
  // angle change sign with it: 0.076 and 20 degrees for Left, -0.076 and -20 for Right.
  for (DirectionX bed : {DirectionX::Left, DirectionX::Right}) {
    right->Animate(LegState::Sleeping, bed);
    left->Animate(LegState::Sleeping, bed);
    const bool headOnRight = bed == DirectionX::Right;
    EXPECT_EQ(ScaleX(right->transform()), headOnRight ? -1 : 1);
    EXPECT_EQ(ScaleX(left->transform()), headOnRight ? 1 : -1);
    EXPECT_NEAR(At(right->transform()).x, headOnRight ? -0.076f : 0.076f, 1e-4f);
    Frame::StepSeconds(2);
    EXPECT_NEAR(DeltaAngle(AngleOf(right->transform()), headOnRight ? -20 : 20), 0, 0.5f);
  }

  // Standing has to undo what sitting and sleeping left behind: the offset, the mirroring, the
  // drawing and the lock on movement.
  right->Animate(LegState::Standing);
  EXPECT_NEAR(Distance(At(right->transform()), standing), 0, 1e-4f);
  EXPECT_EQ(ScaleX(right->transform()), 1);
  EXPECT_EQ(FrameOf(right->transform()), 0);
  EXPECT_TRUE(right->GetFollowLimb()->IsAllowedToMove());
}

TEST_F(LimbAnimatorTest, OnSkisTheLeadingFootPointsTheWayOfTravel) {
  // Offsets are added to where the leg stands. Going right, an adult's right foot leads by 0.25
  // and is mirrored, while the left is raised by 0.2; going left, the legs swap roles and x
  // changes sign. A baby has the same pattern with smaller offsets.
  const struct {
    AgeSetting age;
    HorizontalDirection direction;
    Vec2 rightOffset, leftOffset;
    float rightScale, leftScale;
  } kCases[] = {
      {AgeSetting::Adult, HorizontalDirection::Right, {0.25f, -0.025f}, {0, 0.2f}, -1, 1},
      {AgeSetting::Adult, HorizontalDirection::Left, {0, 0.2f}, {-0.25f, -0.025f}, 1, -1},
      {AgeSetting::Baby, HorizontalDirection::Right, {0.15f, -0.01f}, {0, 0.1f}, -1, 1},
      {AgeSetting::Baby, HorizontalDirection::Left, {0, 0.1f}, {-0.15f, -0.01f}, 1, -1},
  };
  for (const auto& [age, direction, rightOffset, leftOffset, rightScale, leftScale] : kCases) {
    Ref<Character> lina = MakeCharacter("Lina", {.age = age});
    Ref<LegAnimator> right = lina->RightLegAnimator, left = lina->LeftLegAnimator;
    const Vec2 rightStands = At(right->transform()), leftStands = At(left->transform());
    right->OnChangedDirection(direction);
    EXPECT_NEAR(Distance(At(right->transform()), rightStands), 0, 1e-4f);  // Only on skis.
    for (Ref<LegAnimator> leg : {right, left}) {
      // The state must come first, since a leg that is not skiing ignores the direction.
      leg->Animate(LegState::Skiing);
      leg->OnChangedDirection(direction);
    }
    EXPECT_NEAR(Distance(At(right->transform()), rightStands + rightOffset), 0, 1e-4f) << EnumName(age);
    EXPECT_NEAR(Distance(At(left->transform()), leftStands + leftOffset), 0, 1e-4f) << EnumName(age);
    EXPECT_EQ(ScaleX(right->transform()), rightScale);
    EXPECT_EQ(ScaleX(left->transform()), leftScale);
    DestroyNow(lina->node());
  }
}

TEST_F(LimbAnimatorTest, APoseSurfaceSeatsAdultsAndLiftsTheRightLegOfOthers) {
  const struct {
    AgeSetting age;
    LegState state;
    bool held;
  } kCases[] = {{AgeSetting::Adult, LegState::Sitting, false},
                {AgeSetting::Baby, LegState::Standing, true},
                {AgeSetting::Kid, LegState::Standing, true},
                {AgeSetting::Old, LegState::Standing, true}};
  // The podium is switched on only after its area, surface and pose component are in place, so
  // they start fully set up.
  Ref<Node> podium = Asleep("Podium");
  Ref<CollisionArea> top = podium->AddComponent<CollisionArea>();
  podium->AddComponent<VudizSurface>([&](VudizSurface& surface) {
    surface.DepthSorting.SortingType = DepthSort::SortType::Base;
    surface.DepthSorting.SortArea = top;
  });
  podium->AddComponent<PoseCharacter>();
  podium->SetActive(true);
  Frame::Step(1);
  for (const auto& [age, state, held] : kCases) {
    Ref<Character> model = MakeCharacter("Model", {.age = age});
    // Attaching the model to the podium is what poses it; no animator is called here.
    model->DepthSorting.AttachToParentDepthSorter(podium);
    Frame::StepSeconds(1);
    EXPECT_EQ(model->RightLegAnimator->LegState, state) << EnumName(age);
    if (held) EXPECT_NEAR(DeltaAngle(AngleOf(model->RightLegAnimator->transform()), -45), 0, 0.5f) << EnumName(age);
    DestroyNow(model->node());
  }
}
