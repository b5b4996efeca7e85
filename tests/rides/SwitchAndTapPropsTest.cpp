/*
 * Tests props that answer to a switch, a tap or an item: a fireworks launcher, a paper shredder, a
 * bank's lamps, a toilet ghost and a giant toothbrush. Each test builds its prop on a sleeping
 * node, fills in the references, wakes it, and then triggers it through a tappable or by raising
 * its event. Delays are checked by stepping to just before and just after the moment something is
 * due. Daylight and the list of brushes are static and outlive a test, so they are put back
 * afterwards.
 */
#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "objects/TagBehaviour.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/sky/Sun.h"
#include "puzzles/BigMouthPuzzle.h"
#include "rides/BankPowerSwitch.h"
#include "rides/FireworksController.h"
#include "rides/GiantToothbrush.h"
#include "rides/PaperShredder.h"
#include "rides/ToiletGhostController.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

class SwitchAndTapProps : public Yard {
 protected:
  // Day or night is shared by all tests, so one that ends at night must not leave it dark for the
  // next.
  ~SwitchAndTapProps() override { Sun::SetIsDay(true); }

  static Ref<ParticleSystem> Particles(const std::string& name, Ref<Node> parent = {}) {
    const Ref<Node> node = Asleep(name, parent);
    // Must not start by itself, or IsPlaying would say nothing about whether the prop set it off.
    const Ref<ParticleSystem> particles =
        node->AddComponent<ParticleSystem>([](ParticleSystem& made) { made.PlayOnActivate = false; });
    node->SetActive(true);
    return particles;
  }

  static Ref<EffectObject> Button(const std::string& name) {
    const Ref<Node> node = Asleep(name);
    node->AddComponent<TouchInputParser>();
    const Ref<EffectObject> button = node->AddComponent<EffectObject>([](EffectObject& made) {
      made.MySaveState.ignoreSerialize = true;
      made.Tappable.Enabled = true;
    });
    node->SetActive(true);
    return button;
  }
};

TEST_F(SwitchAndTapProps, AFireworksButtonBurnsItsFuseThenSendsUpItsRocketAndIsReadyAgain) {
  const Ref<EffectObject> first = Button("One"), second = Button("Two"), third = Button("Three");
  const Ref<ParticleSystem> fuse = Particles("Fuse"), rocket = Particles("Rocket");
  const Ref<Node> node = Asleep("Launcher");
  node->AddComponent<FireworksController>([&](FireworksController& made) {
    made.button1 = first;
    made.button2 = second;
    made.button3 = third;
    // Only the second button gets a fuse and a rocket; the other two have no particles of their
    // own here.
    made.fuseParticles2 = fuse;
    made.singleFireworkParticles2 = rocket;
    made.effectDelay = 1;
    made.buttonResetDelay = 2;
  });
  node->SetActive(true);
  Frame::Step();
  EXPECT_FALSE(second->Tappable.IsOn()) << "Every button starts off";

  second->Tappable.TurnOn(/*silently=*/true);  // As a save restores it: it launches all the same.
  // The fuse burns for effectDelay, one second, so half a second in the rocket still waits and the
  // button is locked.
  Frame::StepSeconds(0.5f);
  EXPECT_TRUE(fuse->IsPlaying());
  EXPECT_FALSE(rocket->IsPlaying());
  EXPECT_TRUE(second->touchParser->TouchBusy);
  // 1.5 seconds after the switch, past the end of the fuse.
  Frame::StepSeconds(1);
  EXPECT_FALSE(fuse->IsPlaying());
  EXPECT_TRUE(rocket->IsPlaying());
  // 3.5 seconds in. The reset is due after both delays, 1 + 2 seconds, and both turns the button
  // off and unlocks it.
  Frame::StepSeconds(2);
  EXPECT_FALSE(second->Tappable.IsOn());
  EXPECT_FALSE(second->touchParser->TouchBusy);
  EXPECT_FALSE(first->Tappable.IsOn()) << "The others go their own ways";
}

