/*
 * Puts hats and masks on a character's head and checks whether its hair shows and whether the hat
 * is heard. The fixture builds a character with hair, a hat spot and a mask spot in a sleeping
 * room and wakes them together. Headwear makes an item with the wanted wearing rules, and PutOn
 * and TakeOff attach it to a spot's depth sorter or detach it, then step time so that the change
 * is complete before a test looks.
 */
#include "characters/CEXLibrary.h"
#include "characters/HairSpot.h"
#include "characters/HatSpot.h"
#include "characters/MaskSpot.h"
#include "engine/render/MeshRenderer.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "tests/characters/Bodies.h"
#include "tests/characters/ExpectedErrors.h"

namespace {

/// Lets the check of logged errors outlive the world.
struct HatSpotTestLog {
  // Inherited ahead of Bodies, which makes it the last of the two to be destroyed; errors from the
  // world's own teardown are thus still seen.
  ExpectedErrors errors;
};

/// A character with hair, and spots for a hat and masks on its head.
class HatSpotTest : private HatSpotTestLog, public Bodies {
 protected:
  HatSpotTest() {
    Ref<CEXLibrary> library = Assets::Create<CEXLibrary>();
    for (auto* entries : {&library->BaseExpressions, &library->ExpressionsAdult}) {
      for (auto expression : {CharacterExpression::Neutral, CharacterExpression::Happy, CharacterExpression::Surprised})
        entries->Add({expression, Assets::Create<CEXConfig>()});
    }
    Assets::Register("CEXLibrary", library);
    package->Sfx_AttachHat = Clip("hat");

    // Everything under the room stays asleep until it is activated below, so the spots wake with
    // their owner set and the owner wakes with its hair in place.
    Ref<Node> room = Asleep("Room");
    character = MakeCharacter("Lina", {.parent = room, .arms = false, .legs = false});
    character->ScaleComponent.ScaleTransform = Node::Create("Scale", character->node());
    Ref<Node> hair = Drawn("HairFront", character->node());
    hair->AddComponent<HairSpot>([&](HairSpot& spot) {
      spot.Hairea = hair->AddComponent<CollisionArea>();
      for (const char* part : {"HairBack", "HairFacialFront", "HairFacialBack"})
        spot.ConnectedHair.Add(Drawn(part, character->node()));
    });
    Ref<Node> top = Node::Create("HatSpot", character->node());
    top->AddComponent<CollisionArea>();
    hat = top->AddComponent<HatSpot>([&](HatSpot& spot) { spot.Owner = character; });
    Ref<Node> face = Node::Create("MaskSpot", character->node());
    face->AddComponent<CollisionArea>();
    mask = face->AddComponent<MaskSpot>([&](MaskSpot& spot) { spot.Owner = character; });
    room->SetActive(true);
    Frame::Step(1);
  }

  static Ref<Node> Drawn(const std::string& name, Ref<Node> parent) {
    Ref<Node> node = Node::Create(name, parent);
    node->AddComponent<SVGMeshComponent>();
    node->AddComponent<SvgMeshInterface>();
    node->AddComponent<MeshAnimator>();
    return node;
  }

  // The configure callback runs while MakeItem is still setting the item up, so the rules are in
  // place before the item can be attached.
  Ref<Item> Headwear(const std::string& name, const std::function<void(AttachableComponent&)>& configure) {
    return MakeItem(name, {}, [&](Item& item) {
      item.ScaleComponent.ScaleTransform = Node::Create("Drawing", item.node());
      configure(item.Attachable);
    });
  }
  static void PutOn(Ref<Item> item, Ref<ComponentContainer> spot, float seconds = 1) {
    item->DepthSorting.AttachToParentDepthSorter(spot->transform());
    Frame::StepSeconds(seconds);
  }
  static void TakeOff(Ref<Item> item) {
    item->DepthSorting.DetachFromParentDepthSorter();
    Frame::StepSeconds(1);
  }
  // Hair is hidden through its renderer, so the renderer is asked here; the node may well stay
  // active.
  bool HairShows() const { return character->FrontHairSpot->GetComponent<MeshRenderer>()->IsEnabled(); }

  Ref<Character> character;
  Ref<HatSpot> hat;
  Ref<MaskSpot> mask;
};

TEST_F(HatSpotTest, AHatHidesTheHairUntilItComesOffWhateverTheMasksShow) {
  Ref<Item> cap = Headwear("Cap", [](AttachableComponent& worn) { worn.ShouldHatShowHairAndEars = false; });
  Ref<Item> glasses = Headwear(
      "Glasses", [](AttachableComponent& worn) { worn.ShowWhenMaskIsOn = AttachableComponent::ThingsToShow::Hair; });
  // Hair that was hidden from the start would make the later checks pass for nothing, so the test
  // stops here in that case.
  ASSERT_TRUE(HairShows());
  PutOn(cap, hat);
  EXPECT_EQ(hat->GetCurrentHat(), cap);
  EXPECT_FALSE(HairShows());
  PutOn(glasses, mask);
  EXPECT_FALSE(HairShows()) << "a mask that shows the hair does not undo the hat";
  // The glasses stay on, so the hair has to come back through the hat's removal alone.
  TakeOff(cap);
  EXPECT_FALSE(hat->GetCurrentHat());
  EXPECT_TRUE(HairShows());
}

TEST_F(HatSpotTest, AHatPutOnAsItAppearsMakesNoSound) {
  Ref<Item> early = Headwear("Early", [](AttachableComponent&) {});
  // Attached without a frame in between. The second that PutOn then waits would also let a delayed
  // sound be heard.
  PutOn(early, hat);
  EXPECT_EQ(sounds->Heard(), "") << "within a tenth of a second of being enabled";
  TakeOff(early);
  // A new item is needed, as the silence depends on how recently the item was enabled. Waiting 0.2
  // seconds takes it past the tenth.
  Ref<Item> late = Headwear("Late", [](AttachableComponent&) {});
  Frame::StepSeconds(0.2f);
  PutOn(late, hat);
  // Nothing clears the sounds in between, so a lone hat also shows that taking the early one off
  // was silent.
  EXPECT_EQ(sounds->Heard(), "hat");
}

}  // namespace
