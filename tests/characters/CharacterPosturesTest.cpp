/*
 * Checks the poses a character takes from what it lies on, sits on, stands on or holds. The tests
 * build a body and surfaces or items, trigger a reaction directly or by attaching one thing to
 * another, let frames pass where a movement needs time, and then read limb states, angles, events
 * and requested sounds. Arms and legs each keep a state of their own, so one cause often has to be
 * checked on both sides. Angles are compared by their difference round the circle, so that 359.8
 * counts as close to 0.
 */
#include "characters/ArmAnimator.h"
#include "characters/LegAnimator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/scenery/SceneObject.h"
#include "tests/characters/Bodies.h"

namespace {

using ArmState = ArmAnimator::ArmStateEnum;
using LegState = LegAnimator::LegStateEnum;
using SurfaceType = SurfaceCollider::SurfaceType;

class CharacterPosturesTest : public Bodies {
 protected:
  // The tag, and not the kind of item, is what makes arms or legs react, so a plain item with a
  // tag stands in for a box or skis.
  Ref<Item> Tagged(const std::string& name, Tag tag) {
    return MakeItem(name, {}, [tag](Item& item) {
      item.node()->AddComponent<Vimo::TagBehaviour>([&](Vimo::TagBehaviour& tags) {
        tags.Tags = {tag};
        tags.Owner = &item;
      });
    });
  }
  // The collider is a member of the surface, so the reference points into it and is of use while
  // the surface exists.
  static Ref<SurfaceCollider> SeatOf(Ref<VudizSurface> surface) { return &surface->SurfaceCollider; }
};

}  // namespace

TEST_F(CharacterPosturesTest, LyingDownTurnsTheCharacterAndSleepsTheArmAwayFromTheHead) {
  Ref<Character> lina = MakeCharacter();
  int sleeps = 0;
  lina->GoToSleep.Add([&] { ++sleeps; });
  Frame::StepSeconds(0.2f);
  // Lying to the left leaves the left arm by the head straight and sends the right one to sleep.
  // The last argument is false, so no snore follows.
  lina->BedReact(DirectionX::Left, true, true, true, false);
  // The turn takes time; the angle is read once the body has had a second to settle.
  Frame::StepSeconds(1);
  EXPECT_NEAR(DeltaAngle(lina->transform()->LocalEulerAngles().z, 90), 0, 0.5f);
  EXPECT_EQ(lina->RightArmAnimator->ArmState, ArmState::Sleeping);
  EXPECT_EQ(lina->LeftArmAnimator->ArmState, ArmState::Straight);
  EXPECT_EQ(lina->LeftLegAnimator->LegState, LegState::Sleeping);
  EXPECT_TRUE(lina->LeftHand->Sleeping);
  EXPECT_TRUE(lina->RightHand->Sleeping);
  EXPECT_FALSE(lina->BlinkBehaviour.Active);
  EXPECT_EQ(sleeps, 1);
  EXPECT_EQ(sounds->Heard(), "liedown");  // No snoring without sound and particles.

  int wakings = 0;
  lina->WakeUp.Add([&] { ++wakings; });
  // Waking has to undo each change made by lying down: the turn, the arms, the legs, the hands and
  // the blinking.
  lina->WakeUpRemotely();
  Frame::StepSeconds(1);
  EXPECT_NEAR(DeltaAngle(lina->transform()->LocalEulerAngles().z, 0), 0, 0.5f);
  EXPECT_FALSE(lina->RightHand->Sleeping);
  EXPECT_EQ(lina->RightArmAnimator->ArmState, ArmState::Straight);
  EXPECT_EQ(lina->LeftLegAnimator->LegState, LegState::Standing);
  EXPECT_TRUE(lina->BlinkBehaviour.Active);
  EXPECT_EQ(wakings, 1);
}

