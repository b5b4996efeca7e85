#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "objects/ComponentContainer.h"
#include "placement/CollisionArea.h"
#include "placement/SceneDepthHandler.h"
#include "tests/support/Support.h"

namespace {

/// Free objects standing at chosen heights before one camera.
class DepthHandler : public testing::Test {
 protected:
  DepthHandler() {
    Scenes::LoadNow("Depth", Data::Array());
    const Ref<Node> eye = Node::Create("Camera");
    eye->SetPosition({0, 0, -100});
    camera_ = eye->AddComponent<Camera>();
    camera_->IsMain = true;
    eye->AddComponent<BehaviourUpdater>();
    SceneDepthHandler::Instance()->ShouldAdjustFarPlane = true;
  }

  Ref<ComponentContainer> Stand(const std::string& name, float y) {
    const Ref<Node> node = Node::Create(name);
    node->SetPosition({0, y, 0});
    const Ref<CollisionArea> area = node->AddComponent<CollisionArea>();
    const auto made = node->AddComponent<ComponentContainer>([&](ComponentContainer& container) {
      container.DepthSorting.SortingType = DepthSort::SortType::Base;
      container.DepthSorting.SortArea = area;
    });
    made->DepthSorting.OverrideAddToBaseDepthHandlers();
    return made;
  }

  static void MoveTo(Ref<ComponentContainer> object, float y) {
    object->node()->SetPosition({0, y, Z(object)});
    object->DepthSorting.Sort();
  }

  static float Z(Ref<ComponentContainer> object) { return object->node()->Position().z; }

  Ref<Camera> camera_;
};

// Lower feet stand nearer; a move is sorted at the end of the frame, and the far plane follows the last slab.
TEST_F(DepthHandler, ObjectsAreLaidOutByTheirFeetAtTheEndOfTheFrame) {
  const auto low = Stand("Low", 1), high = Stand("High", 2);
  low->DepthSorting.Sort();
  Frame::Step();
  EXPECT_LT(Z(low), Z(high));
  EXPECT_NEAR(camera_->Far, Z(high) + DepthSort::Padding / 2 + DepthSort::FarPlaneMargin - (-100), 1e-3f);

  MoveTo(low, 3);
  MoveTo(low, 3);
  EXPECT_LT(Z(low), Z(high)) << "not before the end of the frame";
  Frame::Step();
  EXPECT_GT(Z(low), Z(high));
}

// While the handler is disabled, requests are dropped rather than kept; a forced pass with nothing queued does
// nothing.
TEST_F(DepthHandler, RequestsMadeWhileDisabledAreDropped) {
  const auto low = Stand("Low", 1), high = Stand("High", 2);
  low->DepthSorting.Sort();
  Frame::Step();
  const float before = Z(low);

  SceneDepthHandler::Instance()->Disable();
  MoveTo(low, 3);
  SceneDepthHandler::Instance()->LateTick();
  SceneDepthHandler::Instance()->Enable();
  EXPECT_FALSE(SceneDepthHandler::Instance()->isDirty);
  Frame::Step();
  SceneDepthHandler::Instance()->LateTick();
  EXPECT_EQ(Z(low), before);

  low->DepthSorting.Sort();
  Frame::Step();
  EXPECT_GT(Z(low), Z(high));
}

// With Z sorting off the order is kept up, but no object moves until it is on again.
TEST_F(DepthHandler, WithZSortingOffTheOrderIsKeptButNothingMoves) {
  const auto low = Stand("Low", 1), high = Stand("High", 2);
  low->DepthSorting.Sort();
  Frame::Step();
  const float lowZ = Z(low), highZ = Z(high);

  SceneDepthHandler::Instance()->IsSortZEnabled = false;
  MoveTo(low, 3);
  Frame::Step();
  EXPECT_EQ(Z(low), lowZ);
  EXPECT_EQ(Z(high), highZ);

  SceneDepthHandler::Instance()->IsSortZEnabled = true;
  high->DepthSorting.Sort();
  Frame::Step();
  EXPECT_GT(Z(low), Z(high));
}

// The object held by a finger comes first, and the next slab starts a unit behind it.
TEST_F(DepthHandler, AnObjectForcedToTheFrontLeavesAGapBehindIt) {
  const auto low = Stand("Low", 1), high = Stand("High", 2);
  high->DepthSorting.ForceToFront = true;
  high->DepthSorting.Sort();
  Frame::Step();
  EXPECT_NEAR(Z(low) - Z(high), DepthSort::Padding + 1, 1e-4f);
}

}  // namespace
