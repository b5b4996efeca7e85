/*
 * Checks that ThingsOnNearPlane names, with their depth, the drawings that reach the near or far
 * plane of the test camera, and passes over those it cannot see. FlatSquare places named squares
 * along the camera's line of sight, and the tests read the lines of text that come back. The list
 * covers the whole scene, so squares left standing count in later calls of the same test.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Document.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/TestView.h"
#include "tools/drive/Depth.h"

namespace {

using drive::ThingsOnNearPlane;

/// The test view's camera stands at z -10, and its near plane 0.3 ahead of it.
constexpr float kTestNearPlane = -9.7f;

// The square has no thickness, so the z given is both where it begins and where it ends.
Ref<MeshRenderer> FlatSquare(const std::string& name, Vec3 at) {
  const Ref<Node> node = Document::Spawn(Data::FromJson(R"([{"name": "Square", "components": [{"class":
    "MeshRenderer", "Materials": [{"ShaderName": "Basic/Opaque"}]}]}])"))[0];
  node->Name = name;
  node->SetPosition(at);
  const Ref<MeshRenderer> renderer = node->GetComponent<MeshRenderer>();
  renderer->SharedMesh = Mesh::UnitQuad();
  return renderer;
}

using NearPlaneTest = TestViewTest;

TEST_F(NearPlaneTest, ADrawingOnTheNearPlaneOrWithinRoundingOfItIsNamedWithItsDepth) {
  // The second case, z -9.69, is clear only while kNearPlaneClearance stays under 0.01. The last,
  // z -10.7, lies behind the camera itself and is still named.
  const std::pair<float, bool> cases[] = {
      {0, false},
      {kTestNearPlane + 0.01f, false},
      {kTestNearPlane + drive::kNearPlaneClearance / 2, true},
      {kTestNearPlane, true},
      {kTestNearPlane - 1, true},
  };
  for (const auto& [z, cut] : cases) {
    const Ref<MeshRenderer> square = FlatSquare("Square", {0, 0, z});
    const List<std::string> found = ThingsOnNearPlane();
    EXPECT_EQ(found.Count(), cut ? 1 : 0) << z;
    // A failed EXPECT does not end the test, so the list is checked again before its first entry
    // is read.
    if (cut && !found.Empty()) {
      EXPECT_THAT(found[0],
                  testing::StartsWith(fmt::format("Square begins at z {:.4f}, by the near plane of Camera", z)));
    }
    // Without this, the next depth would find two squares in the scene and the counts would be
    // wrong.
    DestroyNow(square->node());
  }
}

TEST_F(NearPlaneTest, ADrawingBeyondTheFarPlaneIsNamedToo) {
  // The camera's far plane lies 1000 ahead of it.
  FlatSquare("Far", {0, 0, 991});
  // The far plane is at -10 + 1000 = 990, so this square is one unit inside it and the other one
  // unit beyond.
  FlatSquare("Near enough", {0, 0, 989});
  const List<std::string> found = ThingsOnNearPlane();
  ASSERT_EQ(found.Count(), 1);
  EXPECT_THAT(found[0], testing::StartsWith("Far ends at z 991.0000, beyond the far plane of Camera at z 990.0000"));
}

// Each square stands on the near plane and would be named but for one thing: its place to the
// side, its layer, its disabled renderer or its empty mesh.
TEST_F(NearPlaneTest, WhatTheCameraCannotSeeIsLeftAside) {
  FlatSquare("Aside", {20, 0, kTestNearPlane});
  FlatSquare("OtherLayer", {0, 0, kTestNearPlane})->node()->SetLayer(3);
  camera->Layers = ~(1u << 3);
  FlatSquare("Hidden", {0, 0, kTestNearPlane})->SetEnabled(false);
  const Ref<MeshRenderer> empty = FlatSquare("Empty", {0, 0, kTestNearPlane});
  empty->SharedMesh = Assets::Create<Mesh>();
  // The message is evaluated only on failure, when the list has an entry to read.
  EXPECT_TRUE(ThingsOnNearPlane().Empty()) << ThingsOnNearPlane()[0];
}

TEST_F(NearPlaneTest, ACanvasInTheWorldIsHeldToWhereItsGraphicsStand) {
  // The canvas's own rectangle lies well behind the plane; the words on it stand on the plane.
  const Ref<Canvas> canvas =
      Node::Create("Sign")->AddComponent<Canvas>([](Canvas& made) { made.Mode = CanvasMode::World; });
  canvas->node()->SetPosition({0, 0, 5});
  const Ref<UiImage> words = Make<UiImage>("Words", canvas->node());
  // With both anchors at one point, the image's size does not follow the canvas's; the offset then
  // gives it an extent.
  words->rect()->SetAnchors({}, {});
  words->rect()->SetOffsetMax({1, 1});
  words->node()->SetPosition({0, 0, kTestNearPlane});
  const List<std::string> found = ThingsOnNearPlane();
  ASSERT_EQ(found.Count(), 1);
  EXPECT_THAT(found[0], testing::StartsWith("Sign/Words begins at z -9.7000"));
}

}  // namespace
