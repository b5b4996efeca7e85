#include "behaviours/ShakeBehaviour.h"
#include "engine/physics/Collider.h"
#include "objects/Container.h"
#include "puzzles/AmusementParkOctopusPuzzle.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

using Octopus = AmusementParkOctopusPuzzle;

/// Three pots, each wanting the thing of its own number in "Yard", and the octopus whose switch they open.
class OctopusPuzzle : public Yard {
 protected:
  OctopusPuzzle() {
    for (int i = 0; i < 3; ++i) pots.Add(MakePot(fmt::format("Pot{}", i)));
    puzzle = MakeOctopus(octopus);
  }

  /// The yard has settled after its load: what comes into the pots from now on is put there by a child.
  void SetUp() override { Frame::StepSeconds(kSettled); }

  static constexpr float kSettled = 1.1f;

  /// An octopus over the pots, which sees them at its first frame as they are then.
  Ref<Octopus> MakeOctopus(Ref<EffectObject>& itsSwitch) {
    const Ref<Node> node = Asleep("Octopus");
    itsSwitch = node->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
    const Ref<Node> body = Node::Create("Body", node);
    const auto shake = [&](const char* name, float seconds) {
      return Node::Create(name, node)->AddComponent<ShakeBehaviour>([&](ShakeBehaviour& made) {
        made.shakeTransforms = {body};
        made.SetDuration(seconds);
      });
    };
    const Ref<Octopus> made = node->AddComponent<Octopus>([&](Octopus& made) {
      for (int i = 0; i < 3; ++i) made.winConditions.Add({pots[i], {"Yard", static_cast<uint32_t>(80 + i)}});
      made.tappableToTrigger = itsSwitch;
      made.onProgressShake = shake("Wriggle", 0.5f);
      made.onWinShake = shake("Open", 1);
      made.openSfx.Clip = Clip("open");
      made.closeSfx.Clip = Clip("close");
      made.feedbackSfx.Clip = Clip("yes");
    });
    node->SetActive(true);
    Frame::Step();
    return made;
  }

  static Ref<Container> MakePot(const std::string& name) {
    const Ref<Node> node = Node::Create(name);
    node->AddComponent<BoxCollider>();
    const Ref<CollisionArea> area = AreaOn(node, {-1, 0}, {2, 1});
    return node->AddComponent<Container>([&](Container& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = area;
      made.MaxContainedCount = 3;
      made.Owner = &made;
    });
  }

  /// A thing with that saved identity, put in the pot.
  static Ref<Item> Put(Ref<Container> pot, IDcomponent id) {
    const Ref<Node> node = Node::Create(id.ToString(), pot->node());
    const Ref<Item> item =
        ItemOn(node, AreaOn(node, {-0.2f, 0}, {0.4f, 0.4f}), [&](Item& made) { made.MySaveState.MyID = id; });
    pot->DepthSorting.OnAttachPre.Raise(item);
    pot->DepthSorting.OnAttachPost.Raise(item);
    Frame::Step();
    return item;
  }

  static void TakeOut(Ref<Container> pot, Ref<Item> item) {
    pot->DepthSorting.OnDetachPre.Raise(item);
    item->node()->SetParent({});
    pot->DepthSorting.OnDetachPost.Raise(item);
    Frame::StepSeconds(0.1f);
  }

  bool Open() const { return octopus->Tappable.IsOn(); }

  List<Ref<Container>> pots;
  Ref<EffectObject> octopus;
  Ref<Octopus> puzzle;
};

/// The octopus wakes with the yard, before the things saved in its pots have landed there.
class OctopusPuzzleAtALoad : public OctopusPuzzle {
 protected:
  void SetUp() override {}
};

TEST_F(OctopusPuzzleAtALoad, WhatLandsInThePotsAsTheVisitBeginsIsFoundThereWithoutAShakeOrASound) {
  Put(pots[0], {"Yard", 80});
  Put(pots[1], {"Yard", 81});
  EXPECT_FALSE(Open());
  const Ref<Item> third = Put(pots[2], {"Yard", 82});
  EXPECT_TRUE(Open()) << "open at once";
  EXPECT_FALSE(puzzle->onWinShake->IsShaking());
  EXPECT_FALSE(puzzle->onProgressShake->IsShaking());
  Frame::StepSeconds(kSettled);
  EXPECT_TRUE(Open());
  EXPECT_EQ(sounds->Heard(), "");

  // Settled, it answers a child: the thing taken out closes it, and put back it opens it.
  TakeOut(pots[2], third);
  EXPECT_FALSE(Open());
  Put(pots[2], {"Yard", 82});
  EXPECT_EQ(sounds->Heard(), "close open");
}

