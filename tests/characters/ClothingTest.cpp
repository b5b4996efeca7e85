/*
 * Checks who can put on which clothes, and what dressing changes on the wearer, the clothes and
 * the pieces worn before. Each test builds a wearer with a ClothingSpot and items that can be
 * worn, then calls Dress on the item's ClothingComponent. Dress answers at once whether the
 * clothes were accepted, while the effects on the spot and the body are checked after a frame.
 */
#include "characters/ArmAnimator.h"
#include "characters/CEXLibrary.h"
#include "characters/CharacterPartHelper.h"
#include "characters/ClothingSpot.h"
#include "characters/FaceAnimator.h"
#include "characters/LegAnimator.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "objects/Container.h"
#include "tests/characters/Bodies.h"
#include "tests/characters/ExpectedErrors.h"

namespace {

/// Lets the check of logged errors outlive the world.
struct ClothingTestLog {
  // C++ destroys base classes in the reverse of their listed order. ClothingTest names this one
  // before Bodies, so errors logged while the world is torn down are still seen.
  ExpectedErrors errors;
};

/// A character who can be dressed, and clothes that lie on it.
class ClothingTest : private ClothingTestLog, public Bodies {
 protected:
  /// Faces that smile when dressed, without features to show it.
  ClothingTest() {
    Ref<CEXLibrary> library = Assets::Create<CEXLibrary>();
    // All three lists get both expressions, so adult and baby wearers alike find the smile.
    for (auto* entries : {&library->BaseExpressions, &library->ExpressionsAdult, &library->ExpressionsBaby}) {
      for (auto expression : {CharacterExpression::Neutral, CharacterExpression::Happy}) {
        entries->Add({expression, Assets::Create<CEXConfig>()});
      }
    }
    Assets::Register("CEXLibrary", library);
  }

  Ref<ClothingSpot> Wearer(AgeSetting age, Vec2 at = {}) {
    Ref<Node> room = Asleep("Room");  // So that the character wakes only once it is whole.
    Ref<Character> character = MakeCharacter("Lina", {.age = age, .at = at, .parent = room});
    character->ScaleComponent.ScaleTransform = Node::Create("Scale", character->node());
    Ref<CharacterPartHelper> body = character->CharacterPartHelper;
    // Sleeves and trouser legs are drawn by the limb animators that the character already has;
    // only the front and back of the shirt need drawings of their own.
    body->SleeveLeftAnimator = character->LeftArmAnimator;
    body->SleeveRightAnimator = character->RightArmAnimator;
    body->PantLeftAnimator = character->LeftLegAnimator;
    body->PantRightAnimator = character->RightLegAnimator;
    body->ShirtFrontAnimator = Drawing("ShirtFront", character->node());
    body->ShirtBackAnimator = Drawing("ShirtBack", character->node());

    Ref<Node> node = Asleep("ClothingSpot", character->node());
    // The area comes first because the spot's initializer stores it.
    Ref<CollisionArea> area = node->AddComponent<CollisionArea>();
    Ref<ClothingSpot> spot = node->AddComponent<ClothingSpot>([&](ClothingSpot& made) {
      made.ClothingArea = area;
      made.FaceAnimator = Node::Create("Face", character->node())->AddComponent<FaceAnimator>();
    });
    // This only marks the spot as active. It sleeps on under the room until the next line wakes
    // the whole tree together.
    node->SetActive(true);
    room->SetActive(true);
    Frame::Step(1);
    return spot;
  }

  static Ref<MeshAnimator> Drawing(const std::string& name, Ref<Node> parent) {
    Ref<Node> node = Node::Create(name, parent);
    node->AddComponent<SVGMeshComponent>();
    node->AddComponent<SvgMeshInterface>();
    return node->AddComponent<MeshAnimator>();
  }

