/*
 * Sets up a main camera, a sun with its two bodies and a gradient mesh, then moves the camera's
 * far plane and checks after one frame each time where the gradient lies in depth.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "frame/BehaviourUpdater.h"
#include "placement/CollisionArea.h"
#include "placement/DepthSort.h"
#include "presentation/sky/CelestialBody.h"
#include "presentation/sky/Sun.h"
#include "tests/support/Support.h"

namespace {

// A location's camera, whose far plane the slabs move, and a sky gradient that must stay behind the last slab and
// still be drawn, wherever the plane goes.
TEST(Sun, KeepsItsSkyGradientBetweenTheLastSlabAndTheFarPlane) {
  Scenes::LoadNow("Empty", Data::Array());
  Preferences::Unload();
  const auto camera = Make<Camera>("Main Camera");
  camera->node()->AddComponent<BehaviourUpdater>();
  camera->node()->SetPosition({0, 0, -1000});
  camera->IsMain = true;
  camera->Near = 1000;
  const auto gradient = Make<MeshRenderer>("Sky gradient");
  // The gradient starts at z = 1500, well beyond each far plane tried below, so the upper bound
  // holds only if something moves it.
  gradient->node()->SetPosition({0, 0, 1500});
  const auto body = [](const char* name, Ref<Node> sky) {
    const auto made = Make<CelestialBody>(name, sky);
    made->Rays1 = made->Rays2 = Node::Create("Rays", made->node());
    return made;
  };
  const Ref<Node> sunNode = Node::Create("Sun");
  const Ref<Node> sky = Node::Create("Sky", sunNode);
  sunNode->AddComponent<Sun>([&](Sun& sun) {
    sun.DepthSorting.SortingType = DepthSort::SortType::Base;
    sun.DepthSorting.SortArea = sun.node()->AddComponent<CollisionArea>();
    sun.Sky = sky;
    sun.SunBody = body("SunBody", sky);
    sun.MoonBody = body("MoonBody", sky);
    sun.SkyGradientMeshFilter = gradient;
  });

  // The plane goes out and then back in, so the gradient has to follow it in both directions.
  for (const float far : {1020.f, 1031.5f, 1012.f}) {
    camera->Far = far;
    Frame::Step();
    // The camera sits at z = -1000, so a distance d from it lies at world z = d - 1000. With far =
    // 1020 the plane is at z = 20, and the last slab ends FarPlaneMargin before that.
    const float lastSlabEnd = -1000 + far - DepthSort::FarPlaneMargin;
    EXPECT_GT(gradient->node()->Position().z, lastSlabEnd) << far;
    EXPECT_LT(gradient->node()->Position().z, -1000 + far) << far;
  }
  Scenes::LoadNow("Empty", Data::Array());
}

}  // namespace
