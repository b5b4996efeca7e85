/*
 * Checks what happens when a hand takes, holds and loses an item or a baby. Tests attach things to
 * a hand through GiveTo, or through the depth sorter directly, then step time while the held thing
 * turns and slides into its pose. They compare both sides of the link, the hand's CurrentObject
 * and the item's HeldBy, along with arm state, sound, mirroring and sorting. Several tests run a
 * table of cases, where the columns state the settings first and the expected result last.
 */
#include "characters/ArmAnimator.h"
#include "objects/Container.h"
#include "tests/characters/Bodies.h"

namespace {

class HandTest : public Bodies {
 protected:
  /// Counts the hand's reports.
  struct Reports {
    void Received(Ref<PlaysetObject> object, Ref<Hand>) { received.Add(object); }
    void Removed(Ref<PlaysetObject> object, Ref<Hand>) { removed.Add(object); }
    List<Ref<PlaysetObject>> received, removed;
  };
};

// Rotation about z is the turn within the picture plane, the one that the held rotations set.
float VudizAngle(Ref<Node> node) { return node->EulerAngles().z; }

}  // namespace

TEST_F(HandTest, TakesAnItemTurnsItIntoItsHoldAndGivesItBack) {
  Ref<Character> lina = MakeCharacter();
  Ref<Item> cup = MakeItem("Cup", {3, 0}, [](Item& item) {
    item.Attachable.HeldRotationRightHand = 30;
    item.Attachable.HeldRotationLeftHand = -30;
  });
  // The cup has to exist for a while before it is given, because a grab right after spawning makes
  // no sound.
  Frame::StepSeconds(0.2f);
  Reports reports;
  lina->RightHand->OnRecieveObject.Add([&](Ref<PlaysetObject> o, Ref<Hand> h) { reports.Received(o, h); });
  lina->RightHand->OnRemoveObject.Add([&](Ref<PlaysetObject> o, Ref<Hand> h) { reports.Removed(o, h); });

  GiveTo(lina->RightHand, cup);
  // Gives the cup time to finish turning and sliding; its pose is checked only after that.
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(lina->RightHand->CurrentObject, cup);
  EXPECT_EQ(cup->HeldBy, lina->RightHand);
  EXPECT_TRUE(cup->IsInHand);
  EXPECT_EQ(reports.received.Count(), 1);
  EXPECT_EQ(sounds->Heard(), "grab");
  // The right hand's 30 must win over the left's -30. DeltaAngle compares round the circle, so
  // 359.8 counts as 0.2 away from 0.
  EXPECT_NEAR(DeltaAngle(VudizAngle(cup->transform()), 30), 0, 0.5f);
  // Without a holding pivot, the item's own origin comes to rest on the hand.
  EXPECT_NEAR(Length(XY(cup->transform()->LocalPosition())), 0, 0.01f);
  EXPECT_EQ(lina->RightArmAnimator->ArmState, ArmAnimator::ArmStateEnum::Holding);
  EXPECT_FALSE(lina->RightHand->IsVacant());

  TakeFrom(cup);
  EXPECT_FALSE(lina->RightHand->HoldingSomething());
  EXPECT_FALSE(cup->HeldBy);
  EXPECT_FALSE(cup->IsInHand);
  EXPECT_EQ(reports.removed.Count(), 1);
  EXPECT_EQ(lina->RightArmAnimator->ArmState, ArmAnimator::ArmStateEnum::Straight);
}

TEST_F(HandTest, SomethingSpawnedStraightIntoTheHandIsNotGrabbedAudibly) {
  Ref<Character> lina = MakeCharacter();
  Ref<Item> cup = MakeItem();
  // No frame passes between making the cup and giving it, unlike in the test above.
  GiveTo(lina->LeftHand, cup);
  EXPECT_EQ(lina->LeftHand->CurrentObject, cup);
  EXPECT_EQ(sounds->Heard(), "");
}