TEST_F(SwitchAndTapProps, AShredderSpraysFoodInItsColoursPaperAsPaperAndAnythingElseAsScraps) {
  const Ref<ParticleSystem> strips = Particles("Strips"), crumbs = Particles("Crumbs"), scraps = Particles("Scraps");
  // A child of the crumbs, there to show that the colours reach nested particles as well.
  const Ref<ParticleSystem> moreCrumbs = Particles("More crumbs", crumbs->node());
  const Ref<Node> node = Asleep("Shredder");
  node->AddComponent<CollisionArea>();
  const Ref<PaperShredder> shredder = node->AddComponent<PaperShredder>([&](PaperShredder& made) {
    made.MySaveState.ignoreSerialize = true;
    made.PostTrashParticles = strips;
    made.PostTrashFoodParticles = crumbs;
    made.PostTrashMiscParticles = scraps;
  });
  node->SetActive(true);
  Frame::Step();
  const auto thing = [&](const char* name, auto configure, List<Tag> tags = {}) {
    const Ref<Node> made = Asleep(name);
    const Ref<Item> item = ItemOn(made, AreaOn(made, {-0.5f, 0}, {1, 1}), configure);
    // An item without tags gets no TagBehaviour at all, so the shredder also has to cope with its
    // absence.
    if (tags.Count() > 0)
      made->AddComponent<Vimo::TagBehaviour>([&](Vimo::TagBehaviour& tagged) {
        tagged.Owner = item;
        tagged.Tags = tags;
      });
    made->SetActive(true);
    return item;
  };
  const Ref<Item> tomato = thing("Tomato", [](Item& made) {
    made.Trashable.Enabled = made.Trashable.Edible = true;
    made.Trashable.FoodPrimary = Color(1, 0, 0, 1);
    made.Trashable.FoodSecondary = Color(1, 1, 0, 1);
  });
  const Ref<Item> letter = thing("Letter", [](Item&) {}, {Tag::Paper});
  const Ref<Item> spoon = thing("Spoon", [](Item&) {});

  shredder->OnEatItem.Raise(tomato);
  EXPECT_TRUE(crumbs->IsPlaying());
  // The primary and secondary colours become the two ends of the range for the start colour, on
  // parent and child alike.
  for (Ref<ParticleSystem> particles : {crumbs, moreCrumbs}) {
    EXPECT_EQ(particles->StartColor.Min, Color(1, 0, 0, 1));
    EXPECT_EQ(particles->StartColor.Max, Color(1, 1, 0, 1));
  }
  // The order of the three items matters: nothing here stops the particles again, so each kind has
  // to be seen idle before its own item is fed in.
  EXPECT_FALSE(strips->IsPlaying() || scraps->IsPlaying());
  shredder->OnEatItem.Raise(letter);
  EXPECT_TRUE(strips->IsPlaying());
  // The strips play by now, so the scraps are the only ones that can still show a wrong choice for
  // paper.
  EXPECT_FALSE(scraps->IsPlaying());
  shredder->OnEatItem.Raise(spoon);
  EXPECT_TRUE(scraps->IsPlaying());
}

TEST_F(SwitchAndTapProps, TheBanksLampsFollowItsLeverAndTheLastOfTwoQuickSwitches) {
  const Ref<Node> lampNode = Asleep("Lamp");
  lampNode->AddComponent<TouchInputParser>();
  const Ref<SceneLamp> lamp = lampNode->AddComponent<SceneLamp>([](SceneLamp& made) {
    made.MySaveState.ignoreSerialize = true;
    made.Tappable.Enabled = true;
  });
  lampNode->SetActive(true);
  const Ref<Node> node = Asleep("Power");
  node->AddComponent<TouchInputParser>();
  const Ref<MeshAnimationAsset> lever = Assets::Create<MeshAnimationAsset>();
  // Half a second of lever movement, which the lamps have to wait out.
  lever->SetDuration(0.5f);
  const Ref<EffectObject> power = node->AddComponent<EffectObject>([&](EffectObject& made) {
    made.MySaveState.ignoreSerialize = true;
    made.Tappable.Enabled = true;
    made.Tappable.ToggleAnimation = lever;
  });
  node->AddComponent<BankPowerSwitch>([&](BankPowerSwitch& made) { made.Lamps = {lamp}; });
  node->SetActive(true);
  Frame::Step();
  power->Tappable.TurnOn();
  Frame::StepSeconds(0.3f);
  EXPECT_FALSE(lamp->Tappable.IsOn()) << "The lamps wait for the lever";
  // 0.6 seconds after the switch, so the lever has arrived.
  Frame::StepSeconds(0.3f);
  EXPECT_TRUE(lamp->Tappable.IsOn());
  power->Tappable.TurnOff();
  // Each of the next two switches comes 0.2 seconds after the last, while the lever is still on
  // its way. Only the final one, off, may decide how the lamps end up.
  Frame::StepSeconds(0.2f);
  power->Tappable.TurnOn();
  Frame::StepSeconds(0.2f);
  power->Tappable.TurnOff();
  Frame::StepSeconds(1);
  EXPECT_FALSE(lamp->Tappable.IsOn());
}

