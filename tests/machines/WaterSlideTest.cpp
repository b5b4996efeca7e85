/*
 * Sends characters down a water slide and checks that they shrink out of sight, that the lights
 * follow them, and that they come out whole. A test builds the slide with MakeSlide, makes riders
 * near the top and passes them to SendDown, which attaches them to the start surface; the slide
 * then lists them in slidingObjects. Time moves only as frames are stepped, after which scale,
 * touch state and lights are read back. MakeSlide has to come first, since SendDown uses the
 * surface it stores.
 */
#include "machines/WaterSlide.h"
#include "objects/Container.h"
#include "tests/rides/Fairground.h"

namespace {

class WaterSlideTest : public Fairground {
 protected:
  /// A slide of two seconds with five lights, its start surface at the top and its exits at the bottom.
  Ref<WaterSlide> MakeSlide() {
    top = MakeSurface("Top", SurfaceCollider::SurfaceType::Chair, {0, 5, 0});
    const Ref<Node> node = Asleep("Slide");
    exit = Node::Create("Exit", node);
    exit->SetPosition({8, 0, 0});
    List<Ref<ComponentContainer>> lights;
    for (int i = 0; i < 5; ++i) {
      const Ref<ComponentContainer> light = Make<ComponentContainer>("Light", node);
      light->node()->AddComponent<MeshRenderer>();
      lights.Add(light);
    }
    const Ref<WaterSlide> slide = node->AddComponent<WaterSlide>([&](WaterSlide& made) {
      made.characterSurfaces = {top};
      made.exitTransformCharacters = exit;
      made.exitTransformItems = exit;
      made.progressLights = lights;
    });
    // Switched on only after the surface, exit and lights are set, so the slide never runs half
    // wired.
    node->SetActive(true);
    Frame::Step();
    return slide;
  }

  // Attaching to the depth sorter of the start surface is what begins a ride, and the frame after
  // it lets the slide take the rider.
  void SendDown(Ref<PlaysetObject> object) {
    object->DepthSorting.AttachToParentDepthSorter(top->transform());
    Frame::Step();
  }

  /// Someone who can be touched, by the top of the slide.
  Ref<Character> Rider(const std::string& name, float x) {
    return MakeCharacter(name, {.at = {x, 5}, .build = [](Ref<Node> body) { body->AddComponent<TouchInputParser>(); }});
  }

  static float Scale(Ref<PlaysetObject> object) { return object->ScaleComponent.ScaleTransform->LocalScale().x; }

  /// The lit lights, as a row of digits.
  static std::string Lit(Ref<WaterSlide> slide) {
    // The digits follow the order of progressLights, so "10000" means that just the first light is
    // on.
    std::string lit;
    for (Ref<ComponentContainer> light : slide->progressLights)
      lit += light->GetComponent<MeshRenderer>()->IsEnabled() ? '1' : '0';
    return lit;
  }

  Ref<VudizSurface> top;
  Ref<Node> exit;
};

TEST_F(WaterSlideTest, ARiderVanishesIntoTheTubeBehindItsLightsAndLandsAtTheBottomWhole) {
  const Ref<WaterSlide> slide = MakeSlide();
  const Ref<Character> lina = Rider("Lina", 1);
  SendDown(lina);
  ASSERT_EQ(slide->slidingObjects.Count(), 1);
  // Copied now, because the entry is gone from the list once the ride ends. The bounds below allow
  // 0.75 s either side of two seconds.
  const float time = slide->slidingObjects[0].duration;
  EXPECT_GE(time, 1.25f);
  EXPECT_LE(time, 2.75f);
  EXPECT_TRUE(lina->TouchParser->TouchBusy);
  EXPECT_EQ(Lit(slide), "10000");
  Run(1);
  EXPECT_FLOAT_EQ(Scale(lina), 0);
  EXPECT_NE(Lit(slide), "10000");
  // One second has already passed, so running the full duration again goes well beyond the end of
  // the ride.
  Run(time);
  EXPECT_TRUE(slide->slidingObjects.Empty());
  EXPECT_FLOAT_EQ(Scale(lina), 1);
  EXPECT_FALSE(lina->TouchParser->TouchBusy);
  EXPECT_NEAR(lina->transform()->Position().x, 8, 0.01f);
  EXPECT_EQ(Lit(slide), "00000");
}

TEST_F(WaterSlideTest, TwoFinishingInOneFrameBothComeOut) {
  const Ref<WaterSlide> slide = MakeSlide();
  const Ref<Character> lina = Rider("Lina", 1);
  const Ref<Character> ben = Rider("Ben", 1.5f);
  SendDown(lina);
  SendDown(ben);
  // The riders set off a frame apart. Giving both entries the same timer, by reference, makes them
  // end in the same frame, so two entries have to leave the list in one pass.
  for (SlidingObject& sliding : slide->slidingObjects) sliding.timer = 0.5f;
  Run(1);
  EXPECT_TRUE(slide->slidingObjects.Empty());
  EXPECT_FLOAT_EQ(Scale(lina), 1);
  EXPECT_FLOAT_EQ(Scale(ben), 1);
}

TEST_F(WaterSlideTest, ASlideSwitchedOffMidwayLetsItsRiderOutWholeAndDoesNotTakeThemAgain) {
  const Ref<WaterSlide> slide = MakeSlide();
  const Ref<Character> lina = Rider("Lina", 1);
  SendDown(lina);
  Run(1);
  ASSERT_LT(Scale(lina), 1);
  slide->node()->SetActive(false);
  EXPECT_FLOAT_EQ(Scale(lina), 1);
  EXPECT_FALSE(lina->TouchParser->TouchBusy);
  slide->node()->SetActive(true);
  Frame::Step(10);
  EXPECT_TRUE(slide->slidingObjects.Empty());
  EXPECT_FLOAT_EQ(Scale(lina), 1) << "the tube does not seize them again";
  // Four seconds is more than the longest ride allowed above, 2.75 s, so the rider must still be
  // whole after any ride could have ended.
  Run(4);
  EXPECT_FLOAT_EQ(Scale(lina), 1);
}

}  // namespace
