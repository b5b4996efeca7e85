/*
 * Exercises what moves, scales and ticks objects: a curve that guides landings, arcs and bounces,
 * cupboard contents that slide and shrink, tilted areas, and items that stop ticking while nothing
 * changes. The tests set up an object, start a routine or call a method, step frames, and then
 * read position, scale or flags. The Item tests at the end also create a BehaviourUpdater, which
 * ticks the items; without it they would neither squash nor come to rest.
 */
#include <functional>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "frame/LoadingManager.h"
#include "objects/ContentMover.h"
#include "objects/Item.h"
#include "objects/MovementCurve.h"
#include "objects/PlaysetObject.h"
#include "objects/TiltItemArea.h"
#include "placement/CollisionArea.h"
#include "tappables/EffectObject.h"
#include "tests/support/Support.h"

namespace {

/// A flat slide four wide and two high around the origin.
Ref<MovementCurve> Slide() {
  const auto node = Node::Create("Slide");
  const auto box = node->AddComponent<CollisionArea>();
  // The rect is a corner and a size, so the box spans -2 to 2 in x and -1 to 1 in y.
  box->BoxTestRect = {{-2, -1}, {4, 2}};
  const auto slide = node->AddComponent<MovementCurve>([&](MovementCurve& made) {
    made.Constraints = box;
    made.Curve = AnimationCurve::Constant(0.5f);
  });
  Frame::Step(1);
  return slide;
}

TEST(MovementCurve, BesideOrBelowItsBoxItLeavesTheLandingToGoStraightToItsGoal) {
  const auto slide = Slide();
  // Right, left, below, and below to the right: x = 3 lies past the edge at 2, and y = -2 lies
  // under the bottom at -1. An empty result tells the caller that the curve has no say there.
  for (const Vec2& outside : {Vec2{3, 0}, Vec2{-3, 0}, Vec2{0, -2}, Vec2{3, -2}}) {
    EXPECT_FALSE(slide->GetNextPosition(outside, -5).has_value()) << outside.x << "," << outside.y;
  }
  // The drop from 3 to 2.9 is what a speed of -6 covers in a sixtieth of a second.
  const std::optional<Vec2> above = slide->GetNextPosition({0, 3}, -6);
  ASSERT_TRUE(above.has_value());
  EXPECT_NEAR(above->x, 0, 1e-5f);
  EXPECT_NEAR(above->y, 2.9f, 1e-4f) << "above the box it falls straight down";
}

/// A thing one unit tall that can fly about.
Ref<PlaysetObject> Thing() {
  // With scaling off, the thing is set up without the ScaleTransform that the items below are
  // given.
  return Node::Create("Thing")->AddComponent<PlaysetObject>(
      [](PlaysetObject& made) { made.ScaleComponent.Enabled = false; });
}

TEST(PlaysetObject, ALongArcDuringAFadeArrivesInOneStep) {
  const auto thing = Thing();
  Frame::Step(1);
  LoadingManager::ScreenIsFading = true;
  // Long enough that its fly time is more than the longest an arc may take.
  thing->StartCountedRoutine(thing->ArcToGoal({}, {0, 0, 0}, {40, 0, 0}, 1, 1, /*bounce=*/false,
                                              /*playSound=*/false, 1));
  // Two frames are far too few for an ordinary arc across 40 units, so being there already shows
  // that the fade cut the flight short.
  Frame::Step(2);
  // The flag is static and outlives the test, so it is put back before the checks.
  LoadingManager::ScreenIsFading = false;
  EXPECT_NEAR(thing->transform()->LocalPosition().x, 40, 0.5f);
  EXPECT_FALSE(thing->IsFalling);
}

/// A cupboard whose contents slide four to the left and shrink to half as it shuts.
struct Cupboard {
  // Members are initialised in the order they are declared, and the doors and the contents both
  // need this node, so it has to stay first.
  Ref<Node> node = Node::Create("Cupboard");
  Ref<EffectObject> doors = node->AddComponent<EffectObject>([](EffectObject& made) {
    made.Tappable.Enabled = true;
    made.DepthSorting.SortingType = DepthSort::SortType::Base;
    made.DepthSorting.SortArea = made.node()->AddComponent<CollisionArea>();
  });
  Ref<Node> contents = Node::Create("Contents", node);
  Ref<ContentMover> mover;

  explicit Cupboard(bool curved, AnimationCurve curve = AnimationCurve::Linear({{0, 0}, {1, 1}})) {
    // The doors are opened and the contents placed before the mover is added, so it starts from
    // the open pose. That makes x = 1 the open place and 1 - 4 = -3 the closed one.
    doors->Tappable.TurnOn(/*silently=*/true);
    contents->SetLocalPosition({1, 2, 0});
    mover = node->AddComponent<ContentMover>([&](ContentMover& made) {
      made.Contents = contents;
      made.closeOffsetX = -4;
      made.closeScale = 0.5f;
      // One assignment sets both directions: two seconds each way for a curved move, one second
      // for a plain one.
      made.closeTime = made.openTime = curved ? 2 : 1;
      made.useAnimCurve = curved;
      made.animCurve = std::move(curve);
    });
    Frame::Step(2);
  }

