#include "characters/CEXLibrary.h"
#include "characters/Character.h"
#include "characters/CharacterPartHelper.h"
#include "characters/HairSpot.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "persistence/IDcomponent.h"
#include "puzzles/Easter.h"
#include "tests/characters/Bodies.h"

namespace {

constexpr Color kAuburn{0.6f, 0.25f, 0.1f, 1};

/// A character with auburn hair, wearing the ice crown on a spot of its head.
class IceCrownTest : public Bodies {
 protected:
  IceCrownTest() {
    Ref<Node> room = Asleep("Room");
    character = MakeCharacter("Lina", {.parent = room, .arms = false, .legs = false});
    Ref<Node> hairNode = Drawn("HairFront", character->node());
    hair = hairNode->AddComponent<HairSpot>([&](HairSpot& spot) {
      spot.Hairea = hairNode->AddComponent<CollisionArea>();
      for (const char* part : {"HairBack", "HairFacialFront", "HairFacialBack"})
        spot.ConnectedHair.Add(Drawn(part, character->node()));
    });
    spot = Node::Create("HatSpot", character->node());
    room->SetActive(true);
    Frame::Step(1);
    character->FrontHairSpot = hair;
    character->CharacterPartHelper->HairFrontAnimator = hairNode->GetComponent<MeshAnimator>();
    hair->ChangeColor(kAuburn, HairSpot::DyeTypeEnum::Real, false, true);
    crown = MakeItem("IceCrown");
    crown->transform()->SetParent(spot);
    crown->StartCountedRoutine(Easter::Effect(crown, spot, character));
  }

  /// The colour the hair is drawn in.
  std::optional<Color> Shown() const {
    return hair->GetComponent<SvgMeshInterface>()->CachedAlternateColor(SvgMeshInterface::UserType::Hair);
  }

  static Ref<Node> Drawn(const std::string& name, Ref<Node> parent) {
    Ref<Node> node = Node::Create(name, parent);
    node->AddComponent<SVGMeshComponent>();
    node->AddComponent<SvgMeshInterface>();
    node->AddComponent<MeshAnimator>();
    return node;
  }

  Ref<Character> character;
  Ref<HairSpot> hair;
  Ref<Node> spot;
  Ref<Item> crown;
};

// The hair is only tinted: after a load the crown is an ordinary one, so a colour saved while it was worn would be
// white for good.
TEST_F(IceCrownTest, TheHairLooksWhiteWhileTheCrownIsWornAndKeepsItsOwnColour) {
  Frame::StepSeconds(Easter::kColouringSeconds + 0.5f);
  EXPECT_EQ(Shown(), Color::White());
  EXPECT_EQ(hair->CurrentColor, kAuburn);
  EXPECT_EQ(hair->DyeType(), HairSpot::DyeTypeEnum::Real);
}

// Giving back a colour taken from the hair as it whitens would leave it nearly white: its own colour comes back.
TEST_F(IceCrownTest, TakenOffHalfwayTheHairGetsItsOwnColourBack) {
  Frame::StepSeconds(Easter::kColouringSeconds / 2);
  EXPECT_NE(Shown(), kAuburn);
  crown->transform()->SetParent(nullptr);
  Frame::Step(2);
  EXPECT_EQ(Shown(), kAuburn);
  EXPECT_EQ(hair->CurrentColor, kAuburn);
  EXPECT_NE(hair->PrevColor(), Color::White());
}

/// The ice hole's key is built from the identities of the snowman's three snowballs, bottom first, with a hash that is
/// the same on every run and machine.
TEST(IceHoleKey, IsTheSnowballsIdentityHashesInStackingOrder) {
  struct Case {
    IDcomponent id;
    uint32_t hash;
  };
  const Case cases[] = {{{"SkiHill", 226}, 2173789217u},
                        {{"SkiHill", 227}, 2173789218u},
                        {{"SkiHill", 228}, 2173789219u},
                        {{"HarvestFestival", 1}, 3042382865u},
                        {{"", 0}, 16337u}};
  for (const Case& c : cases) EXPECT_EQ(c.id.GetHashCode(), c.hash) << c.id.ToString();
  EXPECT_EQ(std::string(Easter::kIceHoleKey),
            "2173789217"
            "2173789218"
            "2173789219");
}

}  // namespace
