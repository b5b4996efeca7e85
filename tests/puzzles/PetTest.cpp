/*
 * Drives a pet by calling its reactions directly and checks the sounds asked for, the particle
 * systems beneath it, its tilt and its parent. The fixture puts named clips into the package, so a
 * test can read what was played as a plain string. MakePet builds the pet asleep, so that its
 * settings are in place when it wakes, and then lets half a second pass. Tests that count sounds
 * clear the requests first, so that only what follows the clearing is compared.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "placement/VTouch.h"
#include "placement/VudizSurface.h"
#include "puzzles/Pet.h"
#include "tests/puzzles/Yard.h"

namespace {

class Pets : public Yard {
 protected:
  Pets() {
    package->Sfx_SleepAdult = Clip("snore");
    package->Sfx_CharacterLieDown = Clip("liedown");
    package->Sfx_PutInToilet = Clip("flush");
    package->Sfx_Farts = {Clip("fart0"), Clip("fart1"), Clip("fart2")};
    sleepEffect = Make<ParticleSystem>("Zzz");
  }

  /// A pet of 1 by 1 in play, a while after it woke.
  Ref<Pet> MakePet(std::optional<Tag> tag = {}) {
    const Ref<Node> root = Asleep("Kitten");
    const Ref<CollisionArea> area = AreaOn(root, {-0.5f, -0.5f}, {1, 1});
    const Ref<Pet> pet = ItemOn<Pet>(root, area, [&](Pet& made) {
      made.Attachable.AttachDetectionArea = area;
      made.Drag.Enabled = true;
      made.SleepParticles = sleepEffect;
      made.SleepRotation = 30;
      // Without a tag the pet gets no TagBehaviour at all, which is the plain case in the table of
      // the first test.
      if (!tag) return;
      made.TagBehaviour = root->AddComponent<Vimo::TagBehaviour>([&](Vimo::TagBehaviour& tags) {
        tags.Tags = {*tag};
        tags.Owner = &made;
      });
    });
    root->SetActive(true);
    Frame::StepSeconds(0.5f);
    return pet;
  }

  // MakePet puts no particle system under the pet, so this counts what BedReact has added;
  // inactive ones count too.
  static int SleepEffects(Ref<Pet> pet) {
    return pet->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive).Count();
  }

  static Ref<VudizSurface> MakeBed(const std::string& name, Vec3 at) {
    const Ref<Node> node = Asleep(name);
    node->SetPosition(at);
    node->AddComponent<BoxCollider>([&](BoxCollider& box) {
      // The box is centred on its offset: 1 ± 1 by 0.5 ± 0.5 runs from the node's origin to (2,
      // 1), the same rectangle as the area below.
      box.Size = {2, 1};
      box.Offset = {1, 0.5f};
    });
    const Ref<CollisionArea> area = AreaOn(node, {}, {2, 1});
    const Ref<VudizSurface> bed = node->AddComponent<VudizSurface>([&](VudizSurface& made) {
      made.SurfaceCollider.Type = SurfaceCollider::SurfaceType::Bed;
      made.SurfaceCollider.OverlapDetectionArea = area;
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = area;
    });
    node->SetActive(true);
    Frame::Step();
    return bed;
  }

  Ref<ParticleSystem> sleepEffect;
};

TEST_F(Pets, SleepSnoresAndShowsItsEffectOnlyWithAFaceToAnimateAndSound) {
  struct Case {
    bool animateFace, playSoundAndParticles;
    std::optional<Tag> tag;
    std::string heard;
    int effects;
  } cases[] = {
      {true, true, {}, "snore liedown", 1},
      {true, false, {}, "", 0},
      {false, true, {}, "", 0},
      {true, true, Tag::Crumpet, "snore liedown", 0},
  };
  // The tilt of 30 degrees is expected in each case, also where no sound or effect is. The tagged
  // pet is heard but shows no particles.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag ? "crumpet" : "") + (c.animateFace ? " face" : "") +
                 (c.playSoundAndParticles ? " sound" : ""));
    const Ref<Pet> pet = MakePet(c.tag);
    sounds->requests.Clear();
    pet->BedReact(DirectionX::Left, c.animateFace, /*rotate=*/true, false, c.playSoundAndParticles);
    Frame::StepSeconds(0.5f);
    EXPECT_EQ(sounds->Heard(), c.heard);
    EXPECT_EQ(SleepEffects(pet), c.effects);
    // DeltaAngle compares around the circle, so an angle read back as 390 or -330 would still
    // count as 30.
    EXPECT_NEAR(DeltaAngle(pet->transform()->LocalEulerAngles().z, 30), 0, 0.5f);
    DestroyNow(pet->node());
  }
}

