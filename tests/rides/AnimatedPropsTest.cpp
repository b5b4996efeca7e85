/*
 * Drives three props with scripted picks, daylight and frame steps, then reads back their animator
 * frames, clock and scale. Each test builds its prop under a node that is still asleep, fills in
 * the component's fields, wakes the node and steps frames, so the component has its animators and
 * parsers in place when it wakes. Daylight is static state shared between tests, so the fixture
 * puts it back when a test ends.
 */
#include "engine/render/MeshRenderer.h"
#include "presentation/sky/Sun.h"
#include "rides/FlippableBook.h"
#include "rides/TVGlowSimulator.h"
#include "rides/TreehouseSolarPanel.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"

namespace {

class AnimatedProps : public Yard {
 protected:
  // The night set by the solar panel test would otherwise last into later tests of the same run.
  // The destructor also runs after a failed expectation.
  ~AnimatedProps() override { Sun::SetIsDay(true); }
};

TEST_F(AnimatedProps, ABookTurnsOneSpreadEachWayAndNotPastItsCovers) {
  const Ref<MeshAnimationAsset> pages = MakeSquaresAnimation(5, "pages");
  const Ref<Node> node = Asleep("Book");
  const auto page = [&](const char* name) {
    const Ref<Node> made = Node::Create(name, node);
    made->AddComponent<TouchInputParser>();
    return AddAnimator(made, pages);
  };
  const Ref<MeshAnimator> left = page("Left"), right = page("Right"), turnLeft = page("TurnLeft"),
                          turnRight = page("TurnRight");
  const Ref<FlippableBook> book = node->AddComponent<FlippableBook>([&](FlippableBook& made) {
    made.leftTouch = left->GetComponent<TouchInputParser>();
    made.rightTouch = right->GetComponent<TouchInputParser>();
    made.leftAnimator = left;
    made.rightAnimator = right;
    made.leftFlipAnimator = turnLeft;
    made.rightFlipAnimator = turnRight;
    made.flipFrames = {1, 3};
  });
  node->SetActive(true);
  Frame::Step();
  const auto spreads = [&] { return fmt::format("{}/{}", left->CurrentFrame, right->CurrentFrame); };
  // The pick is raised on the page's own parser, and the second of frames after it lets the turn
  // finish. Without that wait the next pick could fall into the turn and be ignored.
  const auto pick = [](Ref<MeshAnimator> side) {
    side->GetComponent<TouchInputParser>()->OnPick.Raise(VTouch(), true);
    Frame::StepSeconds(1);
  };

  pick(left);
  EXPECT_EQ(spreads(), "0/0") << "Nothing before the first spread";
  // Five squares give frames 0 to 4, so 3 is one spread before the last and a single pick on the
  // right reaches 4/4.
  right->Jump(3);
  left->Jump(3);
  pick(right);
  EXPECT_EQ(spreads(), "4/4");
  EXPECT_FALSE(book->IsTurning());
  pick(right);
  EXPECT_EQ(spreads(), "4/4") << "Nothing after the last";
  pick(left);
  EXPECT_EQ(spreads(), "3/3");
}

TEST_F(AnimatedProps, ABookIgnoresPicksWhileAPageTurns) {
  const Ref<MeshAnimationAsset> pages = MakeSquaresAnimation(5, "pages");
  const Ref<Node> node = Asleep("Book");
  const Ref<MeshAnimator> left = AddAnimator(Node::Create("Left", node), pages);
  const Ref<MeshAnimator> right = AddAnimator(Node::Create("Right", node), pages);
  const Ref<MeshAnimator> turning = AddAnimator(Node::Create("Turning", node), pages);
  const Ref<TouchInputParser> leftTouch = left->node()->AddComponent<TouchInputParser>();
  const Ref<TouchInputParser> rightTouch = right->node()->AddComponent<TouchInputParser>();
  const Ref<FlippableBook> book = node->AddComponent<FlippableBook>([&](FlippableBook& made) {
    made.leftTouch = leftTouch;
    made.rightTouch = rightTouch;
    made.leftAnimator = left;
    made.rightAnimator = right;
    made.leftFlipAnimator = made.rightFlipAnimator = turning;
    made.flipFrames = {1, 3};
  });
  node->SetActive(true);
  Frame::Step();
  // No frame is stepped after this pick, so the next two checks see the turn just begun, with both
  // parsers busy.
  rightTouch->OnPick.Raise(VTouch(), true);
  EXPECT_TRUE(book->IsTurning());
  EXPECT_TRUE(rightTouch->TouchBusy && leftTouch->TouchBusy);
  Frame::StepSeconds(1);
  EXPECT_FALSE(book->IsTurning());
  EXPECT_EQ(left->CurrentFrame, 1);
}

TEST_F(AnimatedProps, TheSolarPanelTurnsByDayAndRestsOnItsFirstFrameWithinAFrameOfNightfall) {
  const Ref<MeshAnimationAsset> frames = MakeSquaresAnimation(4, "panel");
  const Ref<Node> node = Asleep("Treehouse");
  const Ref<MeshAnimator> panel = AddAnimator(Node::Create("Panel", node), frames);
  panel->SetLoop(-1);
  const Ref<MeshAnimator> light = AddAnimator(Node::Create("Light", node), frames);
  node->AddComponent<TreehouseSolarPanel>([&](TreehouseSolarPanel& made) {
    made.animator = panel;
    made.light = light;
  });
  Sun::SetIsDay(true);
  node->SetActive(true);
  Frame::StepSeconds(0.25f);
  EXPECT_TRUE(panel->IsPlaying());
  EXPECT_EQ(light->CurrentFrame, 1);
  Sun::SetIsDay(false);
  // One step is all the panel gets to notice the night: it must stop on frame 0, and the light
  // must go from frame 1 back to 0.
  Frame::Step();
  EXPECT_FALSE(panel->IsPlaying());
  EXPECT_EQ(panel->CurrentFrame, 0);
  EXPECT_EQ(light->CurrentFrame, 0);
}

TEST_F(AnimatedProps, ATelevisionsGlowStandsStillWhileItsLightIsOffAndGoesOnFromThere) {
  const Ref<Node> node = Asleep("Glow");
  // With x at 2, a pulse shows as a different value; z starts at 1, where the last check expects
  // it to be still.
  node->SetLocalScale({2, 2, 1});
  const Ref<MeshRenderer> look = node->AddComponent<MeshRenderer>();
  node->AddComponent<SvgMeshInterface>();
  const Ref<TVGlowSimulator> glow = node->AddComponent<TVGlowSimulator>([](TVGlowSimulator& made) {
    made.MySaveState.ignoreSerialize = true;
    made.timeMod = 3;
    made.lowPointColors = {Color32(0, 0, 255)};
    made.highPointColors = {Color32(255, 255, 0)};
  });
  node->SetActive(true);
  Frame::StepSeconds(2);
  // The clock must have moved by now, or the later equality check would also hold for a clock that
  // never ran.
  const float flicker = glow->PseudoTime();
  EXPECT_NE(flicker, 0);
  EXPECT_NE(node->LocalScale().x, 2) << "It pulses";
  // The renderer is switched off and the node stays active, so the halt comes from the look being
  // off and not from a sleeping node.
  look->SetEnabled(false);
  const Vec3 size = node->LocalScale();
  Frame::StepSeconds(2);
  EXPECT_EQ(glow->PseudoTime(), flicker);
  EXPECT_EQ(node->LocalScale(), size);
  look->SetEnabled(true);
  Frame::Step();
  EXPECT_NE(glow->PseudoTime(), flicker);
  EXPECT_EQ(node->LocalScale().z, 1);
}

}  // namespace