TEST_F(CharacterPosturesTest, SnoresOnlyWithAFaceAndSoundAndShowsTheBubbleOnAboutOneSleepInTen) {
  const struct {
    bool face, sound, adult;
    const char* heard;
  } kCases[] = {{true, true, true, "liedown snore"},
                {true, true, false, "liedown babysnore"},
                {false, true, true, "liedown"},
                {true, false, true, "liedown"}};
  // Each row gets a new character and clears the earlier requests, so that what is heard belongs
  // to that row alone.
  for (const auto& [face, sound, adult, heard] : kCases) {
    Ref<Character> lina = MakeCharacter();
    lina->UseAdultSleepSound = adult;
    Frame::StepSeconds(0.2f);
    sounds->requests.Clear();
    // Snoring needs both the face and the sound; the adult flag then picks which snore is played.
    lina->BedReact(DirectionX::Right, face, false, false, sound);
    EXPECT_EQ(sounds->Heard(), heard);
    // This also holds for babysnore, so both kinds are checked for looping and range, and the
    // silent rows are skipped.
    if (std::string(heard).ends_with("snore")) {
      EXPECT_TRUE(sounds->requests.Last()->Loop);
      EXPECT_FALSE(sounds->requests.Last()->Force2D);
      EXPECT_EQ(sounds->requests.Last()->MaxDistance, 30);
    }
    DestroyNow(lina->node());
  }

  Ref<Character> sleeper = MakeCharacter("Sleeper");
  Ref<Node> bubble = Node::Create("Bubble", sleeper->transform());
  Ref<SpriteRenderer> sprite = bubble->AddComponent<SpriteRenderer>();
  sleeper->SleepBubble = bubble;
  int shown = 0;
  // At one in ten, 400 nights give about 40 bubbles with a spread of about 6. The bounds of 20 and
  // 60 lie more than three spreads away, so chance should hardly ever fail the test.
  for (int night = 0; night < 400; ++night) {
    sleeper->BedReact(DirectionX::Left, true, false, false, true);
    shown += sprite->IsEnabled();
    // Hides the bubble again, so that each night is counted for itself.
    sleeper->ResetStates();
    EXPECT_FALSE(sprite->IsEnabled());
  }
  EXPECT_GT(shown, 20);
  EXPECT_LT(shown, 60);
}

TEST_F(CharacterPosturesTest, AFreeChairIsOneThatNobodyCarriesOrSinksOrHidesBehindScenery) {
  Ref<Character> lina = MakeCharacter();
  Ref<VudizSurface> chair = MakeSurface("Chair", SurfaceType::Chair, {-1, -0.5f, 5});
  EXPECT_TRUE(lina->OverlapsWithVacantSitSurface(SeatOf(chair)));
  // Ten units to the side the chair is still free but out of reach; the character then returns, so
  // the wall is the one thing that differs in the last check.
  lina->transform()->SetLocalPosition({10, 0, 0});
  EXPECT_FALSE(lina->OverlapsWithVacantSitSurface(SeatOf(chair)));
  lina->transform()->SetLocalPosition({});

  // Kept asleep until sorting and blocking both know the wall's area. The wall stands at depth 1,
  // in front of the chair at 5, and covers the chair's place.
  Ref<Node> wall = Asleep("Wall");
  wall->SetPosition({0, 0, 1});
  Ref<CollisionArea> wallArea =
      wall->AddComponent<CollisionArea>([](CollisionArea& area) { area.BoxTestRect = {{-3, -3}, {6, 6}}; });
  wall->AddComponent<SceneObject>([&](SceneObject& scenery) {
    scenery.DepthSorting.SortingType = DepthSort::SortType::Base;
    scenery.DepthSorting.SortArea = wallArea;
    scenery.Blocker.BlockerArea = wallArea;
  });
  wall->SetActive(true);
  Frame::Step(1);
  EXPECT_FALSE(lina->OverlapsWithVacantSitSurface(SeatOf(chair)));
}

TEST_F(CharacterPosturesTest, OnASlopingBenchItSitsAtTheSlopesHeight) {
  Ref<Character> lina = MakeCharacter();
  Ref<VudizSurface> bench = MakeSurface("Bench", SurfaceType::Sofa, {-2, 0, 0}, {4, 1});
  bench->transform()->SetEulerAngles({0, 0, 10});
  const Vec2 seat = lina->GetSitPos(SeatOf(bench)->GetCollider2D(), {0.5f, 3}, SurfaceType::Sofa);
  // The top edge rises by tan(10°) for each unit to the right; the sit area's top is 1 above the origin.
  const Vec3 topLeft = bench->transform()->TransformPoint({0, 1, 0});
  // The height is worked out from the seat's own x. One unit to the right of the reference point
  // the edge is tan(10°), about 0.18, higher, and the 1 comes off because the seat position is
  // that of the body's origin.
  const float expected = topLeft.y + (seat.x - topLeft.x) * std::tan(glm::radians(10.f)) - 1;
  EXPECT_NEAR(seat.y, expected, 1e-3f);
  EXPECT_NEAR(lina->transform()->LocalEulerAngles().z, 0, 1e-4f);  // Measured without turning it.
}