TEST_F(HandTest, MirrorsAnItemForTheSideOfTheHand) {
  using Mirror = PlaysetObject::MirrorInHand;
  using Side = Hand::Orientation;
  const struct {
    Side side;
    Mirror setting;
    bool before, after;
  } kCases[] = {
      {Side::Left, Mirror::Left, false, true},  {Side::Right, Mirror::Right, false, true},
      {Side::Left, Mirror::None, true, true},   {Side::Right, Mirror::None, false, false},
      {Side::Left, Mirror::Right, true, false}, {Side::Right, Mirror::Left, true, false},
  };
  Ref<Item> cup = MakeItem("Cup", {}, [](Item& item) { item.ScaleComponent.Enabled = true; });
  for (const auto& [side, setting, before, after] : kCases) {
    cup->MirrorWhenHeldInHand = setting;
    // One cup serves all the cases, so its mirroring is set afresh before each.
    cup->ScaleComponent.Mirror(before);
    Hand::SetMirroringForHeldObject(cup, side);
    EXPECT_EQ(cup->ScaleComponent.Mirrored, after) << static_cast<int>(side) << " " << static_cast<int>(setting);
  }
}

TEST_F(HandTest, AnItemBeingLoadedKeepsItsSavedPoseButIsStillHeld) {
  Ref<Character> lina = MakeCharacter();
  Ref<Node> lamp = Node::Create("Glow");
  Ref<Item> torch = MakeItem("Torch", {}, [&](Item& item) {
    item.ScaleComponent.Enabled = true;
    item.MirrorWhenHeldInHand = PlaysetObject::MirrorInHand::Right;
    item.Attachable.HeldRotationRightHand = 45;
    item.Attachable.ToggleObject = lamp;
  });
  lamp->SetActive(false);
  // Set before attaching, so that the hand meets an item that is still loading. Otherwise it would
  // mirror the torch, turn it to 45 and draw it to its own origin.
  torch->LoadedThis = ComponentContainer::LoadType::LOADING;
  torch->DepthSorting.AttachToParentDepthSorter(lina->RightHand->transform());
  // Stands for the saved position, which must survive the half second in which a freshly taken
  // item would slide to the hand.
  torch->transform()->SetLocalPosition({0.3f, 0.2f, 0});
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(lina->RightHand->CurrentObject, torch);
  EXPECT_FALSE(torch->ScaleComponent.Mirrored);
  EXPECT_NEAR(torch->transform()->LocalPosition().x, 0.3f, 1e-4f);
  // The toggled object follows the holding even during a load: off before, on in the hand, off
  // again once taken away.
  EXPECT_TRUE(lamp->IsActiveSelf());

  TakeFrom(torch);
  EXPECT_FALSE(lamp->IsActiveSelf());
}

TEST_F(HandTest, ABabysHandUsesBabyPosesOnlyWhereTheItemAsksForThem) {
  const struct {
    AgeSetting age;
    bool babyRotation, babyPivot;
    float angle;
    const char* pivot;
  } kCases[] = {
      {AgeSetting::Adult, true, true, 10, "Grip"},    {AgeSetting::Baby, false, false, 10, "Grip"},
      {AgeSetting::Baby, true, false, 20, "Grip"},    {AgeSetting::Baby, false, true, 10, "BabyGrip"},
      {AgeSetting::Baby, true, true, 20, "BabyGrip"},
  };
  for (const auto& [age, babyRotation, babyPivot, angle, pivot] : kCases) {
    Ref<Character> holder = MakeCharacter("Holder", {.age = age});
    Ref<Item> rattle = MakeItem("Rattle", {}, [&](Item& item) {
      item.Attachable.HeldRotationRightHand = 10;
      item.Attachable.BabyHeldRotationRightHand = 20;
      item.Attachable.UseBabyRotation = babyRotation;
      item.Attachable.UseBabyTransform = babyPivot;
      Ref<Node> grip = Node::Create("Grip", item.transform());
      grip->SetLocalPosition({0.4f, 0, 0});
      Ref<Node> babyGrip = Node::Create("BabyGrip", item.transform());
      babyGrip->SetLocalPosition({-0.4f, 0.2f, 0});
      item.Attachable.HoldingPivotTransform = grip;
      item.Attachable.BabyHoldingPivotTransform = babyGrip;
    });
    GiveTo(holder->RightHand, rattle);
    Frame::StepSeconds(0.5f);
    EXPECT_NEAR(DeltaAngle(VudizAngle(rattle->transform()), angle), 0, 0.5f) << EnumName(age);
    // The pivot has to land on the hand, not the item's origin. The two grips lie about 0.82
    // apart, so using the wrong one would miss the tolerance of 0.01 by far.
    const Vec3 gripAt = rattle->transform()->Find(pivot)->Position();
    EXPECT_NEAR(Distance(XY(gripAt), XY(holder->RightHand->transform()->Position())), 0, 0.01f) << pivot;
    DestroyNow(holder->node());
    DestroyNow(rattle->node());
  }
}

