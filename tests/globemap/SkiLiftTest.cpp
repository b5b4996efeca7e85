/*
 * Checks that pausing a ski lift also stops the wheel animators on pole nodes that are not part of
 * the lift. The link is the static list GlobeMapSkiLift::additionalAnimatorsToPause, which grows
 * by one for each pole here and must shrink again when a pole's node is destroyed.
 */
#include "globemap/GlobeMapSkiLift.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "tests/support/Support.h"

namespace {

/// A pole whose wheels turn on and on.
Ref<MeshAnimator> Pole(const std::string& name, Ref<MeshAnimationAsset> turning) {
  const Ref<Node> node = Node::Create(name);
  // The node stays inactive until it has both the configured animator and the pole component, so
  // neither starts while the other is absent.
  node->SetActive(false);
  const Ref<MeshAnimator> wheels = node->AddComponent<MeshAnimator>([&](MeshAnimator& made) {
    made.AnimationAsset = turning;
    made.AutoPlay = true;
    made._loop = -1;
  });
  node->AddComponent<SkiLiftPole>();
  node->SetActive(true);
  return wheels;
}

TEST(SkiLift, ThePolesWheelsStopAndGoWithTheLiftAndAPoleGoneIsForgotten) {
  const Ref<MeshAnimationAsset> turning = Assets::Create<MeshAnimationAsset>();
  for (const char* frame : {"spoke0", "spoke1", "spoke2", "spoke3"})
    turning->frameReferences.Add(SVGMeshResource::Reference::Named("Test", frame));
  turning->FPS = 10;
  // The list is static and may already hold entries, so later counts are compared with this one,
  // not with zero.
  const int before = GlobeMapSkiLift::additionalAnimatorsToPause.Count();
  const Ref<MeshAnimator> low = Pole("PoleWheelLow", turning), high = Pole("PoleWheelHigh", turning);
  const Ref<GlobeMapSkiLift> lift = Make<GlobeMapSkiLift>("Gondola");
  Frame::Step();
  ASSERT_TRUE(low->IsPlaying() && high->IsPlaying());

  lift->Pause(true);
  EXPECT_FALSE(low->IsPlaying());
  EXPECT_FALSE(high->IsPlaying());
  lift->Pause(false);
  EXPECT_TRUE(low->IsPlaying());
  EXPECT_TRUE(high->IsPlaying());

  Destroy(high->node());
  Frame::Step();
  EXPECT_EQ(GlobeMapSkiLift::additionalAnimatorsToPause.Count(), before + 1) << "as a map left behind leaves it";
  Destroy(low->node());
  Frame::Step();
  EXPECT_EQ(GlobeMapSkiLift::additionalAnimatorsToPause.Count(), before);
}

}  // namespace
