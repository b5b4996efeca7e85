/*
 * Checks how a pool lends out a limited number of generic clothes items and reshapes them into the
 * clothes asked for. The fixture registers the blueprint and describes two kinds of clothes before
 * the pool is loaded. The tests then take and return items, comparing them by identity to see
 * which were reused.
 */
#include "characters/ClothesPool.h"
#include "objects/Item.h"
#include "tests/characters/ExpectedErrors.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kBlueprintPath = "Assets/Characters/Clothes/ClothesBlueprint";
constexpr const char* kShirt = "Assets/Characters/Clothes/Shirt.prefab";
constexpr const char* kDress = "Assets/Characters/Clothes/Dress.prefab";

/// A pool of the generic clothes item, which knows a shirt and a dress.
class ClothesPoolTest : public testing::Test {
 protected:
  ClothesPoolTest() {
    // Must be registered before the pool is made, because the pool's clothesBlueprint is loaded
    // from the same path.
    world.AddTemplate(kBlueprintPath, Data::FromJson(R"({"name": "ClothesBlueprint", "components": [
      {"class": "CollisionArea"},
      {"class": "Item", "ClothingComponent": {"Enabled": true},
       "DepthSorting": {"SortingType": "Base", "SortArea": "."}}],
      "children": [{"name": "Pocket", "components": [{"class": "CollisionArea"}, {"class": "Container"}]}]})"));
    Ref<ClothesPoolCache> cache = Assets::Create<ClothesPoolCache>();
    for (const char* path : {kShirt, kDress}) {
      PooledClothes clothes;
      clothes.TemplatePath = path;
      clothes.Name = PooledClothes::NameForPath(path);
      // As many areas as the blueprint has CollisionArea components: one on the item and one on
      // its pocket.
      clothes.AllAreas.Resize(2);
      // Only the dress is for babies, so this flag tells whether a lent item took on the right
      // clothes.
      clothes.ForBabies = clothes.Name == "Dress";
      cache->PooledClothes.Add(clothes);
    }
    pool = Node::Create("ClothesPool")->AddComponent<ClothesPool>([&](ClothesPool& pool) {
      pool.clothesBlueprint = Assets::Load<Item>(kBlueprintPath);
      pool.clothesPoolCache = cache;
    });
    ClothesPool::LoadPoolClothes();
  }

  Ref<Item> Take(const char* path) { return pool->GetClothes(path)->GetComponent<Item>(); }

  ExpectedErrors errors;  // Outlives the world, whose end may log errors too.
  TestWorld world;
  Ref<ClothesPool> pool;
};

TEST_F(ClothesPoolTest, ClothesInPlayBeyondThePoolGetAnItemOfTheirOwn) {
  List<Ref<Item>> taken;
  // The bound is inclusive, so one more item is taken than the pool holds. Even turns take a dress
  // and odd ones a shirt.
  for (int i = 0; i <= ClothesPool::MAX_CLOTHES_AMOUNT; ++i) taken.Add(Take(i % 2 ? kShirt : kDress));
  for (int i = 0; i < taken.Count(); ++i) {
    // IndexOf gives the first match: if the items at 1 and 3 were the same, it would return 1 for
    // 3 and fail.
    EXPECT_EQ(taken.IndexOf(taken[i]), i) << "every set of clothes has an item of its own";
    EXPECT_EQ(taken[i]->node()->Name, i % 2 ? "Shirt" : "Dress");
    EXPECT_EQ(taken[i]->ClothingComponent.ForBabies, i % 2 == 0);
  }
}

TEST_F(ClothesPoolTest, ReturnedClothesAreTakenBackAsTheyAre) {
  Ref<Item> shirt = Take(kShirt);
  pool->ReturnClothes(shirt, false);
  EXPECT_EQ(shirt->transform()->Parent(), pool->ClothesTransform);
  EXPECT_EQ(Take(kShirt), shirt);

  // The shirt is now the latest to come in, so a request for other clothes must use an item that
  // has waited longer.
  pool->ReturnClothes(shirt, false);
  EXPECT_NE(Take(kDress), shirt) << "the item that came in first is reshaped";
  pool->ClearCache();
  EXPECT_NE(Take(kShirt), shirt) << "a cleared pool remembers nothing";
  EXPECT_EQ(shirt->node()->Name, ClothesPool::DEFAULT_CLOTHES_NAME);
}

// Clothes given back twice, by their wearer and by their record, are still one item: handed out twice, the second
// taker would pull them off the first.
TEST_F(ClothesPoolTest, ClothesGivenBackTwiceAreHandedOutOnce) {
  Ref<Item> shirt = Take(kShirt);
  pool->ReturnClothes(shirt, false);
  pool->ReturnClothes(shirt, false);
  EXPECT_EQ(Take(kShirt), shirt);
  // Takes more than the pool holds, so a second entry for the shirt would surface in one of these
  // turns.
  for (int i = 0; i <= ClothesPool::MAX_CLOTHES_AMOUNT; ++i) ASSERT_NE(Take(kDress), shirt) << "the dress taken " << i;
  EXPECT_EQ(shirt->node()->Name, "Shirt");
}

TEST_F(ClothesPoolTest, UnknownClothesAreAFault) {
  EXPECT_THROW(pool->GetClothes("Assets/Hat.prefab"), Fault);
  EXPECT_THROW(pool->GetPooledClothes("Assets/Hat.prefab"), Fault);
}

}  // namespace
