/*
 * Hangs rods in a robot maker and pulls its lever, checking the lights, dial, sound clip, lever
 * cover and hatch that answer. Rods are hung by raising the hooks' events, and most of the
 * machine's state is read back as one string. The cover opens once all slots are filled, whatever
 * rods they hold; whether each rod is in its own slot decides only what a pull of the lever does.
 * The pull runs on a timeline, which the tests sample between its stages.
 */
#include "machines/DialRotator.h"
#include "machines/RobotMakerMachine.h"
#include "objects/Hook.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"

namespace {

/// A robot maker of three slots, each for its own rod, with six rev lights, a dial, a lever, its cover and a hatch
/// whose opening has eight frames.
class RobotMaker : public Yard {
 protected:
  RobotMaker() {
    const Ref<Node> node = Asleep("Maker");
    const auto effect = [&](const std::string& name, Ref<MeshAnimationAsset> toggle = {}) {
      const Ref<Node> part = Node::Create(name, node);
      part->AddComponent<TouchInputParser>();
      // The hatch alone is given a toggle animation; the lever and the cover switch without an
      // animator.
      const Ref<MeshAnimator> animator = toggle ? AddAnimator(part, toggle) : Ref<MeshAnimator>();
      return part->AddComponent<EffectObject>([&](EffectObject& made) {
        made.Tappable.Enabled = true;
        made.Tappable.Animator = animator;
        made.Tappable.ToggleAnimation = toggle;
      });
    };
    // The drawings must be registered before Animation() asks for them by names such as "hatch#0".
    UseDrawings({Svg("lamp", Frames(3)), Svg("hatch", Frames(8))});
    const Ref<EffectObject> hatch = effect("Hatch", Animation("hatch", 8));
    lever = effect("Lever");
    cover = effect("Cover");
    dial = Node::Create("Dial", node)->AddComponent<DialRotator>([](DialRotator& made) {
      made.animationCurve = AnimationCurve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});
    });
    machine = node->AddComponent<RobotMakerMachine>([&](RobotMakerMachine& made) {
      for (int i = 0; i < 3; ++i) {
        // Slot i asks for the ID 50 + i, and the rods made below get the same IDs, so rod i is
        // right in slot i and wrong in the other two.
        const Ref<Node> hookNode = Node::Create(fmt::format("Hook{}", i), node);
        made.rodSlots.Add({hookNode->AddComponent<Hook>(),
                           AddAnimator(Node::Create(fmt::format("Indicator{}", i), node), Animation("lamp", 3)),
                           {"Yard", static_cast<uint32_t>(50 + i)}});
      }
      for (int i = 0; i < 6; ++i)
        made.revLights.Add(AddAnimator(Node::Create(fmt::format("Light{}", i), node), Animation("lamp", 3)));
      made.dials = {dial};
      made.lever = lever;
      made.leverCover = cover;
      made.hatch = hatch;
      for (const char* clip : {"one", "two", "three"}) made.phaseLoopClips.Add(Clip(clip));
      made.phaseLoop.Enabled = true;
      made.loopSource = &made;
    });
    for (int i = 0; i < 3; ++i) {
      const Ref<Node> rodNode = Asleep(fmt::format("Rod{}", i));
      rods.Add(ItemOn(rodNode, AreaOn(rodNode, {0, 0}, {0.2f, 1}),
                      [&](Item& made) { made.MySaveState.MyID = IDcomponent("Yard", static_cast<uint32_t>(50 + i)); }));
      rodNode->SetActive(true);
    }
    node->SetActive(true);
    Frame::Step();
  }

  // Gives every frame a group id from "frame-0" up, one for each "#i" that Animation() asks for.
  static std::string Frames(int count) {
    std::string frames;
    for (int i = 0; i < count; ++i) frames += fmt::format("<g id='frame-{}'>{}</g>", i, Square(""));
    return frames;
  }

  static Ref<MeshAnimationAsset> Animation(const std::string& name, int frames) {
    const Ref<MeshAnimationAsset> animation = Assets::Create<MeshAnimationAsset>();
    animation->FPS = 10;
    // The length follows from 10 frames a second: the hatch's eight frames last 0.8 s, a lamp's
    // three 0.3 s.
    animation->SetDuration(frames / 10.f);
    for (int i = 0; i < frames; ++i) animation->frameReferences.Add(Drawing(fmt::format("{}#{}", name, i)));
    return animation;
  }

  // The rod is put below the hook before the event is raised, so whoever listens finds it already
  // in place.
  void Hang(int rod, int slot) {
    const Ref<Hook> hook = machine->rodSlots[slot].Hook;
    rods[rod]->node()->SetParent(hook->node());
    hook->OnHangObject.Raise(rods[rod]);
  }

  /// The slots' indicators, then the lit lights, the lever's cover and the running clip.
  std::string Shows() const {
    // An indicator reads 0 for an empty slot, 1 for another slot's rod and 2 for the right one.
    // "210 4 shut two" is thus one right rod, one wrong and one slot empty, with four lights lit.
    std::string shows;
    for (const auto& slot : machine->rodSlots) shows += std::to_string(slot.Indicator->CurrentIndex());
    int lit = 0;
    // Only frame 1 counts as lit; a light at frame 2, as during a right pull, is left out.
    for (const auto& light : machine->revLights) lit += light->CurrentIndex() == 1;
    shows += fmt::format(" {} {}", lit, cover->Tappable.IsOn() ? "open" : "shut");
    const auto& clips = machine->phaseLoop.AudioClips;
    // Without a rod the clip is left out of the string, whatever the list holds.
    if (machine->rodsPlaced > 0 && !clips.Empty()) shows += " " + clips[0]->Name;
    return shows;
  }

  Ref<RobotMakerMachine> machine;
  Ref<EffectObject> lever, cover;
  Ref<DialRotator> dial;
  List<Ref<Item>> rods;
};