  float X() const { return contents->LocalPosition().x; }
  float Scale() const { return contents->LocalScale().x; }
};

TEST(ContentMover, AShutCupboardSwitchedOffAndOnKeepsItsClosedPose) {
  Cupboard cupboard(false);
  cupboard.doors->Tappable.TurnOff(/*silently=*/true);
  Frame::StepSeconds(1.1f);
  ASSERT_NEAR(cupboard.X(), -3, 1e-4f);
  // Repeated because an error here would add up. If the closed pose were taken for the open one at
  // each switch, x would drift from -3 to -7, -11 and -15, and the scale would halve each time.
  for (int i = 0; i < 3; ++i) {
    cupboard.node->SetActive(false);
    cupboard.node->SetActive(true);
  }
  EXPECT_NEAR(cupboard.X(), -3, 1e-4f);
  EXPECT_NEAR(cupboard.Scale(), 0.5f, 1e-4f);

  cupboard.doors->Tappable.TurnOn(/*silently=*/true);
  Frame::StepSeconds(1.1f);
  EXPECT_NEAR(cupboard.X(), 1, 1e-4f) << "it opens to where it was authored";
  EXPECT_NEAR(cupboard.Scale(), 1, 1e-4f);
}

TEST(ContentMover, ACurvedMoveTurnedBackHalfWayTakesTheRestOfItsTimeAndEndsInPlace) {
  Cupboard cupboard(true);  // Two seconds each way.
  cupboard.doors->Tappable.TurnOff(/*silently=*/true);
  Frame::StepSeconds(1);
  // Half of the two seconds takes the scale half of the way from 1 to 0.5, which is 0.75.
  ASSERT_NEAR(cupboard.Scale(), 0.75f, 0.02f);

  cupboard.doors->Tappable.TurnOn(/*silently=*/true);
  Frame::StepSeconds(0.5f);
  // The way back from 0.75 to 1 takes the one second already spent, so half a second covers half
  // of it: 0.875. Spread over the full two seconds it would only be at 0.8125, outside the
  // tolerance.
  EXPECT_NEAR(cupboard.Scale(), 0.875f, 0.02f) << "turned back half-way, it has a second to go";
  Frame::StepSeconds(0.6f);
  EXPECT_NEAR(cupboard.X(), 1, 1e-4f);
  EXPECT_NEAR(cupboard.Scale(), 1, 1e-4f);
}

TEST(ContentMover, ACurveThatEndsShortOfItsGoalStillLeavesTheContentsInPlace) {
  // The curve stops at 0.9 of the way. An opening that relied on it alone would end at -3 + 0.9 *
  // 4 = 0.6, so the mover has to set the exact goal when the time is up.
  Cupboard cupboard(true, AnimationCurve::Linear({{0, 0}, {1, 0.9f}}));
  cupboard.doors->Tappable.TurnOff(/*silently=*/true);
  Frame::StepSeconds(2.1f);
  cupboard.doors->Tappable.TurnOn(/*silently=*/true);
  Frame::StepSeconds(2.1f);
  EXPECT_NEAR(cupboard.X(), 1, 1e-4f);
  EXPECT_NEAR(cupboard.Scale(), 1, 1e-4f);
}

TEST(TiltItemArea, AThingThatLeavesItAtTheEndOfALandingIsDoneFalling) {
  const auto node = Node::Create("Spoon");
  const auto item = node->AddComponent<Item>([&](Item& made) {
    made.ScaleComponent.ScaleTransform = Node::Create("Scale", node);
    made.VudizCollisionDetector.GroundCollisionBox = node->AddComponent<CollisionArea>();
  });
  const auto area = Node::Create("Slope")->AddComponent<CollisionArea>();
  const auto tilt = area->node()->AddComponent<TiltItemArea>([&](TiltItemArea& made) {
    made.collisionArea = area;
    made.angle = 30;
  });
  Frame::Step();
  // Reports the item as inside by hand, so the two areas need not overlap.
  tilt->Report(item, true);
  bool bounced = false;
  item->PostBounce.Add([&](Ref<PlaysetObject>) { bounced = true; });
  // Set by hand, since the bounce is started on its own here and not at the end of a real fall.
  item->IsFalling = true;
  item->StartCountedRoutine(item->Bounce({}, 0.2f, 0.5f));
  Frame::Step();

  // Only one frame of the bounce has run, so leaving the area has to stop it midway. Whatever
  // stops it must also clear IsFalling, because the bounce no longer reaches its own end.
  tilt->Report(item, false);
  EXPECT_FALSE(item->IsFalling) << "its surfaces would refuse everything";
  // Time enough for a bounce that was still running to finish and raise PostBounce.
  Frame::StepSeconds(0.5f);
  EXPECT_FALSE(bounced) << "the bounce was stopped, and its callbacks with it";
}

}  // namespace