TEST_F(CharacterPosturesTest, HandsUpRaisesEmptyArmsAndKeepsHoldingOnesHolding) {
  Ref<Character> lina = MakeCharacter();
  // The state alone marks the arm as busy, with no item needed; HandsUp passes such an arm over
  // and raises the other.
  lina->RightArmAnimator->Animate(ArmState::Holding);
  lina->HandsUp();
  EXPECT_FALSE(lina->RightArmAnimator->GetFollowLimb()->GetHandsUp());
  EXPECT_EQ(lina->RightArmAnimator->ArmState, ArmState::Holding);
  EXPECT_TRUE(lina->LeftArmAnimator->GetFollowLimb()->GetHandsUp());

  lina->HandsDown();
  EXPECT_FALSE(lina->LeftArmAnimator->GetFollowLimb()->GetHandsUp());
}

TEST_F(CharacterPosturesTest, APooledBodyRaisesItsHandsAgainOnceItIsNoLongerAFantasyCharacter) {
  Ref<Character> body = MakeCharacter("Body");
  body->MySaveState.SideWalkCategory = SidewalkCategoryID::FantasyCharacters;
  body->HandsUp();
  // A fantasy character answers HandsUp by bending its arms as if holding something, instead of
  // swinging them up.
  EXPECT_EQ(body->LeftArmAnimator->ArmState, ArmState::Holding);
  EXPECT_EQ(body->RightArmAnimator->ArmState, ArmState::Holding);
  body->HandsDown();

  body->MySaveState.SideWalkCategory = SidewalkCategoryID::Adults;
  // A pooled body keeps its limbs' earlier setup, so they must be reset after the category changes
  // and before the hands go up again.
  body->ResetArmAndLegAnimations();
  body->HandsUp();
  Frame::StepSeconds(2);
  EXPECT_NEAR(DeltaAngle(body->LeftArmAnimator->transform()->LocalEulerAngles().z, 245), 0, 0.5f);
}

TEST_F(CharacterPosturesTest, ATwoHandedThingBendsBothArmsAndStraightensThemWhenItGoes) {
  Ref<Character> lina = MakeCharacter();
  Ref<Item> box = Tagged("Box", Tag::OccupyBothHands);
  // The box goes to the right hand alone, yet the left arm bends too and no hand counts as vacant,
  // although the left one holds nothing.
  GiveTo(lina->RightHand, box);
  EXPECT_EQ(lina->LeftArmAnimator->ArmState, ArmState::Holding);
  EXPECT_EQ(lina->RightArmAnimator->ArmState, ArmState::Holding);
  EXPECT_FALSE(lina->HasVacantHand());
  TakeFrom(box);
  EXPECT_EQ(lina->LeftArmAnimator->ArmState, ArmState::Straight);
  EXPECT_EQ(lina->RightArmAnimator->ArmState, ArmState::Straight);
  EXPECT_FALSE(box->IsInHand);
}

TEST_F(CharacterPosturesTest, ASeatThatRaisesTheArmKeepsItUpButTheItemIsNoLongerInHand) {
  Ref<VudizSurface> ride = MakeSurface("Ride", SurfaceType::Chair, {-1, -0.5f, 1});
  ride->ArmToRaise = DirectionX::Both;
  // The character is made under the ride, so the seat's rule about raised arms applies before the
  // flag arrives.
  Ref<Character> lina = MakeCharacter("Lina", {.parent = ride->transform()});
  Ref<Item> flag = MakeItem("Flag");
  GiveTo(lina->LeftHand, flag);
  EXPECT_TRUE(flag->IsInHand);
  TakeFrom(flag);
  // The arm's state cannot tell whether something is held here, so the item's own flag has to be
  // cleared apart from it.
  EXPECT_EQ(lina->LeftArmAnimator->ArmState, ArmState::Holding);
  EXPECT_FALSE(flag->IsInHand);
}

