/*
 * Runs a haircut machine through its cycle: a tap sends the dome down onto a seated customer, the
 * chosen haircut is put on, and the dome rises again. The fixture wires dome, chair and machine
 * together while they sleep and then wakes them. SeatCustomer adds a character to the chair, Tap
 * raises the dome parser's pick and release events, and the tests step time to look at the dome's
 * height in between. The parser's TouchBusy shows whether a cycle is still under way.
 */
#include "characters/CEXLibrary.h"
#include "characters/CharacterFeatureAsset.h"
#include "characters/HairSpot.h"
#include "characters/HaircutMachine.h"
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "frame/ResourcePackageHairsalon.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"
#include "presentation/scenery/SceneObject.h"
#include "tests/characters/Bodies.h"
#include "tests/characters/ExpectedErrors.h"

namespace {

/// Lets the check of logged errors outlive the world.
struct HaircutMachineTestLog {
  // As the first base of the fixture, this is constructed before Bodies and destroyed after it, so
  // errors logged while the world is torn down are still checked.
  ExpectedErrors errors;
};

/// A salon chair with its dome resting above, a wheel of three haircuts, and a customer.
class HaircutMachineTest : private HaircutMachineTestLog, public Bodies {
 protected:
  HaircutMachineTest() {
    Make<BehaviourUpdater>("Updater");
    Ref<Node> eye = Node::Create("Main Camera");
    eye->SetPosition({0, 0, -1000});
    eye->AddComponent<Camera>([](Camera& camera) { camera.IsMain = true; });
    Make<ResourcePackageHairsalon>("Salon");
    Ref<CEXLibrary> library = Assets::Create<CEXLibrary>();
    for (auto* entries : {&library->BaseExpressions, &library->ExpressionsAdult}) {
      for (auto expression : {CharacterExpression::Neutral, CharacterExpression::Happy, CharacterExpression::Surprised})
        entries->Add({expression, Assets::Create<CEXConfig>()});
    }
    Assets::Register("CEXLibrary", library);

    Ref<Node> dome = Asleep("Dome");
    dome->SetPosition({0, -0.4f, 0});
    Ref<CollisionArea> opening = dome->AddComponent<CollisionArea>();
    domeParser = dome->AddComponent<TouchInputParser>();
    Ref<SceneObject> domeObject = dome->AddComponent<SceneObject>([&](SceneObject& made) {
      made.Drag.Enabled = true;
      made.Blocker.BlockerArea = opening;
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = opening;
    });

    Ref<Node> seat = Asleep("Chair");
    seat->SetPosition({0, -3, 0});
    Ref<CollisionArea> seatArea = seat->AddComponent<CollisionArea>();
    chair = seat->AddComponent<VudizSurface>([&](VudizSurface& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = seatArea;
    });

    Ref<MeshAnimationAsset> images = Assets::Create<MeshAnimationAsset>();
    // One picture per haircut, so that the wheel and HairAssets have the same length.
    images->frameReferences.Resize(3);
    for (int i = 0; i < 3; ++i) haircuts.Add(Assets::Create<CharacterFeatureHairAsset>());
    Ref<Node> body = Asleep("Machine");
    machine = body->AddComponent<HaircutMachine>([&](HaircutMachine& made) {
      made.HairDome = domeObject;
      made.DomeTouchParser = domeParser;
      made.Chair = chair;
      // More than the 2 units that the dome has to travel to the customer's hair, so the limit
      // does not cut the trip short.
      made.DomeMaxExtension = 5;
      made.ChangeTime = 1;
      made.HairAssets = haircuts;
      made.SelectionWheel.AllImages = images;
      made.SelectionWheel.ButtonUp = Make<TouchInputParser>("Up");
      made.SelectionWheel.ButtonDown = Make<TouchInputParser>("Down");
    });
    // The machine refers to the dome and the chair, so it is woken last, when both are already
    // active.
    for (Ref<Node> node : {dome, seat, body}) node->SetActive(true);
    Frame::Step(1);
  }

  /// Seated, with its hair 2 below the dome's rest.
  Ref<Character> SeatCustomer() {
    // The room sleeps until the customer, its hair and the connected parts are complete, and then
    // wakes them all at once.
    Ref<Node> room = Asleep("Room");
    Ref<Character> customer = MakeCharacter("Lina", {.at = {0, -3}, .parent = room, .arms = false, .legs = false});
    customer->ScaleComponent.ScaleTransform = Node::Create("Scale", customer->node());
    Ref<Node> hair = Drawn("HairFront", customer->node());
    // The customer sits at -3, so its hair lies at -2.4, and the dome rests at -0.4.
    hair->SetLocalPosition({0, 0.6f, 0});
    Ref<CollisionArea> hairea = hair->AddComponent<CollisionArea>();
    hair->AddComponent<HairSpot>([&](HairSpot& spot) {
      spot.Hairea = hairea;
      for (const char* part : {"HairBack", "HairFacialFront", "HairFacialBack"})
        spot.ConnectedHair.Add(Drawn(part, customer->node()));
    });
    room->SetActive(true);
    Frame::Step(1);
    // Attaching to the chair's depth sorter is what seats the customer. It happens after the room
    // has woken and run a frame, and two more frames let the seating take effect.
    customer->DepthSorting.AttachToParentDepthSorter(chair->transform());
    Frame::Step(2);
    return customer;
  }

  static Ref<Node> Drawn(const std::string& name, Ref<Node> parent) {
    Ref<Node> node = Node::Create(name, parent);
    node->AddComponent<SVGMeshComponent>();
    node->AddComponent<SvgMeshInterface>();
    node->AddComponent<MeshAnimator>();
    return node;
  }

  void Tap() {
    // Pick and release are raised on the parser directly, so no touch has to be aimed at the dome.
    // The frames between them let the machine see the press before it ends.
    domeParser->OnPick.Raise({}, true);
    Frame::Step(3);
    domeParser->OnRelease.Raise({}, true);
  }
  float DomeY() const { return machine->HairDome->transform()->Position().y; }

  Ref<TouchInputParser> domeParser;
  Ref<VudizSurface> chair;
  Ref<HaircutMachine> machine;
  List<Ref<CharacterFeatureHairAsset>> haircuts;
};

TEST_F(HaircutMachineTest, ATapLowersTheDomeGivesTheMiddleHaircutAndRaisesItAgain) {
  Ref<Character> customer = SeatCustomer();
  machine->SelectionWheel.Scroll(1);
  Tap();
  Frame::StepSeconds(0.75f);  // Down, and within the second that it stays there.
  // The dome starts at -0.4 and the hair is at -2.4, so being below -2 means that it has covered
  // more than 1.6 of the 2 units.
  EXPECT_LT(DomeY(), -2);
  EXPECT_TRUE(domeParser->TouchBusy);
  EXPECT_EQ(customer->FrontHairSpot->hairAsset, haircuts[1]);

  // Long enough for the rest of the second below and the whole way up.
  Frame::StepSeconds(3);
  EXPECT_NEAR(DomeY(), -0.4f, 0.1f);
  EXPECT_FALSE(domeParser->TouchBusy);
}

TEST_F(HaircutMachineTest, WithNobodySeatedTheDomeOnlyGoesBackUp) {
  Tap();
  Frame::StepSeconds(2);
  // With no hair to reach, the dome must still end at its rest and free its parser, or the next
  // tap would find it busy.
  EXPECT_NEAR(DomeY(), -0.4f, 0.1f);
  EXPECT_FALSE(domeParser->TouchBusy);
}

}  // namespace