TEST(Item, ATapSquashesItWiderAndLowerAndLeavesItAtRestAsItWas) {
  const Ref<Node> eye = Node::Create("Camera");
  eye->SetPosition({0, 0, -1000});
  eye->AddComponent<Camera>()->IsMain = true;
  eye->AddComponent<BehaviourUpdater>();  // Which ticks the objects.
  // Both facings are tried because mirroring makes the x scale negative. Widths are therefore
  // compared by absolute value, and the sign is checked in every frame.
  for (const bool mirrored : {false, true}) {
    const auto node = Node::Create("Cup");
    const auto item = node->AddComponent<Item>([&](Item& made) {
      made.ScaleComponent.ScaleTransform = Node::Create("Scale", node);
      // A rest scale that differs in x and y, and is 1 in neither, shows up a squash that returns
      // to a fixed scale instead of the item's own.
      made.ScaleComponent.ScaleTransform->SetLocalScale({2, 3, 1});
      made.ScaleComponent.Mirrored = mirrored;
      made.Drag.Enabled = true;
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = made.node()->AddComponent<CollisionArea>();
    });
    Frame::StepSeconds(1);  // Settled at its rest scale.
    const Vec3 rest = item->ScaleComponent.ScaleTransform->LocalScale();
    ASSERT_NEAR(rest.x, mirrored ? -2 : 2, 1e-4f);

    // Pick and release with no frame between them make a tap, not a drag.
    item->OnPick(VTouch{}, true);
    item->OnRelease(VTouch{}, true);
    float widest = 0, lowest = rest.y;
    // The thirty frames have to cover the whole squash, since the scale read right after them must
    // be back at rest.
    for (int frame = 0; frame < 30; ++frame) {
      Frame::Step();
      const Vec3 scale = item->ScaleComponent.ScaleTransform->LocalScale();
      widest = std::max(widest, std::abs(scale.x));
      lowest = std::min(lowest, scale.y);
      EXPECT_EQ(scale.x < 0, mirrored) << "a squash keeps the way it faces";
    }
    EXPECT_GT(widest, 2.1f) << mirrored;
    EXPECT_LT(lowest, 2.9f) << mirrored;
    const Vec3 after = item->ScaleComponent.ScaleTransform->LocalScale();
    EXPECT_NEAR(after.x, rest.x, 1e-5f) << mirrored;
    EXPECT_NEAR(after.y, rest.y, 1e-5f) << mirrored;
  }
}

// One item goes through every case. Each change must wake it at once, before any frame is stepped;
// the next frame must show the effect of a tick, and a second later it must be resting again.
TEST(Item, AStillThingRestsAndTicksAgainWhenItsPlaceOrItsLookIsToChange) {
  const Ref<Node> eye = Node::Create("Camera");
  eye->SetPosition({0, 0, -1000});
  eye->AddComponent<Camera>()->IsMain = true;
  eye->AddComponent<BehaviourUpdater>();
  // The cup is a child of the shelf, so moving the shelf changes the cup's place in the world
  // while its local position stays the same.
  const auto shelf = Node::Create("Shelf"), cup = Node::Create("Cup", shelf);
  const auto item = cup->AddComponent<Item>([&](Item& made) {
    made.ScaleComponent.ScaleTransform = Node::Create("Scale", cup);
    made.Drag.Enabled = true;
    made.DepthSorting.SortingType = DepthSort::SortType::Base;
    made.DepthSorting.SortArea = made.node()->AddComponent<CollisionArea>();
  });
  const Ref<Node> look = item->ScaleComponent.ScaleTransform;
  Frame::StepSeconds(1);
  ASSERT_TRUE(item->IsResting());

  struct Case {
    const char* what;
    std::function<void()> act;
    std::function<void()> expectTicked;
  };
  // The order matters because the cases share the item. Growing leaves the scale at 2, where the
  // tap's check for a scale above 1 would hold without any squash, so growing stays last.
  const std::vector<Case> cases = {
      {"it moves", [&] { cup->SetLocalPosition(cup->LocalPosition() + Vec3{1, 0, 0}); },
       [&] { EXPECT_NEAR(item->MoveDirection.x, 1, 1e-5f); }},
      {"what holds it moves", [&] { shelf->SetLocalPosition(shelf->LocalPosition() + Vec3{0, -1, 0}); },
       [&] { EXPECT_NEAR(item->MoveDirection.y, -1, 1e-5f); }},
      {"it is sent off", [&] { item->SetMovement({0, 1}, 2); }, [&] { EXPECT_EQ(item->MoveDirection, Vec2(0)); }},
      {"a finger taps it",
       [&] {
         item->OnPick(VTouch{}, true);
         item->OnRelease(VTouch{}, true);
       },
       [&] { EXPECT_GT(look->LocalScale().x, 1) << "it squashes"; }},
      {"it is to grow", [&] { item->ScaleComponent.ScaleVector({1, 1, 1}, {2, 2, 1}, 0.5f); },
       [&] { EXPECT_GT(look->LocalScale().x, 1); }},
  };
  for (const Case& c : cases) {
    c.act();
    // Checked before the frame is stepped: an item that is still resting would miss the very tick
    // it needs.
    EXPECT_FALSE(item->IsResting()) << c.what;
    Frame::Step();
    c.expectTicked();
    Frame::StepSeconds(1);
    EXPECT_TRUE(item->IsResting()) << c.what << ": once still again, it rests again";
  }

  // Setting the place it has changes nothing, and wakes nothing.
  cup->SetLocalPosition(cup->LocalPosition());
  EXPECT_TRUE(item->IsResting());
}