TEST_F(OctopusPuzzle, APotHoldsItsOwnThingOnlyByTheThingsSavedIdentity) {
  struct Case {
    const char* what;
    List<IDcomponent> contents;
    bool fulfilled;
  };
  const Case cases[] = {
      {"empty", {}, false},
      {"its own", {{"Yard", 80}}, true},
      {"a copy with another number", {{"Yard", 81}}, false},
      {"the same number from another scene", {{"Loft", 80}}, false},
      {"its own among others", {{"Yard", 7}, {"Yard", 80}, {"Loft", 80}}, true},
  };
  for (const Case& each : cases) {
    const Ref<Container> pot = MakePot(each.what);
    for (const IDcomponent& id : each.contents) Put(pot, id);
    const Octopus::WinCondition condition{pot, {"Yard", 80}};
    EXPECT_EQ(condition.IsFulfilled(), each.fulfilled) << each.what;
  }
}

TEST_F(OctopusPuzzle, EachRightThingWrigglesItAndTheLastOpensItAfterItsShakeUntilOneIsTakenOut) {
  Put(pots[0], {"Yard", 80});
  EXPECT_EQ(sounds->Heard(), "yes");
  Put(pots[1], {"Yard", 7});  // Not its own: no sign.
  EXPECT_EQ(sounds->Heard(), "yes");
  const Ref<Item> second = Put(pots[1], {"Yard", 81});
  Put(pots[2], {"Yard", 82});
  EXPECT_EQ(sounds->Heard(), "yes yes open");
  Frame::StepSeconds(0.5f);
  EXPECT_FALSE(Open()) << "still shaking";
  Frame::StepSeconds(0.6f);
  EXPECT_TRUE(Open());

  TakeOut(pots[1], second);
  EXPECT_FALSE(Open());
  EXPECT_EQ(sounds->Heard(), "yes yes open close");
}

TEST_F(OctopusPuzzle, ThingTakenOutWhileItIsOpeningStopsTheOpening) {
  Put(pots[0], {"Yard", 80});
  Put(pots[1], {"Yard", 81});
  const Ref<Item> third = Put(pots[2], {"Yard", 82});
  Frame::StepSeconds(0.3f);
  TakeOut(pots[2], third);
  Frame::StepSeconds(2);
  EXPECT_FALSE(Open());
  EXPECT_EQ(sounds->Heard(), "yes yes open close");
}

TEST_F(OctopusPuzzle, AtAVisitItStandsAsItsPotsLeftItWithoutAShakeOrASound) {
  Put(pots[0], {"Yard", 80});
  Put(pots[1], {"Yard", 81});
  Put(pots[2], {"Yard", 82});
  Frame::StepSeconds(1.1f);
  ASSERT_TRUE(Open());
  const std::string heard = sounds->Heard();
  Destroy(puzzle->node());
  Frame::Step();

  Ref<EffectObject> again;
  const Ref<Octopus> solved = MakeOctopus(again);
  EXPECT_TRUE(again->Tappable.IsOn()) << "open at once";
  EXPECT_FALSE(solved->onWinShake->IsShaking());
  EXPECT_FALSE(solved->onProgressShake->IsShaking());
  Frame::StepSeconds(1.1f);
  EXPECT_TRUE(again->Tappable.IsOn());
  EXPECT_EQ(sounds->Heard(), heard);

  // Found open, it closes as ever when a thing is taken out; found so, it stays closed and quiet, and the thing put
  // back opens it.
  const Ref<Item> third = pots[2]->node()->GetComponentInChildren<Item>();
  TakeOut(pots[2], third);
  EXPECT_FALSE(again->Tappable.IsOn());
  const std::string closing = sounds->Heard();
  EXPECT_EQ(closing, heard + " close");
  Destroy(solved->node());
  Frame::Step();
  const Ref<Octopus> halfway = MakeOctopus(again);
  EXPECT_FALSE(again->Tappable.IsOn());
  EXPECT_FALSE(halfway->onProgressShake->IsShaking());
  EXPECT_EQ(sounds->Heard(), closing);
  Put(pots[2], {"Yard", 82});
  EXPECT_EQ(sounds->Heard(), closing + " open");
}

}  // namespace
