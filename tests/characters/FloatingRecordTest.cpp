#include "objects/Item.h"
#include "placement/VudizSurface.h"
#include "tests/characters/Bodies.h"

namespace {

class FloatingRecordTest : public Bodies {};

// A duck afloat in a pond bobs about its resting height. Saved mid-bob, it must still be saved at that height, or it
// would lie a little higher or lower at every visit.
TEST_F(FloatingRecordTest, WhatFloatsInAContainersWaterIsSavedAtItsRestingHeight) {
  const Ref<VudizSurface> pond = MakeSurface("Pond", SurfaceCollider::SurfaceType::Water, {0, -3, 0}, {10, 4});
  pond->MySaveState.ignoreSerialize = false;
  for (bool floats : {true, false}) {
    const Ref<Item> duck = MakeItem("Duck", {2, 0}, [&](Item& item) { item.FloatsOnWater = floats; });
    duck->transform()->SetParent(pond->transform());
    duck->AttachedToWaterSurface = &pond->SurfaceCollider;
    duck->isCurrentlyFloatingOnWater = floats;
    duck->WaterSortHeight(0, duck->AttachedToWaterSurface);  // Where it comes to rest, and bobs about.
    ASSERT_EQ(duck->ParentContainer(), pond);
    const float resting = duck->transform()->LocalPosition().y;

    duck->transform()->SetLocalPosition({2, resting + 0.3f, 0});  // Where a bob has it.
    const auto record = duck->ConstructSerializableObject().As<Item::SerializableItem>();
    record->IsActive = record->ParentSetByDerivedClass = true;
    record->HasUpdatedSceneAndSidewalkCategory = true;
    duck->BindRecord(record);
    record->Save();
    EXPECT_NEAR(record->yLocalPos, floats ? resting : resting + 0.3f, 1e-4f) << "floats " << floats;
    EXPECT_EQ(record->xLocalPos, 2);
    DestroyNow(duck->node());
  }
}

}  // namespace