// A part that content names but leaves switched off does nothing, and keeps a thing from resting no more than its
// absence would; one switched on keeps it ticking.
TEST(Item, AThingRestsWithAPartThatIsOffAndTicksWithItOn) {
  const Ref<Node> eye = Node::Create("Camera");
  eye->AddComponent<BehaviourUpdater>();
  struct Case {
    const char* what;
    std::function<void(Item&)> give;
    bool rests;
  };
  // Make alone gives the item a digger that is switched off. Only the second case enables it, and
  // that is what must keep the item ticking.
  const Case cases[] = {
      {"a digger that cannot dig", [](Item& made) { made.DiggerComponent.Make(); }, true},
      {"a digger", [](Item& made) { made.DiggerComponent.Make().Enabled = true; }, false},
  };
  for (const Case& c : cases) {
    const auto spade = Node::Create("Spade");
    const auto item = spade->AddComponent<Item>([&](Item& made) {
      made.ScaleComponent.ScaleTransform = Node::Create("Scale", spade);
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = made.node()->AddComponent<CollisionArea>();
      c.give(made);
    });
    Frame::StepSeconds(1);
    EXPECT_EQ(item->IsResting(), c.rests) << c.what;
    DestroyNow(spade);
  }
  DestroyNow(eye);
}

// Food off the heat and a wrapper that is still shut rest like any still thing. The heat and the unwrapping wake
// them, and their ticks do what they are for: the food browns, and the emptied wrapper goes.
TEST(Item, FoodRestsOffTheHeatAndAWrapperWhileItIsShut) {
  const Ref<Node> eye = Node::Create("Camera");
  eye->AddComponent<BehaviourUpdater>();
  // Runs `give` inside the same setup callback as the common fields, so each item gets its special
  // part together with the rest.
  const auto make = [](const char* name, const std::function<void(Item&)>& give) {
    const auto node = Node::Create(name);
    return node->AddComponent<Item>([&](Item& made) {
      made.ScaleComponent.ScaleTransform = Node::Create("Scale", node);
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = made.node()->AddComponent<CollisionArea>();
      give(made);
    });
  };
  const auto food = make("Sausage", [](Item& made) {
    made.CookableComponent.Enabled = true;
    made.CookableComponent.CookedDelay = 0.5f;
  });
  const auto wrapper = make("Gift", [](Item& made) { made.WrappingComponent.Enabled = true; });
  Frame::StepSeconds(1);
  ASSERT_TRUE(food->IsResting());
  ASSERT_TRUE(wrapper->IsResting());

  food->CookableComponent.StartCooking();
  EXPECT_FALSE(food->IsResting());
  // Just over the CookedDelay of 0.5 s, so the food moves on by one state.
  Frame::StepSeconds(0.6f);
  EXPECT_EQ(food->CookableComponent.CurCookState, Cookable::CookStates::BLOODY) << "it browned on the heat";
  food->CookableComponent.IsCooking = false;
  Frame::Step(2);
  EXPECT_TRUE(food->IsResting()) << "off the heat again";

  ASSERT_TRUE(wrapper->WrappingComponent.UnWrap());
  EXPECT_FALSE(wrapper->IsResting());
  Frame::Step(3);
  // The reference tests false once its object is destroyed, which is why only the food and the
  // camera are left to destroy below.
  EXPECT_FALSE(wrapper) << "unwrapped, it is gone";
  DestroyNow(food->node());
  DestroyNow(eye);
}
