/*
 * Drives a waterfall puzzle from its first check to its saved record: things put on spots stop the
 * water and remove a boulder, and a tapped crystal lights a cave and raises hidden things. Wake
 * assembles the puzzle with as many spots as a test wants, lets the test adjust it, then wakes it.
 * With no spots the falls start solved, which the crystal tests use to skip the first half. State
 * changes finish only after an animation or clip, so most checks come in pairs, one at once and
 * one after stepping time.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageForest.h"
#include "objects/PlaysetObject.h"
#include "persistence/VimoSerialization.h"
#include "placement/VTouch.h"
#include "placement/VudizSurface.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/scenery/SceneObject.h"
#include "puzzles/WaterfallPuzzle.h"
#include "tests/puzzles/Props.h"

namespace {

using State = WaterfallPuzzle::PuzzleState;
using Record = WaterfallPuzzle::SerializableWaterPuzzle;

// These ids tie the fixture together: the constructor registers a template path for each, and
// Thing gives its object the same id, so a spot can tell which template a thing came from. No spot
// asks for the pebble, which makes it the wrong thing.
constexpr uint32_t kLog = 10, kCone = 11, kPebble = 12;
constexpr float kClipToLight = 0.3f;  ///< Seconds into the crystal's clip.

/// Falls whose spots want a log and a pinecone, by the things' templates; a boulder; a cave with its light; two
/// hidden things shown at a height of 1; and the crystal, whose clip lights the cave a moment after its tap.
class Waterfall : public PuzzleYard {
 protected:
  Waterfall() {
    for (const auto& [id, path] :
         {std::pair{kLog, "Templates/log"}, {kCone, "Templates/pinecone"}, {kPebble, "Templates/pebble"}})
      TestWorld::AddShippedTemplate("Yard", id, path);
    logTemplate = world.AddTemplate("Templates/log", Data::FromJson(R"({"name": "Log"})"));
    coneTemplate = world.AddTemplate("Templates/pinecone", Data::FromJson(R"({"name": "Pinecone"})"));
    const List<Ref<MeshAnimationAsset>> animations = Animations({"flow", "start", "stop"}, 4);
    flow = animations[0], start = animations[1], stop = animations[2];
    boulder = Node::Create("Boulder");
    package->Sfx_Poof = Clip("poof");
    const Ref<Node> poof = Node::Create("PoofTemplate");
    poof->AddComponent<ParticleSystem>();
    // The poof prefab and the sparkle are reached through the forest's instance, so it has to
    // exist before a crystal is tapped.
    Make<ResourcePackageForest>("Forest")->Sfx_MysterySparkle = Clip("sparkle");
    ResourcePackageForest::Instance()->Pfx_MysteryPoofOnceBig = poof;
  }

  Ref<VudizSurface> Spot(const std::string& name) {
    return Node::Create(name)->AddComponent<VudizSurface>([](VudizSurface& made) {
      made.MySaveState.ignoreSerialize = true;
      // The order matters: the first clip answers a wrong thing, the second a right one.
      made.OnAttachedSound.AudioClips = {Clip("clunk"), Clip("right")};
    });
  }

  static Ref<ComponentContainer> Thing(uint32_t id) {
    return Node::Create(fmt::format("Thing{}", id))->AddComponent<ComponentContainer>([id](ComponentContainer& made) {
      made.MySaveState.MyID = {"Yard", id};
    });
  }

  // Gives the item its area before the node wakes. It is left at its own height; placing it is up
  // to the puzzle.
  Ref<PlaysetObject> Hidden(const std::string& name) {
    const Ref<Node> node = Asleep(name);
    const Ref<Item> item = ItemOn(node, AreaOn(node, {-0.5f, 0}, {1, 1}));
    node->SetActive(true);
    return item;
  }

  /// Wakes the falls with `spots` spots, and lets its start run.
  Ref<WaterfallPuzzle> Wake(int spots, const std::function<void(WaterfallPuzzle&)>& configure = {}) {
    const Ref<Node> node = Asleep("Falls");
    const Ref<CollisionArea> area = AreaOn(node, {-1, 0}, {2, 1});
    const Ref<Node> look = Node::Create("Water", node);
    const Ref<MeshAnimator> animator = AddAnimator(look, flow);
    const Ref<AnimationClip> clip = Assets::Create<AnimationClip>();
    // The crystal's tap plays this clip, and the light comes from its event, which calls the
    // puzzle by method name. Renaming that method without changing the string would leave the cave
    // dark.
    clip->Events.Add({.Time = kClipToLight, .Method = "TurnOnCrystalLight"});
    const Ref<AnimationPlayer> player =
        node->AddComponent<AnimationPlayer>([&](AnimationPlayer& made) { made.DefaultClip = clip; });
    // Appends two more on every call, so a test that wakes the falls twice must clear the list
    // first, or HiddenEntities would get four entries and the indices would shift.
    for (int i = 0; i < 2; ++i) things.Add(Hidden(fmt::format("Hidden{}", i)));
    puzzle = node->AddComponent<WaterfallPuzzle>([&](WaterfallPuzzle& made) {
      made.MySaveState.ignoreSerialize = true;
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = area;
      if (spots > 0) made.Spots.Add({Spot("SpotLog"), KeloTemplateReference(logTemplate)});
      if (spots > 1) made.Spots.Add({Spot("SpotCone"), KeloTemplateReference(coneTemplate)});
      made.Animator = animator;
      made.AnimationAssetLoop = flow;
      made.AnimationAssetStart = start;
      made.AnimationAssetStop = stop;
      made.Audio_WaterfallLoop.Enabled = true;
      made.Audio_WaterfallLoop.AudioClip = Clip("loop");
      Sounds(made.Audio_WaterfallStart, "starting");
      Sounds(made.Audio_WaterfallStop, "stopping");
      Sounds(made.Audio_PuzzleSolved, "solved");
      Sounds(made.Audio_CrystalTurnOn, "on");
      Sounds(made.Audio_CrystalTurnOff, "off");
      made.Blocker = boulder;
      made.ActivateCrystalAnimation = player;
      made.CaveBack = SwitchOn<SceneObject>("CaveBack");
      made.CaveFront = SwitchOn<SceneObject>("CaveFront");
      made.CaveLight = Node::Create("CaveLight")->AddComponent<SceneLamp>([](SceneLamp& lamp) {
        lamp.MySaveState.ignoreSerialize = true;
        lamp.lightSource.Enabled = true;
      });
      for (Ref<PlaysetObject> thing : things) made.HiddenEntities.Add({.VisibleYPosition = 1, .CC = thing});
      // Runs last and before the node wakes, so a test can override anything above, attach a thing
      // early or hand in a record that the start will read.
      if (configure) configure(made);
    });
    node->SetActive(true);
    Frame::Step(5);
    return puzzle;
  }

  // Makes a cave part that can be switched, but leaves it off; turning it on is the crystal's
  // work.
  template <class T>
  static Ref<T> SwitchOn(const std::string& name) {
    return Node::Create(name)->AddComponent<T>([](T& made) {
      made.MySaveState.ignoreSerialize = true;
      made.Tappable.Enabled = true;
    });
  }

  Ref<VudizSurface> SpotAt(int i) const { return puzzle->Spots[i].Surface; }
  void Tap() const { puzzle->OnCrystalTouched(VTouch(), true); }
  float HeightOf(int i) const { return things[i]->node()->LocalPosition().y; }
  // Back and front must both be on, so a half-lit cave counts as dark.
  bool CaveLit() const { return puzzle->CaveBack->Tappable.IsOn() && puzzle->CaveFront->Tappable.IsOn(); }

  std::string logTemplate, coneTemplate;
  Ref<MeshAnimationAsset> flow, start, stop;
  Ref<Node> boulder;
  List<Ref<PlaysetObject>> things;
  Ref<WaterfallPuzzle> puzzle;
};

TEST_F(Waterfall, TheFirstCheckSetsTheFallsQuietly) {
  struct Case {
    const char* what;
    int spots;
    bool holdsItsOwn;
    State state;
    const char* heard;
  };
  const Case cases[] = {
      {"no spots", 0, false, State::Solved, ""},
      {"a spot that holds its own thing", 1, true, State::Solved, ""},
      {"an empty spot", 1, false, State::Unsolved, "loop"},
  };
  for (const Case& each : cases) {
    const Ref<ComponentContainer> log = Thing(kLog);
    // The log is attached while the falls still sleep, so the puzzle meets it as something already
    // there and plays no solving sound.
    Wake(each.spots, [&](WaterfallPuzzle& made) {
      if (each.holdsItsOwn) made.Spots[0].Surface->AttachThing(log);
    });
    EXPECT_EQ(puzzle->CurrentPuzzleState, each.state) << each.what;
    // The boulder is shared by the three cases: the first two leave it inactive, so the last also
    // proves that an unsolved check brings it back.
    EXPECT_EQ(boulder->IsActiveSelf(), each.state == State::Unsolved) << each.what;
    EXPECT_EQ(HeardSince(), each.heard) << each.what;
    DestroyNow(puzzle->node());
    // The next round would otherwise hand this round's hidden things to its new puzzle as well.
    things.Clear();
  }
}

TEST_F(Waterfall, EachSpotAnswersItsThingsAndTheLastOneStopsTheFallsUntilAThingIsTakenOff) {
  Wake(2);
  Frame::StepSeconds(1);
  HeardSince();
  const Ref<ComponentContainer> log = Thing(kLog);
  // The pebble is never taken off, and the log that follows is still answered as right.
  SpotAt(0)->AttachThing(Thing(kPebble));
  EXPECT_EQ(HeardSince(), "clunk");
  SpotAt(0)->AttachThing(log);
  EXPECT_EQ(HeardSince(), "right");
  SpotAt(1)->AttachThing(Thing(kCone));
  EXPECT_EQ(HeardSince(), "solved stopping") << "the last one plays no clip of its own";
  // The two directions differ: the boulder leaves only after the stop animation, but returns at
  // once when the water starts again.
  EXPECT_TRUE(boulder->IsActiveSelf()) << "until the water has stopped";
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(puzzle->CurrentPuzzleState, State::Solved);
  EXPECT_FALSE(boulder->IsActiveSelf());

  // The cone stays on its spot, so one missing thing is enough to start the falls.
  SpotAt(0)->DetachThing(log);
  EXPECT_EQ(HeardSince(), "starting");
  EXPECT_TRUE(boulder->IsActiveSelf());
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(puzzle->CurrentPuzzleState, State::Unsolved);
  EXPECT_EQ(HeardSince(), "loop");
}

TEST_F(Waterfall, ASpotChangedWhileTheWaterStopsIsAppliedOnceItHasStopped) {
  Wake(1);
  Frame::StepSeconds(1);
  const Ref<ComponentContainer> log = Thing(kLog);
  SpotAt(0)->AttachThing(log);
  Frame::StepSeconds(0.1f);
  // Only 0.1 seconds into the stop, the puzzle cannot turn round yet. It has to look at its spots
  // again at the end, and the 1.2 seconds below leave room for the rest of the stop and the whole
  // start.
  SpotAt(0)->DetachThing(log);
  Frame::StepSeconds(1.2f);
  EXPECT_EQ(puzzle->CurrentPuzzleState, State::Unsolved);
  EXPECT_TRUE(boulder->IsActiveSelf());
}

TEST_F(Waterfall, TheCrystalLightsTheCaveAndRaisesTheHiddenThingsThatWereNotPickedUp) {
  Wake(0);
  Frame::StepSeconds(1);
  HeardSince();
  EXPECT_FLOAT_EQ(HeightOf(0), 1 - WaterfallPuzzle::kHiddenDrop);
  Tap();
  Frame::Step(2);
  // Had this tap counted as a second switch, the crystal would not end lit with a single "on"
  // among the sounds.
  Tap();  // While it wakes.
  EXPECT_FALSE(CaveLit()) << "before the clip's moment";
  Frame::StepSeconds(kClipToLight + 0.1f);
  EXPECT_TRUE(CaveLit());
  EXPECT_TRUE(puzzle->CaveLight->lightSource.isSwitchedOn);
  EXPECT_FLOAT_EQ(HeightOf(0), 1);
  EXPECT_FLOAT_EQ(HeightOf(1), 1);
  EXPECT_TRUE(things[0]->node()->Find("PoofTemplate(Clone)"));
  // Two things rise, but the poof and the sparkle are heard once for both.
  EXPECT_EQ(HeardSince(), "on poof sparkle");
  EXPECT_TRUE(puzzle->crystalActive);

  things[0]->Touched = true;
  // Height 4 is neither the shown nor the hidden one, so any move by the puzzle would show.
  CSTransform::SetLocalY(things[0]->node(), 4);
  // Switching off needs no clip: the cave is dark and thing 1 is down without a frame passing.
  Tap();
  EXPECT_FALSE(CaveLit());
  EXPECT_FALSE(puzzle->crystalActive);
  EXPECT_FLOAT_EQ(HeightOf(0), 4) << "picked up, it stays where it was put";
  EXPECT_FLOAT_EQ(HeightOf(1), 1 - WaterfallPuzzle::kHiddenDrop);
  EXPECT_EQ(HeardSince(), "off poof sparkle");
}

TEST_F(Waterfall, ALitCrystalRestoredByTheLoadComesBackLitWithoutPuffOrSound) {
  // Wake steps just five frames, less than the 0.3 seconds to the clip's event, so the light
  // cannot have come from the clip.
  Wake(0, [](WaterfallPuzzle& made) { made.crystalActive = true; });
  EXPECT_TRUE(CaveLit());
  EXPECT_FLOAT_EQ(HeightOf(0), 1);
  EXPECT_FALSE(things[0]->node()->Find("PoofTemplate(Clone)"));
  EXPECT_EQ(HeardSince(), "");
}

TEST_F(Waterfall, ItsRecordKeepsTheCrystalAndTheHiddenThingsNotPickedUpAndTheStartFindsThemAgain) {
  Wake(0);
  // Thing 0 counts as picked up and must be left out of the record; thing 1 gets an identity by
  // which it can be found later.
  things[0]->Touched = true;
  things[1]->MySaveState.MyID = {"Yard", 40};
  puzzle->crystalActive = true;
  const auto record = puzzle->ConstructSerializableObject().As<Record>();
  // The record reads its values from the container it points to, so this comes before Save.
  record->MyCC = puzzle;
  record->Save();
  EXPECT_EQ(record->GetUniqueID(), 26) << "its type id in the saves";
  ASSERT_EQ(record->hiddenEntitySaveData.Count(), 1);
  EXPECT_EQ(record->hiddenEntitySaveData[0].IDcomponent, IDcomponent("Yard", 40));
  // Index is the position in HiddenEntities, not in the saved list, where this entry stands at 0.
  EXPECT_EQ(record->hiddenEntitySaveData[0].Index, 1);
  const auto copy = record->Clone().As<Record>();
  EXPECT_TRUE(copy->crystalActive);
  EXPECT_EQ(copy->hiddenEntitySaveData.Count(), 1);

  // Made again from its record, the hidden thing is another object, which the start finds by its identity.
  DestroyNow(puzzle->node());
  things.Clear();
  const Ref<PlaysetObject> remade = Hidden("Remade");
  // Registered before the falls wake, since their start looks the identity up here.
  VimoSerialization::Instance()->ComponentContainersInPlay.Set({"Yard", 40}, remade);
  Wake(0, [&](WaterfallPuzzle& made) { made.SetMySICC(copy); });
  // Wake filled entry 1 with a fresh thing of its own, so finding the remade one there shows that
  // the record replaced it.
  EXPECT_EQ(puzzle->HiddenEntities[1].CC, remade);
}

}  // namespace
