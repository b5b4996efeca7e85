/*
 * Puts items on a tractor's hitch and checks which of them make the tractor's touches do
 * something. The rule that tells a tool's kind from its name is tested on its own; the other tests
 * share a fixture that gives the tractor a touch parser and a child node with a TractorSpot. An
 * item joins or leaves through its depth sorter, time passes, and then the parser's four events
 * show whether anything listens.
 */
#include "frame/ResourcePackageField.h"
#include "placement/TouchInputParser.h"
#include "rides/TractorSpot.h"
#include "tests/puzzles/Yard.h"

namespace {

using Kind = TractorSpot::ToolKind;

TEST(TractorTool, IsToldByItsNameWithTractorTakenOut) {
  struct Case {
    const char* name;
    Kind kind;
  };
  // Among several kinds in one name, Harvester beats Sower and Sower beats Plow, wherever they
  // stand: "PlowSower" is a sower. Taking "Tractor" out of "SowTractorer" joins the rest into
  // "Sower".
  const Case cases[] = {
      {"TractorHarvester", Kind::Harvester},
      {"Sower", Kind::Sower},
      {"PlowTractor", Kind::Plow},
      {"SowerHarvesterPlow", Kind::Harvester},  // The first kind of the three.
      {"PlowSower", Kind::Sower},
      {"SowTractorer", Kind::Sower},  // Only once "Tractor" is out.
      {"Tractor", Kind::None},
      {"Trailer", Kind::None},
  };
  for (const Case& c : cases) EXPECT_EQ(TractorSpot::KindOf(c.name), c.kind) << c.name;
}

/// A tractor's hitch, with the tractor's touches, and the field's sound for a tool put on.
class Hitch : public Yard {
 protected:
  Hitch() {
    Make<ResourcePackageField>("Field")->Sfx_AttachTractor = Clip("attach-tractor");
    const Ref<Node> tractor = Asleep("Tractor");
    touches = tractor->AddComponent<TouchInputParser>();
    const Ref<Node> node = Node::Create("Hitch", tractor);
    spot = node->AddComponent<TractorSpot>([&](TractorSpot& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Internal;
      made.MagnetArea = AreaOn(node, {-0.5f, 0}, {1, 1});
      made.OwnerTouchParser = touches;
    });
    tractor->SetActive(true);
    Frame::Step();
  }

  Ref<Item> Tool(const std::string& name) const {
    const Ref<Node> node = Asleep(name);
    const Ref<Item> item = ItemOn(node, AreaOn(node, {-0.5f, 0}, {1, 0.2f}));
    node->SetActive(true);
    Frame::Step();
    return item;
  }

  void PutOn(Ref<Item> tool) const {
    tool->DepthSorting.AttachToParentDepthSorter(spot->transform());
    Frame::Step();
  }

  /// Whether holding, dragging or letting go of the tractor reaches anything.
  bool Works() const {
    return !touches->OnHold.Empty() && !touches->OnMove.Empty() && !touches->OnRelease.Empty() &&
           !touches->OnForceRelease.Empty();
  }
  // Not the opposite of Works: with only some of the four events hooked, both are false, so a tool
  // half taken off fails the check.
  bool Idle() const {
    return touches->OnHold.Empty() && touches->OnMove.Empty() && touches->OnRelease.Empty() &&
           touches->OnForceRelease.Empty();
  }

  Ref<TouchInputParser> touches;
  Ref<TractorSpot> spot;
};

TEST_F(Hitch, AToolOnTheHitchWorksWhileTheTractorIsHeldAndTakenOffItNoLonger) {
  for (const char* name : {"TractorSower", "TractorPlow"}) {
    const Ref<Item> tool = Tool(name);
    PutOn(tool);
    EXPECT_TRUE(Works()) << name;
    tool->DepthSorting.DetachFromParentDepthSorter();
    Frame::Step();
    EXPECT_TRUE(Idle()) << name;
  }
}

TEST_F(Hitch, AnythingElsePutOnWorksNothingButIsHeldAsATool) {
  const Ref<Item> bucket = Tool("Bucket");
  PutOn(bucket);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(bucket->transform()->Parent(), spot->transform());
  bucket->DepthSorting.DetachFromParentDepthSorter();
  Frame::Step();
  EXPECT_TRUE(Idle());
}

TEST_F(Hitch, AToolPutOnInTheLocationsFirstSecondGoesOnQuietlyAndAnythingPutOnLaterIsHeard) {
  const Ref<Item> sower = Tool("TractorSower");
  PutOn(sower);
  EXPECT_EQ(sounds->Heard(), "");
  sower->DepthSorting.DetachFromParentDepthSorter();
  // Only a few frames have passed so far; 1.1 seconds more puts the next item beyond the quiet
  // first second.
  Frame::StepSeconds(1.1f);
  // A bucket is no tool, yet it is heard: the sound doesn't depend on the kind.
  PutOn(Tool("Bucket"));
  EXPECT_EQ(sounds->Heard(), "attach-tractor");
}

}  // namespace