TEST_F(SwitchAndTapProps, AFlushCallsTheGhostOnlyByNightAndOnlyOnce) {
  const Ref<Node> node = Asleep("Toilet");
  const Ref<Node> buttonNode = Asleep("Button");
  const Ref<Item> button = ItemOn(buttonNode, AreaOn(buttonNode, {-0.5f, 0}, {1, 1}), [](Item& made) {
    made.StatelessTappable.Enabled = true;
    // The test taps several times with no frame in between, so a tap must not lock out the next.
    made.StatelessTappable.TouchLockResetType = StatelessTappableObject::TouchLockTypeEnum::None;
  });
  const Ref<Node> haunt = Node::Create("Haunt", node);
  const Ref<Node> ghost = Node::Create("Ghost", haunt);
  // Parked far to the side. The controller is given only the parent, and calling the ghost moves
  // this child to the parent's origin.
  ghost->SetLocalPosition({-100, 0, 0});
  const Ref<SoundClip> boo = Clip("boo");
  node->AddComponent<ToiletGhostController>([&](ToiletGhostController& made) {
    made.toiletButton = button;
    made.poofTransform = haunt;
    made.appearSound.Enabled = true;
    made.appearSound.AudioClips = {boo};
  });
  buttonNode->SetActive(true);
  node->SetActive(true);
  Frame::Step();
  button->IsFalling = false;  // It hangs on the cistern.
  int taps = 0;
  // Counts the taps themselves, to show that the button also works by day, when no ghost comes.
  button->StatelessTappable.OnTapped.Add([&taps] { ++taps; });

  Sun::SetIsDay(true);
  button->StatelessTappable.OnTap();
  EXPECT_EQ(ghost->LocalPosition().x, -100) << "By day it stays away";
  Sun::SetIsDay(false);
  button->StatelessTappable.OnTap();
  EXPECT_EQ(taps, 2);
  // The second tap, by night, brings it to the origin of its parent.
  EXPECT_EQ(ghost->LocalPosition(), Vec3{});
  EXPECT_EQ(sounds->Heard(), "boo");
  // A place that is neither the parking spot nor the origin, so a second call would show by moving
  // it to zero.
  ghost->SetLocalPosition({-50, 0, 0});  // Out and about, not parked.
  button->StatelessTappable.OnTap();
  EXPECT_EQ(ghost->LocalPosition().x, -50);
  EXPECT_EQ(sounds->Heard(), "boo");

  // Untouched, it is gone a while later, back where it waited, and the next flush calls it again.
  Frame::StepSeconds(4.9f);
  // No frame ran between the taps, so 4.9 seconds have passed since the ghost was called.
  EXPECT_EQ(ghost->LocalPosition().x, -50);
  // Now 5.1 seconds, which puts its departure between the two checks.
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(ghost->LocalPosition().x, -100);
  button->StatelessTappable.OnTap();
  EXPECT_EQ(ghost->LocalPosition(), Vec3{});
  EXPECT_EQ(sounds->Heard(), "boo boo");
}

TEST_F(SwitchAndTapProps, AGiantToothbrushHandsTheBigMouthItsBristlesEachTimeItWakes) {
  // The list is static and may hold brushes from elsewhere, which would upset the counts below.
  BigMouthPuzzle::brushes.Clear();
  const Ref<Node> node = Asleep("Toothbrush");
  const Ref<CollisionArea> bristles = AreaOn(Node::Create("Bristles", node), {-0.5f, 0}, {1, 1});
  node->AddComponent<GiantToothbrush>([&](GiantToothbrush& made) { made.brushArea = bristles; });
  node->SetActive(true);
  ASSERT_EQ(BigMouthPuzzle::brushes.Count(), 1);
  EXPECT_EQ(BigMouthPuzzle::brushes[0], bristles);
  // Going to sleep does not take the entry out again.
  node->SetActive(false);
  EXPECT_EQ(BigMouthPuzzle::brushes.Count(), 1) << "put away, it stays known";
  node->SetActive(true);
  // Waking adds an entry without looking for an earlier one, so the same bristles now stand in the
  // list twice.
  EXPECT_EQ(BigMouthPuzzle::brushes.Count(), 2);
  // Leaves no bristles of this test's nodes behind for later tests.
  BigMouthPuzzle::brushes.Clear();
}

}  // namespace