TEST_F(RobotMaker, EachRodHungLightsItsSlotTwoLightsAndASwingWiderAndTheLastOpensTheLeversCover) {
  EXPECT_EQ(Shows(), "000 0 shut");
  Hang(0, 0);
  EXPECT_EQ(Shows(), "200 2 shut one");
  // Rod 2 is not the one slot 1 asks for, yet it adds its two lights and moves the clip on just as
  // a right one does.
  Hang(2, 1);
  EXPECT_EQ(Shows(), "210 4 shut two") << "a rod in another's slot";
  Hang(1, 2);
  EXPECT_EQ(Shows(), "211 6 open three");
  EXPECT_EQ(dial->targetAngle1, -45);
  EXPECT_EQ(dial->targetAngle2, 45);
  Frame::StepSeconds(1);
  // The dial's curve peaks at half its time, so one second into the swing it stands near
  // targetAngle2; the five degrees leave room for the frame it is sampled at.
  EXPECT_NEAR(dial->node()->LocalEulerAngles().z, 45, 5) << "halfway through its two-second swing";

  rods[1]->node()->SetParent(nullptr);
  // Taking a rod out undoes its step whole: the indicator clears, two lights go out, the cover
  // shuts and the clip goes back.
  machine->rodSlots[2].Hook->OnUnhangObject.Raise(rods[1]);
  EXPECT_EQ(Shows(), "210 4 shut two");
}

TEST_F(RobotMaker, AWrongPullFlickersJamsTheHatchAtItsFifthFrameAndTheLeverSpringsBack) {
  // Rods 1 and 2 are swapped: the slots are full, so the cover opens, but two of the rods are
  // wrong.
  Hang(0, 0);
  Hang(2, 1);
  Hang(1, 2);
  lever->Tappable.TurnOn();
  EXPECT_TRUE(lever->touchParser->TouchBusy);
  // The checks fall 2.1 s, 2.7 s and 3.9 s after the pull: once the flicker is over, once the
  // hatch has jammed, and once the lever is back. The lever is busy from the pull until it springs
  // back.
  Frame::StepSeconds(2.1f);
  EXPECT_EQ(Shows(), "211 6 open three") << "the lights come back";
  Frame::StepSeconds(0.6f);
  const Ref<MeshAnimator> hatch = machine->hatch->Tappable.Animator;
  EXPECT_EQ(hatch->CurrentFrame, 5);
  // Stopped at frame 5 of a toggle that runs to 7, so the hatch is held partly open and is not
  // just passing.
  EXPECT_FALSE(hatch->IsPlaying());
  EXPECT_TRUE(lever->Tappable.IsOn());
  Frame::StepSeconds(1.2f);
  EXPECT_FALSE(lever->Tappable.IsOn()) << "after the smoke";
  EXPECT_FALSE(lever->touchParser->TouchBusy);
}

TEST_F(RobotMaker, ARightPullRunsTheLightsUpAndOpensTheHatchButARestoredPullRunsNothing) {
  for (int i = 0; i < 3; ++i) Hang(i, i);
  lever->Tappable.TurnOn(true);
  // Longer than the 3.5 s within which a real pull opens the hatch below, so a late start would
  // show too.
  Frame::StepSeconds(4);
  EXPECT_FALSE(machine->hatch->Tappable.IsOn()) << "a lever restored pulled runs nothing";
  // Put back in the same quiet way, so that the next TurnOn is a true change from off to on.
  lever->Tappable.TurnOff(true);

  lever->Tappable.TurnOn();
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(machine->revLights[1]->CurrentIndex(), 2) << "each light in turn";
  Frame::StepSeconds(3);
  EXPECT_TRUE(machine->hatch->Tappable.IsOn()) << "after the last light";
  lever->Tappable.TurnOff();
  EXPECT_FALSE(machine->hatch->Tappable.IsOn());
}

}  // namespace