  Ref<Item> Clothes(const std::string& name, bool forBabies, Clothing::ClothesTagEnum tag = {}) {
    Ref<Item> clothes = MakeItem(name, {}, [&](Item& item) {
      item.ClothingComponent.Enabled = true;
      item.ScaleComponent.ScaleTransform = Node::Create("Drawing", item.node());
      item.ClothingComponent.ForBabies = forBabies;
      item.ClothingComponent.ClothesTag = tag;
      item.ClothingComponent.ShirtAnimation = Assets::Create<MeshAnimationAsset>();
      // Every piece of clothing gets exactly one pocket, which the tests reach as the first of
      // MyContainers. Its owner must be the item, since a filled pocket keeps that item from being
      // worn.
      Ref<Node> pocket = Node::Create("Pocket", item.node());
      pocket->AddComponent<Container>([&](Container& made) {
        made.Owner = &item;
        made.ContainerArea = pocket->AddComponent<CollisionArea>();
      });
    });
    return clothes;
  }
};

TEST_F(ClothingTest, ClothesFitOnlyThoseTheyAreMadeFor) {
  // The columns are the wearer's age, whether the clothes are for babies, and whether they fit.
  // They fit when both sides agree: a baby in baby clothes, or an adult in others.
  const std::tuple<AgeSetting, bool, bool> cases[] = {{AgeSetting::Adult, false, true},
                                                      {AgeSetting::Adult, true, false},
                                                      {AgeSetting::Baby, true, true},
                                                      {AgeSetting::Baby, false, false}};
  for (const auto& [age, forBabies, fits] : cases) {
    Ref<ClothingSpot> spot = Wearer(age);
    Ref<Item> clothes = Clothes("Shirt", forBabies);
    EXPECT_EQ(clothes->ClothingComponent.Dress(), fits);
    EXPECT_EQ(clothes->ClothingComponent.IsWorn, fits);
    Frame::Step(1);
    EXPECT_EQ(spot->CurrentClothingObject == clothes->node(), fits);
    // The spot's owner is the character and its parent is the room, so this removes the entire
    // wearer. The frame that follows lets the removal take effect before the next round makes
    // another wearer in the same place.
    Destroy(spot->owner->transform()->Parent());
    Frame::Step(1);
  }
}

TEST_F(ClothingTest, FullPocketsAndSleepersRefuseClothes) {
  Ref<ClothingSpot> spot = Wearer(AgeSetting::Adult);
  Ref<Item> clothes = Clothes("Shirt", false);
  // Each obstacle is removed before the next is tried, so each refusal has a single cause. The
  // success at the end shows that nothing else stood in the way.
  clothes->MyContainers.First()->HasContent = true;
  EXPECT_FALSE(clothes->ClothingComponent.Dress());
  clothes->MyContainers.First()->HasContent = false;
  // Sleep is reported by raising the character's own events, without putting it to bed.
  spot->owner->GoToSleep.Raise();
  EXPECT_FALSE(clothes->ClothingComponent.Dress());
  spot->owner->WakeUp.Raise();
  EXPECT_TRUE(clothes->ClothingComponent.Dress());
}

TEST_F(ClothingTest, NewClothesDropTheOldAndSkatesLiftTheWearer) {
  Ref<ClothingSpot> spot = Wearer(AgeSetting::Adult);
  // Measured before anything is worn, as the level that the later checks compare with.
  const float ground = spot->owner->GroundBox()->BoxTestRect.BlPos.y;
  Ref<Item> shirt = Clothes("Shirt", false), skates = Clothes("Skates", false, Clothing::ClothesTagEnum::IceSkates);
  Ref<Item> others = Clothes("OtherSkates", false, Clothing::ClothesTagEnum::IceSkates);
  ASSERT_TRUE(shirt->ClothingComponent.Dress());
  Frame::Step(1);
  EXPECT_FALSE(shirt->node()->IsActiveSelf()) << "worn clothes are hidden on their wearer";

  ASSERT_TRUE(skates->ClothingComponent.Dress());
  Frame::Step(1);
  EXPECT_TRUE(shirt->node()->IsActiveSelf());
  EXPECT_FALSE(shirt->ClothingComponent.IsWorn);
  // Dropped clothes must leave the spot as well as become visible again, or they would keep
  // following the wearer.
  EXPECT_NE(shirt->transform()->Parent(), spot->transform());
  EXPECT_FLOAT_EQ(spot->owner->GroundBox()->BoxTestRect.BlPos.y, ground - 0.11f);

  ASSERT_TRUE(others->ClothingComponent.Dress());
  Frame::Step(1);
  // The offset is not added up: changing skates for skates leaves the box 0.11 lower, not 0.22.
  EXPECT_FLOAT_EQ(spot->owner->GroundBox()->BoxTestRect.BlPos.y, ground - 0.11f) << "skates for skates";
  ASSERT_TRUE(shirt->ClothingComponent.Dress());
  Frame::Step(1);
  // Taking off the skates for a shirt undoes the offset in full.
  EXPECT_FLOAT_EQ(spot->owner->GroundBox()->BoxTestRect.BlPos.y, ground);
}

TEST_F(ClothingTest, ClothesThatABodyDoesNotShowAreWornUnseen) {
  Ref<ClothingSpot> spot = Wearer(AgeSetting::Adult);
  // The tag matches the costume made next, so the spot accepts it but leaves the body's drawings
  // alone.
  spot->DontRenderTag = Clothing::ClothesTagEnum::Skeleton;
  Ref<Item> costume = Clothes("Costume", false, Clothing::ClothesTagEnum::Skeleton);
  ASSERT_TRUE(costume->ClothingComponent.Dress());
  Frame::Step(1);
  EXPECT_EQ(spot->CurrentClothingObject, costume->node());
  // The costume does have a ShirtAnimation, as all clothes made here do, so an empty animator
  // means that it was held back on purpose.
  EXPECT_FALSE(spot->owner->CharacterPartHelper->ShirtFrontAnimator->Animation());

  Ref<Item> shirt = Clothes("Shirt", false);
  ASSERT_TRUE(shirt->ClothingComponent.Dress());
  Frame::Step(1);
  // A shirt without that tag is drawn on the same body, so the tag hides only the clothes that
  // match it.
  EXPECT_EQ(spot->owner->CharacterPartHelper->ShirtFrontAnimator->Animation(), shirt->ClothingComponent.ShirtAnimation);
}

}  // namespace
