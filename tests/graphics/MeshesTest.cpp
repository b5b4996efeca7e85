/*
 * Checks components that reshape or place meshes in the world: nine-slicing, a fitter that follows
 * a rectangle, a button of three pieces and a pool of decals. Most results are read as colours at
 * world points through SeenAt, where white is the empty background; the fitter and the button are
 * measured by bounds, sizes and scales instead. Components that work on others get their
 * references in the initializer passed to AddComponent, or from the YAML scene.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiRect.h"
#include "graphics/meshes/Decals.h"
#include "graphics/meshes/HorizontallyScalableButton.h"
#include "graphics/meshes/NineSliceSVGMesh.h"
#include "graphics/meshes/SVGNineSliceFitter.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "kit/view/KeloButton.h"
#include "kit/view/KeloTextView.h"
#include "kit/view/KeloUITouchManager.h"
#include "placement/CollisionArea.h"
#include "tests/graphics/TestArt.h"
#include "tests/support/Content.h"

TEST(NineSlice, StretchesTheMiddleAndKeepsTheCornersOfOneObject) {
  // The square is 2 by 2 units and the blue corner 0.4 by 0.4, at its top right.
  UseDrawings({Svg("frame", Square("fill='red'") + "<rect x='60' y='-100' width='40' height='40' fill='blue'/>")});
  const Ref<Node> frame = ShowDrawing("frame")->node();
  const Ref<NineSliceSVGMesh> slicer =
      frame->AddComponent<NineSliceSVGMesh>([&](auto& it) { it.sliceRectArea = frame->AddComponent<CollisionArea>(); });
  // A second object with the same drawing, spanning x from 19 to 21. It shows at the end that
  // resizing the first doesn't reach a mesh they might share.
  ShowDrawing("frame")->node()->SetPosition({20, 0, 0});
  // Grows the frame to 12 units and then shrinks it to 6, so the second resize starts from a mesh
  // already resized. The top is at 2 and the blue corner must still begin 0.4 from the edge: 0.35
  // inside is blue, 0.45 inside is red, and 0.05 outside is background.
  for (float half : {6.f, 3.f}) {
    slicer->ResizeMesh(Bounds::FromSize(Vec3(0), {2 * half, 4, 0}));
    EXPECT_THAT(SeenAt(half - 0.35f, 1.65f), IsAbout(0, 0, 255));
    EXPECT_THAT(SeenAt(half - 0.45f, 1.65f), IsAbout(255, 0, 0));
    EXPECT_THAT(SeenAt(half + 0.05f, 0), IsAbout(255, 255, 255));
  }
  EXPECT_THAT(SeenAt(21.1f, 0), IsAbout(255, 255, 255));
}

TEST(NineSliceFitter, KeepsTheFrameAsLargeAsItsRectangleAndWhereItIs) {
  UseDrawings({Svg("frame", Square("fill='red'"))});
  // A board of the world whose rectangle is in hundredths of a unit, as a sign's is.
  const Ref<Node> board = Node::Create("Board");
  board->SetLocalScale(Vec3(0.01f));
  const Ref<UiRect> rect = board->AddComponent<UiRect>();
  rect->SetSize({400, 100});
  const Ref<Node> frame = ShowDrawing("frame")->node();
  frame->SetParent(board);
  // The scale of 100 cancels the board's 0.01, so the drawing has its own size in the world, and
  // the local x of 300 puts it at 3.
  frame->SetLocalScale(Vec3(100));
  frame->SetLocalPosition({300, 0, 0});
  const Ref<NineSliceSVGMesh> slicer =
      frame->AddComponent<NineSliceSVGMesh>([&](auto& it) { it.sliceRectArea = frame->AddComponent<CollisionArea>(); });
  board->AddComponent<SVGNineSliceFitter>([&](auto& it) { it.nineSlicer = slicer; });
  const auto bounds = [&] { return frame->GetComponent<SVGMeshComponent>()->GetMeshRenderer()->WorldBounds(); };
  // The first size is the one the rectangle already has, so the fitter must fit at its first frame
  // without seeing a change. The second, 600 by 250, must give 6 by 2.5 units, with the centre
  // still at (3, 0).
  for (const Vec2& size : {Vec2(400, 100), Vec2(600, 250)}) {
    rect->SetSize(size);
    Frame::Step();
    EXPECT_NEAR(bounds().Size().x, size.x / 100, 0.001f);
    EXPECT_NEAR(bounds().Size().y, size.y / 100, 0.001f);
    EXPECT_NEAR(bounds().center.x, 3, 0.001f);
    EXPECT_NEAR(bounds().center.y, 0, 0.001f);
  }
}

TEST(ScalableButton, WidensOnlyItsMiddleForALongText) {
  UseDrawings({Svg("piece", Square(""))});
  const auto nodes = SpawnYaml(R"(
- {name: Camera, at: [0, 0, -10], Camera: {IsMain: true}, KeloUIManager: {}}
- name: Button
  CollisionArea: {box: [0, 0, 1, 1]}
  KeloButton: {}
  HorizontallyScalableButton: {Button: ., textView: Text, minWidth: 7, addLeftMeshWidthToLeftMargin: true,
                               leftGraphic: {View: Left}, centerGraphic: {View: Middle}, rightGraphic: {View: Right}}
  children:
    Text: {CollisionArea: {box: [0, 0, 1, 1]}, TextRenderer: {}, KeloTextView: {anchor: MiddleLeft}}
    Left: &piece {CollisionArea: {box: [0, 0, 1, 1]}, KeloView: {anchor: MiddleLeft}, SVGMeshComponent: {}}
    Middle: *piece
    Right: *piece
)");
  // The list follows the YAML: the camera is node 0 and the button node 1.
  const auto button = nodes[1]->GetComponent<HorizontallyScalableButton>();
  button->SetMeshes(Drawing("piece"), Drawing("piece"), Drawing("piece"));
  // Each piece is 2 units wide, so the bare pieces need 6 and minWidth raises that to 7.
  EXPECT_EQ(button->Button->rect->GetLocalSize(), Vec2(7, 2));
  button->SetText(std::string(60, 'W'));
  const float width = button->Button->rect->GetWidth();
  EXPECT_GT(width, 7);
  // The ends keep their 2 units each, and the middle, also 2 wide, is scaled to fill the rest. At
  // a width of 7 that would be (7 - 4) / 2 = 1.5.
  EXPECT_FLOAT_EQ(nodes[1]->Find("Middle")->LocalScale().x, (width - 4) / 2);
  EXPECT_EQ(nodes[1]->Find("Left")->LocalScale().x, 1);
  button->SetText("");
  // An empty text isn't held to minWidth: the button is as wide as three pieces of 2 units.
  EXPECT_EQ(button->Button->rect->GetWidth(), 6);
  // A label that localizes itself at its first frame sets its own text, after the button has measured it.
  nodes[1]->Find("Text")->GetComponent<KeloTextView>()->SetText(std::string(60, 'W'));
  KeloUITouchManager::IncreaseInstanceCount();  // The button listens for fingers from its first frame.
  Frame::Step();
  // Balances the increase above, since the count outlives the test.
  KeloUITouchManager::DecreaseInstanceCount();
  EXPECT_EQ(button->Button->rect->GetWidth(), width);
}

TEST(Decals, ReplaceTheOldestThenFadeAndVanish) {
  const Ref<Decals> decals = Make<Decals>();
  // Room for two decals, so the third takes over the place of the first, index 0.
  decals->Init(2);
  Decals::Decal stain{.color = Color::Black(),
                      .size = {0, 0, 1, 1},
                      .up = {0, 1, 0},
                      .right = {1, 0, 0},
                      .sprite = Sprite::Create(Texture::Of(TextureShape::Square))};
  // Create returns the decal with its index filled in. Its second argument scales the decal: the
  // third is half a unit across and reaches 0.25 from its centre, so the point 0.4 above it stays
  // white, while the second decal covers the same point.
  for (float x : {1, 2, 3}) {
    stain.position.x = x;
    stain = decals->Create(stain, x == 3 ? 0.5f : 1);
  }
  EXPECT_EQ(stain.index, 0);
  EXPECT_THAT(SeenAt(1, 0), IsAbout(255, 255, 255));
  EXPECT_THAT(SeenAt(2, 0.4f), IsAbout(0, 0, 0));
  EXPECT_THAT(SeenAt(3, 0.4f), IsAbout(255, 255, 255));

  // Each call takes 0.25 off the opacity and returns the changed decal, so the second call must be
  // given the result of the first. Black at 1 - 0.25 - 0.25 = 0.5 over white is 128.
  stain = decals->Reduce(decals->Reduce(stain, 0.25f), 0.25f);
  EXPECT_THAT(SeenAt(3, 0), IsAbout(128, 128, 128));
  decals->Remove(stain);
  EXPECT_THAT(SeenAt(3, 0), IsAbout(255, 255, 255));
}