TEST_F(HandTest, TheLastOfTwoAttachmentsIsHeld) {
  Ref<Character> lina = MakeCharacter();
  Ref<Item> cup = MakeItem("Cup"), plate = MakeItem("Plate");
  GiveTo(lina->RightHand, cup);
  // The hand is not emptied first: the second attachment simply replaces CurrentObject, while the
  // cup still hangs there too.
  GiveTo(lina->RightHand, plate);
  EXPECT_EQ(lina->RightHand->CurrentObject, plate);

  // Taking the first away leaves the hand's record alone.
  TakeFrom(cup);
  EXPECT_EQ(lina->RightHand->CurrentObject, plate);
  EXPECT_FALSE(cup->HeldBy);
}

TEST_F(HandTest, AnyChildMakesAHandTaken) {
  Ref<Character> lina = MakeCharacter();
  // A bare node is no object to hold, so HoldingSomething stays false. IsVacant looks at children
  // of any kind, and GetVacantHand therefore passes over this hand.
  Node::Create("Crumb", lina->LeftHand->transform());
  EXPECT_FALSE(lina->LeftHand->HoldingSomething());
  EXPECT_FALSE(lina->LeftHand->IsVacant());
  EXPECT_EQ(lina->GetVacantHand(), lina->RightHand);
}

TEST_F(HandTest, SortsWhatItHoldsBehindOrInFront) {
  Ref<Character> lina = MakeCharacter();
  lina->LeftHand->SetForceItemToSortBack(true);
  EXPECT_EQ(lina->LeftHand->DepthSorting.SortKidsInto, DepthSort::SortOrder::Back);

  Ref<Item> cup = MakeItem();
  GiveTo(lina->LeftHand, cup);
  // The first call met an empty hand. This one must also reach the cup already held, whose own
  // SortInHierarchy has to change with the hand's SortKidsInto.
  lina->LeftHand->SetForceItemToSortBack(false);
  EXPECT_EQ(lina->LeftHand->DepthSorting.SortKidsInto, DepthSort::SortOrder::Front);
  EXPECT_EQ(cup->DepthSorting.SortInHierarchy, DepthSort::SortOrder::Front);
}

TEST_F(HandTest, AHandWithoutAreaOrOwnerSaysSoAndStaysInService) {
  // Capturing starts before the hand exists, so that nothing logged while it wakes is missed.
  LogCapture log;
  Ref<Hand> hand = Make<Hand>("Paw");
  Frame::Step(1);
  EXPECT_TRUE(log.Contains("Paw is missing it's hand area!"));
  EXPECT_TRUE(log.Contains("Paw is missing it's owner reference!"));
  EXPECT_TRUE(Hand::AllHands.Contains(hand));
  // Membership of AllHands follows the active state: the incomplete hand was listed, and switching
  // its node off takes it out.
  hand->node()->SetActive(false);
  EXPECT_FALSE(Hand::AllHands.Contains(hand));
}

