/*
 * Checks that a breath area hangs one breath on each owner's mouth while the owner is inside, and
 * takes it away on leaving or when the area is switched off. Tests call the enter and exit events
 * directly and count the breath clones found below an owner.
 */
#include "characters/BreathArea.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Mouth.h"
#include "placement/CollisionArea.h"
#include "placement/VudizSurface.h"
#include "tests/characters/Faces.h"

namespace {

/// A cold corner, and those who walk into it. Their own hooks may still be missing.
class BreathAreaTest : public Faces {
 protected:
  // Dereferences `area`, so each test has to leave a live one behind. The crowd goes first, while
  // the area still exists.
  ~BreathAreaTest() override {
    for (Ref<Node> root : {crowd, area->node()}) DestroyNow(root);
  }

  Ref<BreathArea> MakeArea(bool underwater) {
    Ref<Node> node = Node::Create("Cold");
    node->AddComponent<CollisionArea>();
    return node->AddComponent<BreathArea>([&](BreathArea& made) {
      made.breathParticles = breath;
      made.isUnderwaterArea = underwater;
    });
  }

  template <class Owner>
  Ref<Owner> Breather(const std::string& name, Ref<Node> parent) {
    Ref<Owner> owner = Awake<Owner>(name, parent, MakeFace());
    owner->MyMouth = Node::Create("Mouth", owner->node())->template AddComponent<Mouth>([&](Mouth& mouth) {
      mouth.EatParticles = crumbs;
    });
    return owner;
  }

  static int Breaths(Ref<PlaysetObject> owner) {
    int count = 0;
    // Counts the whole subtree by the name a clone gets, so the breath of a pet carried by a
    // character counts for the character too.
    for (Ref<Node> node : owner->transform()->Subtree()) count += node->Name == "Breath(Clone)" ? 1 : 0;
    return count;
  }

  LogCapture log;
  Ref<Node> breath = Asleep("Breath");
  Ref<ParticleSystem> crumbs = Asleep("Crumbs")->AddComponent<ParticleSystem>();
  Ref<Node> crowd = Node::Create("Crowd");
  Ref<BreathArea> area;
};

}  // namespace

TEST_F(BreathAreaTest, ShowsOneBreathAtEachMouthWhileInside) {
  area = MakeArea(false);
  Ref<Character> lina = Breather<Character>("Lina", crowd);
  Ref<Pet> hat = Breather<Pet>("Hamster", lina->node());
  area->EnterEvent(lina);
  // Entering twice must not add a second breath: the count stays at one for Lina and one for the
  // hamster.
  area->EnterEvent(lina);
  EXPECT_EQ(Breaths(lina), 2) << "its own, and that of the pet on its head";
  EXPECT_EQ(Breaths(hat), 1);
  // She walks out with the pet, which notices the areas it is in by itself too.
  lina->transform()->SetPosition({100, 0, 0});
  area->ExitEvent(lina);
  Frame::Step(1);
  EXPECT_EQ(Breaths(lina), 0);

  lina->transform()->SetPosition({0, 0, 0});
  area->EnterEvent(lina);
  // Switching the area off has to clear the breath without any exit event.
  area->node()->SetActive(false);
  Frame::Step(1);
  EXPECT_EQ(Breaths(lina), 0);
  EXPECT_TRUE(OnlyExpectedErrors(log));
}

TEST_F(BreathAreaTest, UnderwaterOnlyThoseUnderWaterBreathe) {
  const Ref<VudizSurface> pond = Asleep("Pond")->AddComponent<VudizSurface>();
  const Ref<SurfaceCollider> water = &pond->SurfaceCollider;
  // A pet attached to water shows no breath in an ordinary area; in an underwater area it does,
  // unless it floats.
  const struct {
    bool underwater, inWater, floats;
    int breaths;
  } kCases[] = {
      {false, false, false, 1},
      {false, true, false, 0},
      {true, true, false, 1},
      {true, true, true, 0},
  };
  for (const auto& [underwater, inWater, floats, breaths] : kCases) {
    area = MakeArea(underwater);
    Ref<Pet> pet = Breather<Pet>("Fish", crowd);
    if (inWater) pet->AttachedToWaterSurface = water;
    pet->UseFloatBool = floats;
    area->EnterEvent(pet);
    EXPECT_EQ(Breaths(pet), breaths) << underwater << inWater << floats;
    DestroyNow(area->node());
  }
  // The loop destroyed its last area, and the destructor needs one to take down.
  area = MakeArea(false);
  EXPECT_TRUE(OnlyExpectedErrors(log));
}
