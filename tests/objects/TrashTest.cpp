/*
 * Checks that a trash which takes only edibles ignores an inedible thing, both as a surface to
 * fall on and as a place to be let go over. One trough carries the trash, and two things alike but
 * for their edible flag are offered to it, first through FindSpecialSurface and then through
 * Attach.
 */
#include "engine/physics/Collider.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Item.h"
#include "objects/Trash.h"
#include "placement/CollisionArea.h"
#include "tests/support/Support.h"

namespace {

/// A thing with a unit box for its ground, whose bottom is at the origin.
Ref<Item> Thing(const std::string& name, bool edible) {
  const Ref<Node> node = Node::Create(name);
  // Raised by half the height of the unit box, so that its bottom lies at 0.5 - 0.5 = 0.
  node->SetPosition({0, 0.5f, 0});
  const Ref<CollisionArea> ground = node->AddComponent<CollisionArea>();
  return node->AddComponent<Item>([&](Item& made) {
    made.ScaleComponent.ScaleTransform = Node::Create("Scale", node);
    made.VudizCollisionDetector.GroundCollisionBox = ground;
    made.DepthSorting.SortingType = DepthSort::SortType::Base;
    made.DepthSorting.SortArea = ground;
    made.Trashable.Enabled = true;
    made.Trashable.Edible = edible;
  });
}

TEST(Trash, AFeedingSpotIsNoPlaceToLandForWhatCannotBeEaten) {
  Make<ResourcePackageGeneral>("Sounds");
  const Ref<Node> trough = Node::Create("Trough");
  const auto collider = trough->AddComponent<BoxCollider>();
  const auto opening = trough->AddComponent<CollisionArea>();
  trough->AddComponent<Trash>([&](Trash& made) {
    made.OnlyTrashEdibles = true;
    made.DepthSorting.SortingType = DepthSort::SortType::Base;
    made.DepthSorting.SortArea = opening;
  });
  const auto carrot = Thing("Carrot", true), bucket = Thing("Bucket", false);
  Frame::Step();
  // The hit is built by hand from the trough's collider, so the result does not hang on a physics
  // query finding it.
  const PlaysetObject::CollisionHits hits{{collider, {0, 0}}};

  EXPECT_FALSE(bucket->Trashable.FindSpecialSurface(hits, false)) << "it falls on as if the spot were not there";
  EXPECT_TRUE(carrot->Trashable.FindSpecialSurface(hits, false));

  // Let go with nothing else to take it, the bucket is not thrown in either.
  for (const auto& thing : {carrot, bucket}) {
    // Thing() leaves this area unset. Both get one before Attach, so the edible flag stays the
    // only difference between them.
    thing->Trashable.trashDetectionArea = thing->VudizCollisionDetector.GroundCollisionBox;
  }
  EXPECT_FALSE(bucket->Attachable.Attach());
  EXPECT_TRUE(carrot->Attachable.Attach());
}

}  // namespace
