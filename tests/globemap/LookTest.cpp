/*
 * Checks the scenery of the map: where clouds come in, how far the look of one district has
 * blended into that of its neighbour, and where flyers and clouds start. Each test opens the map
 * first, because these objects work from its strip and districts. The last test also makes sure
 * that scenery leaves the game's own random sequence untouched.
 */
#include "globemap/GlobeMapCloudController.h"
#include "globemap/GlobeMapDistrictVariableLerper.h"
#include "globemap/GlobeMapFlyingObject.h"
#include "tests/globemap/GlobeMap.h"
#include "tests/support/Support.h"

TEST_F(GlobeMap, ACloudComesInFromTheSideThatTheStripMovesAwayFrom) {
  Open(3);
  const Ref<Node> clouds = Node::Create("Clouds");
  // The child nodes are the pool that clouds are taken from. Three spawns below use up three
  // children, so none is left over at the end.
  for (int i = 0; i < 3; i++) Node::Create("Cloud", clouds);
  // With a single variation of probability 1 the height is certain to be 2, which leaves only the
  // side to be tested.
  const Ref<GlobeMapCloudController> sky = clouds->AddComponent<GlobeMapCloudController>(
      [](GlobeMapCloudController& sky) { sky.distanceVariations = {{.LocalPosY = 2, .Probability = 1}}; });
  const float edge =
      GlobeMapCloudController::VISIBLE_AREA_RADIUS - GlobeMapCloudController::VISIBLE_AREA_EDGE_DISTANCE_TO_SPAWN_AT;
  // A positive delta brings the cloud in at the left edge and a negative one at the right. Zero
  // has no direction and is treated like a positive delta.
  for (const auto [delta, x] : {std::pair{0.5f, -edge}, {-0.5f, edge}, {0.f, -edge}}) {
    sky->SpawnCloud(delta);
    const Vec3 at = sky->CloudsInUse().Last().Transform->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, x) << delta;
    EXPECT_FLOAT_EQ(at.y, 2);
  }
  EXPECT_TRUE(sky->AvailableClouds().Empty());
}

TEST_F(GlobeMap, TheBlendRunsFromNothingInTheMiddleToHalfAtTheLoopThreshold) {
  Open(4);
  // Progress is the distance from the middle of the centre district, on either side: 1.25 lies
  // 0.25 towards District 2, and 0.75 lies 0.25 towards District 0. Exactly in the middle the
  // following district, 2, is named as the neighbour.
  for (const auto [looped, progress, neighbour] : {std::tuple{1.f, 0.f, 2}, {1.25f, 0.25f, 2}, {0.75f, 0.25f, 0}}) {
    JumpTo(looped);
    Ref<GlobeDistrict> centre, next;
    EXPECT_NEAR(GlobeMapDistrictVariableLerper::GetProgressToNeighborDistrict(centre, next), progress, 1e-3f);
    EXPECT_EQ(centre->Data->Name, "District 1");
    EXPECT_EQ(next->Data->Name, fmt::format("District {}", neighbour)) << looped;
  }
}

TEST_F(GlobeMap, FlyersAndCloudsStartAnywhereWithAChanceOfTheMapsOwn) {
  Open(2);
  // This is taken before anything spawns and compared with Random::Value() at the end. A single
  // draw from the shared generator in between would shift the sequence and fail the test.
  const GamesChance gameChance(3);
  bool overFirst = false, overLast = false;
  // If both districts are equally likely, forty flyers miss one of them with a chance of about 2
  // in 10^12.
  for (int i = 0; i < 40; i++) {
    const Ref<GlobeMapFlyingObject> flyer = Node::Create("Flyer")->AddComponent<GlobeMapFlyingObject>();
    overFirst |= flyer->DistrictIndex() == 0;
    overLast |= flyer->DistrictIndex() == 1;
  }
  bool lastCloudFirst = false;
  for (int i = 0; i < 40 && !lastCloudFirst; i++) {
    const Ref<Node> clouds = Node::Create("Clouds");
    Node::Create("Cloud", clouds);
    const Ref<Node> last = Node::Create("Cloud", clouds);
    const Ref<GlobeMapCloudController> sky = clouds->AddComponent<GlobeMapCloudController>(
        [](GlobeMapCloudController& sky) { sky.distanceVariations = {{.LocalPosY = 2, .Probability = 1}}; });
    sky->SpawnCloud(0);
    // The spawned cloud is the second of two children. Seeing it even once shows that the pool is
    // not simply used from the front.
    lastCloudFirst = sky->CloudsInUse().Last().Transform == last;
  }
  EXPECT_TRUE(overFirst);
  EXPECT_TRUE(overLast);
  EXPECT_TRUE(lastCloudFirst);
  EXPECT_EQ(Random::Value(), gameChance.Next());
}