TEST_F(Pets, APetPutToBedAsItWakesSnoresWithoutLyingDownAloud) {
  const Ref<Node> root = Asleep("Puppy");
  const Ref<Pet> pet = root->AddComponent<Pet>();
  root->SetActive(true);
  // No frame passes between waking and BedReact, unlike in MakePet; that is why "liedown" is
  // missing here.
  pet->BedReact(DirectionX::Left, true, false, false, true);
  EXPECT_EQ(sounds->Heard(), "snore");
}

TEST_F(Pets, ATouchWakesItAndTakesTheSleepEffectAway) {
  const Ref<Pet> pet = MakePet();
  pet->BedReact(DirectionX::Right, true, false, false, true);
  ASSERT_EQ(SleepEffects(pet), 1);
  pet->OnPick(VTouch(), true);
  Frame::Step(2);
  EXPECT_EQ(SleepEffects(pet), 0);
}

TEST_F(Pets, OnTheToiletEveryTouchFlushesOrFartsButNeverTheFirstFart) {
  const Ref<Pet> pet = MakePet();
  const Ref<Node> toilet = Node::Create("Toilet");
  toilet->Tag = "Toilet";
  pet->SitReact(Node::Create("Chair"));
  pet->OnPick(VTouch(), true);
  EXPECT_EQ(sounds->Heard(), "");

  pet->SitReact(toilet);
  std::set<std::string> heard;
  // Which sound comes is random, so many touches are needed to see the whole set. If the three
  // came equally often, 60 touches would miss one of them less than once in a billion runs.
  for (int i = 0; i < 60; ++i) {
    sounds->requests.Clear();
    pet->OnPick(VTouch(), true);
    ASSERT_EQ(sounds->requests.Count(), 1);
    heard.insert(sounds->Heard());
    EXPECT_GE(sounds->requests[0]->Pitch, 1.4f);
    EXPECT_LT(sounds->requests[0]->Pitch, 1.8f);
  }
  EXPECT_EQ(heard, (std::set<std::string>{"flush", "fart1", "fart2"}));

  // Tapped, it stays seated; lifted off, it does not.
  pet->OnRelease(VTouch(), true);
  EXPECT_TRUE(pet->SittingOnToilet);
  // HoldStart alone tells the two releases apart: unset, the pet stays seated; set, it has been
  // lifted off.
  pet->HoldStart = true;
  pet->OnRelease(VTouch(), true);
  EXPECT_FALSE(pet->SittingOnToilet);
}

TEST_F(Pets, ReleasedOverTwoBedsItLiesInTheFirstThatTakesIt) {
  // The beds reach from x -1 to 1 and from -0.5 to 1.5, so both lie under a pet 1 unit wide at the
  // origin.
  const Ref<VudizSurface> first = MakeBed("Basket", {-1, -1, 0});
  const Ref<VudizSurface> second = MakeBed("Cushion", {-0.5f, -1, -0.1f});
  // The order in BedColliders decides which bed is tried first, so the test stops here if that
  // order is not the one it relies on.
  ASSERT_GE(VudizSurface::BedColliders.IndexOf(&second->SurfaceCollider),
            VudizSurface::BedColliders.IndexOf(&first->SurfaceCollider));
  const Ref<Pet> pet = MakePet();
  EXPECT_TRUE(pet->MiddleOnRelease(VTouch()));
  EXPECT_EQ(pet->transform()->Parent(), first->transform());
}

}  // namespace
