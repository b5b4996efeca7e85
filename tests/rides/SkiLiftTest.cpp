/*
 * Runs a ski lift round a closed loop and checks its path, its pillar sounds, its stop button and
 * what a saved record does to it. The fixture lays out the waypoints, hangs each gondola on the
 * one before its goal, and wakes the lift last. CurrentSection is the index of the waypoint a
 * gondola is heading for; the tests watch it change as frames pass, or set it by loading a record.
 */
#include "rides/SkiLift.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

// Valid waypoint indexes run from 0 to 12, so the count is also the first index out of range.
constexpr int kSections = 13;

/// A loop of thirteen waypoints two units apart, a button, and two gondolas.
class Lift : public Yard {
 protected:
  Lift() {
    const Ref<Node> node = Asleep("Lift");
    for (int i = 0; i < kSections; ++i) {
      const Ref<Node> section = Node::Create(fmt::format("Section{}", i), node);
      // A zigzag from x 0 to x 24, which leaves a straight way of 24 units from the last waypoint
      // back to the first.
      section->SetLocalPosition({2.f * i, i % 2 == 0 ? 0.f : 1.f, 0});
      sections.Add(section);
    }
    const Ref<Node> buttonNode = Asleep("Button");
    button = buttonNode->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
    buttonNode->SetActive(true);
    lift = node->AddComponent<SkiLift>([&](SkiLift& made) {
      made.liftSections = sections;
      made.toggleButtons = {button};
      made.PassPillarSound.Enabled = true;
      made.PassPillarSound.AudioClips = {Clip("pillar")};
      for (int start : {1, 6}) {
        const Ref<Node> car = Node::Create("Gondola", sections[start - 1]);
        made.gondolas.Add({car->AddComponent<ComponentContainer>(), start});
      }
    });
    node->SetActive(true);
    Frame::Step();
  }

  Ref<Node> Car(int index) const { return lift->gondolas[index].CC->transform(); }

  List<Ref<Node>> sections;
  Ref<EffectObject> button;
  Ref<SkiLift> lift;
};

TEST_F(Lift, GondolasGoRoundTheLoopUnderTheWaypointTheyHeadForAndAreHeardAtThePillars) {
  sounds->requests.Clear();
  float longestStep = 0;
  Vec2 last = XY(Car(0)->Position());
  bool lapped = false;
  // CurrentSection is also 2 early in the first lap, so that value ends the loop only after index
  // 0 has been seen.
  for (int frame = 0; frame < 1000 && !(lapped && lift->gondolas[0].CurrentSection == 2); ++frame) {
    Frame::Step();
    lapped |= lift->gondolas[0].CurrentSection == 0;
    longestStep = std::max(longestStep, Distance(last, XY(Car(0)->Position())));
    last = XY(Car(0)->Position());
  }
  EXPECT_EQ(lift->gondolas[0].CurrentSection, 2) << "round the loop and on";
  EXPECT_EQ(Car(0)->Parent(), sections[2]);
  // At most 5 units a second in frames of a sixtieth, with a little room for rounding. A car that
  // jumped from the last waypoint to the first would show a step of 24.
  EXPECT_LE(longestStep, 5 / 60.f + 1e-4f);
  // Each gondola passed the thirteenth waypoint and the first once.
  EXPECT_EQ(sounds->Heard(), "pillar pillar pillar pillar");
}

TEST_F(Lift, AStoppedLiftStaysWhereItIsAndARecordGivesEachGondolaItsWaypoint) {
  button->Tappable.TurnOff(/*silently=*/false);
  const Vec3 stopped = Car(0)->Position();
  Frame::Step(30);
  EXPECT_EQ(Car(0)->Position(), stopped);

  lift->BindRecord(lift->ConstructSerializableObject());
  auto& record = static_cast<SkiLift::SerializableSkiLift&>(*lift->MySICC());
  record.gondolasIndexes = {9, 4};
  record.Load();
  EXPECT_EQ(lift->gondolas[0].CurrentSection, 9);
  EXPECT_EQ(lift->gondolas[1].CurrentSection, 4);
}

TEST_F(Lift, ASavedWaypointThatIsMissingOrOutOfRangeLeavesTheGondolaAsAuthored) {
  lift->BindRecord(lift->ConstructSerializableObject());
  auto& record = static_cast<SkiLift::SerializableSkiLift&>(*lift->MySICC());
  // Nothing saved, a value for the first gondola only, and one index past the end beside one below
  // zero: just the 3 can be used.
  for (const List<int32_t>& saved : {List<int32_t>{}, List<int32_t>{3}, List<int32_t>{kSections, -1}}) {
    lift->gondolas[0].CurrentSection = 1;
    lift->gondolas[1].CurrentSection = 6;
    record.gondolasIndexes = saved;
    record.Load();
    EXPECT_EQ(lift->gondolas[0].CurrentSection, saved.Count() == 1 ? 3 : 1) << saved.Count();
    EXPECT_EQ(lift->gondolas[1].CurrentSection, 6) << saved.Count();
  }
  Frame::Step(5);  // Still runs.
}

}  // namespace