TEST_F(HandTest, AStackStandsOnItsLowestThingAndKeepsItsMirroring) {
  const struct {
    Container::ContainerType type;
    bool childContainer, content, pivotFix;
    bool mirrored;      // Taken by a left hand, it asks to be mirrored there.
    const char* pivot;  // What ends at the hand's origin.
  } kCases[] = {
      {Container::ContainerType::Stackable, false, true, false, false, "Grip"},
      {Container::ContainerType::Stackable, false, false, false, true, "Grip"},
      {Container::ContainerType::Container, true, true, true, true, "Grip(Clone)"},
      {Container::ContainerType::Container, true, true, false, true, "Grip"},
      {Container::ContainerType::Container, true, false, true, true, "Grip"},
  };
  for (const auto& [type, childContainer, content, pivotFix, mirrored, pivot] : kCases) {
    Ref<Character> lina = MakeCharacter();
    Ref<Item> tray = MakeItem("Tray", {}, [&](Item& item) {
      item.ScaleComponent.Enabled = true;
      item.MirrorWhenHeldInHand = PlaysetObject::MirrorInHand::Left;
      Ref<Node> grip = Node::Create("Grip", item.transform());
      grip->SetLocalPosition({0.3f, 0.1f, 0});
      item.Attachable.HoldingPivotTransform = grip;
      // The container sits either on a child node or on the tray itself, which is one of the
      // things the cases vary.
      Ref<Node> holder = childContainer ? Node::Create("Top", item.transform()) : item.transform();
      holder->AddComponent<Container>([&](Container& container) {
        container.Type = type;
        container.HasContent = content;
        container.Owner = &item;
      });
      if (pivotFix) {
        item.node()->AddComponent<Vimo::TagBehaviour>([&](Vimo::TagBehaviour& tags) {
          tags.Tags = {Tag::StackPivotFix};
          tags.Owner = &item;
        });
      }
    });
    GiveTo(lina->LeftHand, tray);
    Frame::StepSeconds(0.5f);
    EXPECT_EQ(tray->ScaleComponent.Mirrored, mirrored) << pivot;
    // A mirrored item is held by the mirror image of its pivot.
    Ref<Node> grip = tray->transform()->Find(pivot);
    Vec3 local = grip->LocalPosition();
    // TransformPoint does not account for the mirroring, so x is flipped here: the grip at 0.3,
    // 0.1 is held at -0.3, 0.1.
    if (mirrored) local.x = -local.x;
    const Vec2 at = XY(grip->Parent()->TransformPoint(local));
    EXPECT_NEAR(Distance(at, XY(lina->LeftHand->transform()->Position())), 0, 0.01f) << pivot;
    DestroyNow(lina->node());
  }
}

TEST_F(HandTest, AGrownUpCarriesABabyByTheBabysOwnGrip) {
  Ref<Character> mother = MakeCharacter("Mother");
  Ref<Character> baby = MakeCharacter("Baby", {.age = AgeSetting::Baby, .at = {3, 0}, .build = [](Ref<Node> root) {
                                                 Ref<Node> grip = Node::Create("Grip", root);
                                                 grip->SetLocalPosition({0, 1.5f, 0});
                                                 // Fetches the Character from the root, so
                                                 // MakeCharacter must have added it before it calls
                                                 // build.
                                                 root->GetComponent<Character>()->Attachable.HoldingPivotTransform =
                                                     grip;
                                               }});
  // Starts tilted, so that ending at angle 0 proves that the hand turned the baby upright.
  baby->transform()->SetEulerAngles({0, 0, 20});
  GiveTo(mother->RightHand, baby);
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(mother->RightHand->CurrentObject, baby);
  EXPECT_TRUE(baby->IsInHand);
  EXPECT_NEAR(DeltaAngle(VudizAngle(baby->transform()), 0), 0, 0.5f);
  const Vec3 grip = baby->transform()->Find("Grip")->Position();
  // The grip lies 1.5 above the baby's root, so the baby hangs below the hand rather than having
  // its root there.
  EXPECT_NEAR(Distance(XY(grip), XY(mother->RightHand->transform()->Position())), 0, 0.01f);
  EXPECT_EQ(mother->RightArmAnimator->ArmState, ArmAnimator::ArmStateEnum::Holding);
  EXPECT_FALSE(baby->IsTopLevelCharacter());
}
