/*
 * Scrolls a stack of shelves with its up and down buttons and checks where each one ends. The
 * manager reorders its shelves at the tap, while their heights follow over the next second, so the
 * tests read both the order and the heights, right after the tap and again at rest. The shelf that
 * leaves at one end is first set one slot beyond the other end and then travels in with the rest.
 */
#include "machines/PropShelfBehaviour.h"
#include "machines/PropShelfManager.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

/// Six shelves three units apart, authored out of order, that travel to their slot in a second.
class PropShelves : public Yard {
 protected:
  PropShelves() {
    const Ref<Node> node = Asleep("Shelves");
    const auto button = [&](const std::string& name) {
      return Node::Create(name, node)->AddComponent<EffectObject>([](EffectObject& made) {
        made.StatelessTappable.Enabled = true;
      });
    };
    List<Ref<PropShelfBehaviour>> shelves;
    // The heights are shuffled and each name keeps its own, so a list that reads from top to
    // bottom shows that the manager sorted them.
    for (const float y : {-3.f, 6.f, 0.f, -9.f, 3.f, -6.f}) {
      const Ref<Node> shelf = Node::Create(fmt::format("Shelf{}", y), node);
      shelf->SetLocalPosition({0, y, 0});
      shelves.Add(shelf->AddComponent<PropShelfBehaviour>([&](PropShelfBehaviour& made) {
        made.DepthSorting.SortingType = DepthSort::SortType::Internal;
        made.moveUpCurve = made.moveDownCurve = AnimationCurve::Linear({{0, 0}, {1, 1}});
        // The swing is back at 0 when the travel ends, so it can be seen only on the way.
        made.rotationUpCurve = made.rotationDownCurve = AnimationCurve::Linear({{0, 0}, {0.5f, 4}, {1, 0}});
      }));
    }
    manager = node->AddComponent<PropShelfManager>([&](PropShelfManager& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = AreaOn(node, {-2, -10}, {4, 20});
      made.upButton = button("Up");
      made.downButton = button("Down");
      made.shelves = shelves;
    });
    node->SetActive(true);
    Frame::Step();
  }

  /// Each shelf's height, in the manager's order, by the name it started with.
  std::string Slots() const {
    // Dropping the five letters of "Shelf" leaves the starting height: "3=6" is the shelf that
    // began at 3 and is now at 6.
    std::string slots;
    for (const auto& shelf : manager->shelves) {
      // Rounded to hundredths, so that small float errors of the travel do not reach the string.
      slots += fmt::format("{}{}={:g}", slots.empty() ? "" : " ", shelf->node()->Name.substr(5),
                           std::round(shelf->node()->LocalPosition().y * 100) / 100);
    }
    return slots;
  }

  Ref<PropShelfManager> manager;
};

TEST_F(PropShelves, EachScrollMovesEveryShelfOneSlotAndTheLeavingShelfComesInAtTheOtherEnd) {
  EXPECT_EQ(Slots(), "6=6 3=3 0=0 -3=-3 -6=-6 -9=-9");
  manager->upButton->StatelessTappable.OnTapped.Raise();
  // Shelf 6 goes to -12, one slot of 3 below the lowest at -9; when all have risen by 3 it rests
  // at -9.
  EXPECT_EQ(Slots(), "3=3 0=0 -3=-3 -6=-6 -9=-9 6=-12") << "the top shelf waits below the bottom";
  Frame::StepSeconds(0.7f);
  EXPECT_NE(manager->shelves.Last()->node()->LocalEulerAngles().z, 0) << "it swings on its way";
  Frame::StepSeconds(2);
  EXPECT_EQ(Slots(), "3=6 0=3 -3=0 -6=-3 -9=-6 6=-9");
  // The six shelves were created before the two buttons, so 5 is the last place among them.
  EXPECT_EQ(manager->shelves.Last()->node()->SiblingIndex(), 5);

  manager->downButton->StatelessTappable.OnTapped.Raise();
  // The same the other way round: shelf 6 leaves the bottom, waits at 9 above the top one at 6,
  // and comes down with the others.
  EXPECT_EQ(Slots(), "6=9 3=6 0=3 -3=0 -6=-3 -9=-6");
  Frame::StepSeconds(3);
  EXPECT_EQ(Slots(), "6=6 3=3 0=0 -3=-3 -6=-6 -9=-9");
}

TEST_F(PropShelves, ATapWithinTheCooldownOfTheLastScrollIsIgnored) {
  manager->upButton->StatelessTappable.OnTapped.Raise();
  Frame::StepSeconds(0.3f);
  manager->upButton->StatelessTappable.OnTapped.Raise();
  manager->downButton->StatelessTappable.OnTapped.Raise();
  Frame::StepSeconds(3);
  EXPECT_EQ(Slots(), "3=6 0=3 -3=0 -6=-3 -9=-6 6=-9");
  // At rest again, a tap counts: shelf 3, on top since the first scroll, goes round to the bottom.
  manager->upButton->StatelessTappable.OnTapped.Raise();
  Frame::StepSeconds(3);
  EXPECT_EQ(Slots(), "0=6 -3=3 -6=0 -9=-3 6=-6 3=-9");
}

}  // namespace