TEST_F(CharacterPosturesTest, TheLegsFollowWhatTheCharacterIsOn) {
  const struct {
    SurfaceType type;
    LegState state;
  } kCases[] = {{SurfaceType::Chair, LegState::Sitting},
                {SurfaceType::Sofa, LegState::Sitting},
                {SurfaceType::Bed, LegState::Sleeping},
                {SurfaceType::Normal, LegState::Standing}};
  for (const auto& [type, state] : kCases) {
    Ref<VudizSurface> surface = MakeSurface("Surface", type, {});
    Ref<Character> lina = MakeCharacter("Lina", {.parent = surface->transform()});
    // The pose comes from the type of the surface the character is under: chair and sofa share
    // sitting, a bed gives sleeping and a normal surface standing.
    lina->SetLegAnimation();
    EXPECT_EQ(lina->RightLegAnimator->LegState, state) << EnumName(type);
    // Destroying the surface takes the character with it, since it is a child of that node.
    DestroyNow(surface->node());
  }
}

TEST_F(CharacterPosturesTest, OnSkisTheLegsFollowTheWayTheSkisAreDragged) {
  Ref<Item> skis = Tagged("Skis", Tag::FlipRightLeg);
  skis->Drag.MirrorInDragDirection = Draggable::MirrorDirection::OnMoveLeft;
  // Built asleep, so that the surface knows its sort area by the time it wakes.
  Ref<Node> binding = Asleep("Binding", skis->transform());
  Ref<CollisionArea> area = binding->AddComponent<CollisionArea>();
  binding->AddComponent<VudizSurface>([&](VudizSurface& surface) { surface.DepthSorting.SortArea = area; });
  binding->SetActive(true);
  Ref<Character> lina = MakeCharacter();
  // Attaching through the depth sorter puts the character on the skis; the step after it lets the
  // legs respond.
  lina->DepthSorting.AttachToParentDepthSorter(binding);
  Frame::Step(1);
  EXPECT_EQ(lina->RightLegAnimator->LegState, LegState::Skiing);
  EXPECT_EQ(lina->RightLegAnimator->transform()->LocalScale().x, -1);  // The right foot leads.

  // Dragging to the left swaps the leading foot: the mirrored scale of -1 moves from the right leg
  // to the left.
  skis->Drag.OnChangedHorizontalDirection.Raise(HorizontalDirection::Left);
  EXPECT_EQ(lina->LeftLegAnimator->transform()->LocalScale().x, -1);
  EXPECT_EQ(lina->RightLegAnimator->transform()->LocalScale().x, 1);

  TakeFrom(lina);
  // A character still on the skis would swap back here. The left leg staying at -1 shows that
  // leaving the skis ended the link.
  skis->Drag.OnChangedHorizontalDirection.Raise(HorizontalDirection::Right);
  EXPECT_EQ(lina->LeftLegAnimator->transform()->LocalScale().x, -1);  // Off the skis, nothing follows them.
}

TEST_F(CharacterPosturesTest, InBedTheHeadLiesAtTheEndItIsMeantFor) {
  // The bed runs from x = -2 to x = 2, just twice the body's length.
  Ref<VudizSurface> bed = MakeSurface("Bed", SurfaceType::Bed, {-2, -1, 0}, {4, 1});
  Ref<Character> lina = MakeCharacter();
  for (DirectionX head : {DirectionX::Left, DirectionX::Right}) {
    const Vec2 at = lina->GetBedPos(SeatOf(bed)->GetCollider2D(), {}, head);
    // Lying, the body of 2 reaches from the origin towards its head, which is at that end of the bed.
    const float side = head == DirectionX::Left ? -1.f : 1.f;
    // Heading left, an origin near 0 puts the head at 0 - 2 = -2, and heading right at 0 + 2 = 2.
    // Both directions thus need an x within 0.2 of the middle.
    EXPECT_NEAR(at.x + 2 * side, 2 * side, 0.2f) << EnumName(head);
    EXPECT_NEAR(lina->transform()->LocalEulerAngles().z, 0, 1e-4f);
  }
}
