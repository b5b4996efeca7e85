/*
 * Checks two helpers for mirrored drawing: a camera that shows a mirror's view, and a part that
 * undoes the flip of the node it is on. The first is tried by moving the main camera and rendering
 * the lens, the second by flipping the parent and stepping a frame.
 */
#include "engine/render/Camera.h"
#include "machines/MirrorCamera.h"
#include "machines/NegateMirroring.h"
#include "tests/puzzles/Yard.h"

namespace {

class Mirrors : public Yard {};

TEST_F(Mirrors, TheMirrorShowsWhatStandsInFrontOfItShiftedALittleAgainstTheViewWhichItFollowsUpAndDown) {
  const Ref<Node> node = Asleep("Mirror lens");
  node->SetPosition({10, -2, -1000});  // For a glass at x 5.
  const Ref<Camera> lens = node->AddComponent<Camera>();
  node->AddComponent<MirrorCamera>();
  node->SetActive(true);
  Frame::Step();
  const Ref<Camera> main = Camera::Main();
  // The lens moves a tenth of the view's distance from x 5, the other way: a view at 8 is 3 off,
  // so 5 - 0.3 = 4.7. Its height is the view's less 2.
  const struct {
    float viewX, viewY;
    Vec3 lens;
  } kCases[] = {{5, 0, {5, -2, -1000}}, {8, 1, {4.7f, -1, -1000}}, {-7, 0, {6.2f, -2, -1000}}};
  for (const auto& c : kCases) {
    main->transform()->SetPosition({c.viewX, c.viewY, -1000});
    // No frame is stepped between cases: the lens takes its place as part of rendering.
    lens->Render();
    EXPECT_NEAR(node->Position().x, c.lens.x, 1e-4f) << c.viewX;
    EXPECT_NEAR(node->Position().y, c.lens.y, 1e-4f) << c.viewX;
    EXPECT_EQ(node->Position().z, c.lens.z);
  }
  EXPECT_EQ(lens->Background, (Color{0.8509f, 0.8745f, 0.8823f, 1}));
  EXPECT_LT(lens->Projection()[0][0], 0) << "Drawn mirrored";
}

TEST_F(Mirrors, APartKeepsItsWayWhileWhatItIsOnIsFlipped) {
  const Ref<Node> shirt = Node::Create("Shirt");
  const Ref<Node> print = Asleep("Print", shirt);
  print->SetLocalScale({2, 2, 1});
  print->AddComponent<NegateMirroring>([&](NegateMirroring& made) { made.mirrorTransform = shirt; });
  print->SetActive(true);
  // The repeated -1 shows that the print is not flipped anew each frame. Its size of 2 lasts until
  // the first flip, after which its x scale is -1 or 1, matching the shirt's sign.
  const struct {
    float shirt, print;
  } kTurns[] = {{1, 2}, {-1, -1}, {-1, -1}, {1, 1}};
  for (const auto& turn : kTurns) {
    shirt->SetLocalScale({turn.shirt, 1, 1});
    Frame::Step();
    EXPECT_EQ(print->LocalScale().x, turn.print) << "with the shirt at " << turn.shirt;
  }
}

}  // namespace
