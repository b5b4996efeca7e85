/*
 * Builds small scenes, draws them, and compares the colours at chosen world points with hex text.
 * Square makes most of the subjects. Look draws and reads back one frame per call, so two calls in
 * a row also test what the renderer keeps between frames. Shader globals and the overlay rectangle
 * are shared by the tests, and the fixture clears them after each one. A few tests go without Look
 * and check a render texture, the hooks, the screen's coordinates or the decoding of pictures.
 */
#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/render/gpu/Context.h"
#include "engine/scene/Document.h"
#include "engine/window/Screen.h"
#include "tests/engine/TestView.h"
#include "tests/support/Support.h"

namespace {

constexpr Color kPureRed(1, 0, 0), kPureGreen(0, 1, 0), kPureBlue(0, 0, 1);

std::optional<Rect> overlayRectangle;
// Registered for the whole run of the program, so it draws nothing unless a test has set the
// rectangle.
const OverlayTask kTestOverlay(0, [](DrawList& list) {
  if (overlayRectangle) list.AddRectangle(*overlayRectangle, kPureGreen);
});

/// Writes down the render hooks that reach its node.
class RenderWitness : public Behaviour {
 public:
  static inline std::string heard;

  void OnBeforeCameraRender() override { heard += "<"; }
  // A question mark after the name tells that the object was drawn for another camera than the
  // main one.
  void OnBeforeObjectRender() override { heard += NodeName() + (Camera::Current() == Camera::Main() ? "" : "?"); }
  void OnAfterCameraRender() override { heard += ">"; }
};

/// A screen of 100 by 100 pixels that shows the world from (-5, -5) to (5, 5).
class RenderingTest : public testing::Test {
 protected:
  RenderingTest() : camera(OpenTestView()) {}
  ~RenderingTest() override {
    // Asked before the view is closed, and only with a context, as glGetError means nothing
    // without one. A GL error raised anywhere in the test makes it fail here.
    if (gpu::HasContext()) EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    CloseTestView();
    ShaderGlobals().Clear();
    overlayRectangle.reset();
  }

  static Ref<MeshRenderer> Square(Vec3 corner, float side, Color color, std::string_view shader = Shader::kOpaque) {
    const auto renderer = Make<MeshRenderer>();
    renderer->node()->SetPosition(corner);
    renderer->node()->SetLocalScale({side, side, 1});
    renderer->SharedMesh = Mesh::UnitQuad();
    renderer->Materials = {Material::Default(shader)};
    // Coloured through the renderer's own material, so that the default material stays as it is
    // for others.
    renderer->OwnMaterial()->SetMainColor(color);
    return renderer;
  }

  /// A camera of its own, off and drawn only when asked, that sees a red square in the bottom-left of its 2 by 2
  /// pixels on a blue ground, far from the main camera's view.
  static Ref<Camera> PhotoCamera() {
    const auto photo = Make<Camera>();
    photo->SetEnabled(false);
    photo->node()->SetPosition({50, 0, -10});
    // The view is 4 units high, from 48 to 52 and from -2 to 2, so each of the 2 by 2 pixels is 2
    // units wide and the square fills exactly one.
    photo->HalfHeight = 2;
    photo->Background = kPureBlue;
    photo->Target = photo->Own(Assets::Create<RenderTexture>(2, 2));
    Square({48, -2, 0}, 2, kPureRed);
    return photo;
  }

  /// The colours on the screen at these world points, as "RRGGBB RRGGBB".
  std::string Look(std::initializer_list<Vec2> points) const {
    const Ref<Texture> picture = Rendering::CaptureScreen();
    std::string text;
    for (const Vec2& point : points) {
      // Ten units fill 100 pixels, so the point (1, 1) is read at pixel (60, 60).
      const Vec2i pixel(camera->WorldToScreen(WithZ(point)));
      // The first six digits leave out the alpha.
      text += (text.empty() ? "" : " ") + Color(picture->Pixel(pixel.x, pixel.y)).ToHex().substr(0, 6);
    }
    DestroyNow(picture);
    return text;
  }

  Ref<Camera> camera;
};

TEST_F(RenderingTest, SmallerZWinsEvenByATinyStep) {
  // Floats near 900 are about 0.00006 apart, so a step of 0.001 is still a difference in z. The
  // higher sorting order must not help this square, since opaque things go by depth.
  Square({0, 0, 900.001f}, 3, kPureRed)->SortingOrder = 1;
  Square({-1, -1, 900}, 3, kPureGreen);
  Square({-4, -4, -20}, 8, kPureBlue);  // Behind the camera.
  EXPECT_EQ(Look({{1, 1}, {2.5f, 2.5f}, {-3, -3}}), "00FF00 FF0000 000000");
}

TEST_F(RenderingTest, TranslucentThingsBlendBackToFrontUnlessOrderedOtherwise) {
  // Red at 0.6 over blue leaves 0.6 of red (99) and 0.4 of blue (66).
  Square({0, 0, 1}, 4, {1, 0, 0, 0.6f}, Shader::kTransparent);
  const auto far = Square({0, 0, 2}, 4, kPureBlue, Shader::kTransparent);
  Square({2, 2, 0}, 2, kPureGreen);
  EXPECT_EQ(Look({{1, 1}, {3, 3}}), "990066 00FF00");
  // The layer outranks the distance: blue is now drawn last and covers the red. The opaque green
  // square still hides both, being nearer.
  far->SortingLayer = SortingLayer::Foreground;
  EXPECT_EQ(Look({{1, 1}, {3, 3}}), "0000FF 00FF00");
}

// Each frame sorts from the order of the frame before, in which nothing else changed.
TEST_F(RenderingTest, WhatADrawIsSortedByChangesItsPlaceInTheNextFrame) {
  const std::vector<std::pair<std::string, void (*)(MeshRenderer& under, MeshRenderer& over)>> changes = {
      {"its sorting order", [](MeshRenderer& under, MeshRenderer&) { under.SortingOrder = 1; }},
      {"its sorting layer", [](MeshRenderer& under, MeshRenderer&) { under.SortingLayer = SortingLayer::Foreground; }},
      {"its queue", [](MeshRenderer&, MeshRenderer& over) { over.OwnMaterial()->Queue = kTranslucentQueue - 1; }},
      {"its depth", [](MeshRenderer& under, MeshRenderer&) { under.node()->SetPosition({0, 0, 0.5f}); }},
  };
  for (const auto& [change, make] : changes) {
    // Both squares are equal in all that is sorted by, so the one made first is drawn first. Blue
    // at 0.6 over red leaves 0.24 of red, 3D, and 0.6 of blue, 99. Each change turns this about,
    // to 99003D.
    const auto under = Square({0, 0, 1}, 4, {1, 0, 0, 0.6f}, Shader::kTransparent);
    const auto over = Square({0, 0, 1}, 4, {0, 0, 1, 0.6f}, Shader::kTransparent);
    // More draws in the same queue, so that the changed one has to find its place among several.
    for (int i = 0; i < 4; ++i) Square({-5.f + i, -5, 2}, 0.5f, kPureGreen, Shader::kTransparent);
    EXPECT_EQ(Look({{1, 1}}), "3D0099") << change;
    // Once more with nothing changed, so that the next frame starts from a settled order.
    EXPECT_EQ(Look({{1, 1}}), "3D0099") << change;
    make(*under, *over);
    EXPECT_EQ(Look({{1, 1}}), "99003D") << change;
    // Opens the view afresh, so that the squares of this change do not show in the next one. The
    // old camera must not be used after it.
    camera = OpenTestView();
  }
}

// A frame that turns the order of the last one about sorts its draws afresh: each thing is drawn once still.
TEST_F(RenderingTest, AnOrderTurnedAboutIsSortedWithEveryDrawInItOnce) {
  List<Ref<MeshRenderer>> squares;
  // Transparent and side by side, so the colour counts the draws: once gives 0.6, or 99, while
  // twice would give 0.84 and none would give black.
  for (int i = 0; i < 4; ++i) squares.Add(Square({-4.f + 2 * i, 0, 1.f + i}, 1, {1, 0, 0, 0.6f}, Shader::kTransparent));
  const std::initializer_list<Vec2> middles = {{-3.5f, 0.5f}, {-1.5f, 0.5f}, {0.5f, 0.5f}, {2.5f, 0.5f}};
  const std::string once = "990000 990000 990000 990000";
  EXPECT_EQ(Look(middles), once);
  // The depths 1, 2, 3, 4 become 4, 3, 2, 1, a full reversal.
  for (int i = 0; i < 4; ++i) squares[i]->node()->SetPosition({-4.f + 2 * i, 0, 4.f - i});
  EXPECT_EQ(Look(middles), once);
  EXPECT_EQ(Look(middles), once) << "and in the frame after, which starts from that order";
}

// A mesh renderer's draws are kept from one pass to the next: each change that they depend on shows in the next
// frame, after frames in which nothing changed.
TEST_F(RenderingTest, WhatAMeshRendererDrawsChangesInTheNextFrame) {
  struct Case {
    std::string change;
    // Sets up what the change needs before the first frame, or is null if a plain red square will
    // do.
    void (*prepare)(MeshRenderer& square);
    void (*make)(MeshRenderer& square);
    const char* after;  ///< At (1, 1) and (-4, -4).
  };
  // Static, so that the lambdas can use it without capturing and still convert to plain function
  // pointers. It is filled anew for each case before they run.
  static Ref<Material> green;
  const std::vector<Case> cases = {
      {"it is given another mesh", nullptr,
       [](MeshRenderer& square) {
         const Ref<Mesh> below = square.Own(Assets::Create<Mesh>());
         // With the square at -1 and a scale of 3, these corners reach from -4.6 to -1.6 in the
         // world: the mesh leaves (1, 1) and covers (-4, -4).
         below->SetVertices({{-1.2f, -1.2f, 0}, {-1.2f, -0.2f, 0}, {-0.2f, -0.2f, 0}, {-0.2f, -1.2f, 0}});
         below->SetTriangles({0, 1, 2, 0, 2, 3});
         square.SharedMesh = below;
       },
       "000000 FF0000"},
      {"its mesh gains the triangles of a second submesh",
       [](MeshRenderer& square) {
         // The second submesh is still empty, so the green material shows nothing until the
         // triangles arrive.
         square.OwnMesh()->SetSubmeshCount(2);
         square.Materials.Add(green);
       },
       [](MeshRenderer& square) { square.SharedMesh->SetTriangles({0, 1, 2, 0, 2, 3}, 1); }, "00FF00 000000"},
      {"its mesh loses its submeshes", [](MeshRenderer& square) { square.OwnMesh(); },
       [](MeshRenderer& square) { square.SharedMesh->SetSubmeshCount(0); }, "000000 000000"},
      {"its mesh is destroyed", [](MeshRenderer& square) { square.OwnMesh(); },
       [](MeshRenderer& square) { DestroyNow(square.SharedMesh); }, "000000 000000"},
      {"its material is replaced in its place", nullptr, [](MeshRenderer& square) { square.Materials[0] = green; },
       "00FF00 000000"},
      {"it is given a second material", nullptr, [](MeshRenderer& square) { square.Materials.Add(green); },
       "00FF00 000000"},
      {"its material is destroyed", nullptr, [](MeshRenderer& square) { DestroyNow(square.SharedMaterial()); },
       "000000 000000"},
      {"its material takes a shader of a later queue", [](MeshRenderer& square) { square.Materials.Add(green); },
       [](MeshRenderer& square) { square.Materials[0]->SetShader(Shader::Find(Shader::kTransparent)); },
       "FF0000 000000"},
      {"its material is given a later queue", [](MeshRenderer& square) { square.Materials.Add(green); },
       [](MeshRenderer& square) { square.Materials[0]->Queue = kOpaqueQueue + 1; }, "FF0000 000000"},
      {"its material of a queue too large to keep is given an earlier one",
       [](MeshRenderer& square) {
         square.OwnMesh()->SetSubmeshCount(2);
         square.SharedMesh->SetTriangles({0, 1, 2, 0, 2, 3}, 1);
         square.Materials.Add(green);
         // So late a queue draws the red after the green and over it. The change moves it to the
         // front, and the green covers it.
         square.Materials[0]->Queue = 40000;
       },
       [](MeshRenderer& square) { square.Materials[0]->Queue = kOpaqueQueue - 1; }, "00FF00 000000"},
      {"its properties change", nullptr,
       [](MeshRenderer& square) { square.Properties.SetColor(kMainColor, kPureBlue); }, "0000FF 000000"},
      {"its node moves", nullptr, [](MeshRenderer& square) { square.node()->SetPosition({-5, -5, 0}); },
       "000000 FF0000"},
      {"a renderer before it goes, and it takes its place",
       [](MeshRenderer& square) {
         // Covers (-4, -4), so the look before has green there, and its going can be seen.
         Square({-5, -5, 0}, 2, kPureGreen);
         square.node()->SetActive(false);  // And back, after the other.
         square.node()->SetActive(true);
       },
       [](MeshRenderer& square) {
         for (const Ref<MeshRenderer> other : Scenes::FindAll<MeshRenderer>()) {
           if (other.Get() != &square) DestroyNow(other->node());
         }
       },
       "FF0000 000000"},
  };
  for (const Case& test : cases) {
    green = Material::Create(Shader::kOpaque);
    green->SetMainColor(kPureGreen);
    const auto square = Square({-1, -1, 0}, 3, kPureRed);
    if (test.prepare) test.prepare(*square);
    const std::string before = Look({{1, 1}, {-4, -4}});
    // A change that the picture did not show would prove nothing.
    EXPECT_NE(before, test.after) << test.change;
    // The second frame can draw from what was kept, so the change below meets kept draws and not
    // new ones.
    EXPECT_EQ(Look({{1, 1}, {-4, -4}}), before) << test.change;
    test.make(*square);
    EXPECT_EQ(Look({{1, 1}, {-4, -4}}), test.after) << test.change << ", after " << before;
    DestroyNow(green);
    camera = OpenTestView();
  }
}

TEST_F(RenderingTest, StencilMasksHonourReferenceAndReadMask) {
  // Marks the stencil without a trace in colour or depth, as it lies in front of the square that
  // it masks. Its early queue has it drawn first. Of the reference 7, the write mask 3 lets the
  // lowest two bits through, so the buffer holds 3.
  Shader::Define({.Name = "Test/Mask",
                  .Queue = 1000,
                  .DepthWrite = false,
                  .ColorWrite = false,
                  .Stencil = StencilSettings{.Pass = StencilWrite::Replace, .Reference = 7, .WriteMask = 3}});
  Shader::Define(
      {.Name = "Test/Masked",
       .Stencil = StencilSettings{.Test = Comparison::Equal, .ReferenceFrom = "_Ref", .ReadMaskFrom = "_Read"}});
  const auto material = Square({-4, -4, 1}, 8, kPureRed, "Test/Masked")->OwnMaterial();
  Square({0, 0, 0}, 2, kPureBlue, "Test/Mask");

  // Inside the mask the buffer holds 3, outside 0, and both sides of the test are cut by the read
  // mask. A reference of 3 matches inside; 7 matches nowhere; 7 cut by 1 gives 1, as does 3, so it
  // matches inside; 0 matches outside alone.
  for (const auto& [reference, readMask, expected] : {std::tuple(3, 255, "FF0000 000000"),
                                                      {7, 255, "000000 000000"},
                                                      {7, 1, "FF0000 000000"},
                                                      {0, 255, "000000 FF0000"}}) {
    material->SetInt("_Ref", reference);
    material->SetInt("_Read", readMask);
    EXPECT_EQ(Look({{1, 1}, {-1, -1}}), expected) << reference << " & " << readMask;
  }
}

TEST_F(RenderingTest, PropertiesComeFromBlockThenMaterialThenGlobalsThenShader) {
  const auto square = Square({0, 0, 0}, 2, Color::White(), Shader::kParticle);
  EXPECT_EQ(Look({{1, 1}}), "FFFFFF");
  // Each step adds a stronger source and leaves the weaker ones set, so the colour shows which one
  // wins. The white before it is the shader's own default.
  ShaderGlobals().SetColor("_ParticleLight", kPureRed);
  EXPECT_EQ(Look({{1, 1}}), "FF0000");
  square->OwnMaterial()->SetColor("_ParticleLight", kPureGreen);
  EXPECT_EQ(Look({{1, 1}}), "00FF00");
  square->Properties.SetColor("_ParticleLight", kPureBlue);
  EXPECT_EQ(Look({{1, 1}}), "0000FF");
}

TEST_F(RenderingTest, SwappingTheShaderKeepsTheProperties) {
  const auto material = Square({0, 0, 0}, 2, Color::White())->OwnMaterial();
  material->SetColor("_Color", kPureGreen);
  // This shader does not show the property, but the material must keep it: under the particle
  // shader it halves the green to 80.
  material->SetColor("_ParticleLight", Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Look({{1, 1}}), "00FF00");
  material->SetShader(Shader::Find(Shader::kTransparent));
  EXPECT_EQ(Look({{1, 1}}), "00FF00");
  material->SetShader(Shader::Find(Shader::kParticle));
  EXPECT_EQ(Look({{1, 1}}), "008000");
}

TEST_F(RenderingTest, SubmeshesAreDrawnInTheirOrder) {
  for (const std::string_view shader : {Shader::kOpaque, Shader::kTransparent}) {
    const auto square = Square({0, 0, 0}, 2, kPureRed, shader);
    const Ref<Mesh> mesh = square->OwnMesh();
    // The second submesh gets the same triangles, so both draws cover the same pixels at the same
    // depth and the later one must win, for opaque things too.
    mesh->SetTriangles(mesh->Triangles(0), 1);
    square->Materials.Add(Material::Default(shader));
    square->OwnMaterials()[1]->SetMainColor(kPureGreen);
    EXPECT_EQ(Look({{1, 1}}), "00FF00") << shader;
    // Otherwise this square would still be there when the next shader is tried.
    DestroyNow(square->node());
  }
}

TEST_F(RenderingTest, ChangesToMeshesAndTexturesShow) {
  const auto square = Square({0, 0, 0}, 4, Color::White());
  const auto texture = square->Own(Assets::Create<Texture>(1, 2, kPureRed));
  // Without blending between the two rows, each point shows one texel: (1, 1) the row at 0, and
  // (1, 3) the row at 1, which is the upper one.
  texture->Filter = TextureFilter::Nearest;
  square->OwnMaterial()->SetMainTexture(texture);
  EXPECT_EQ(Look({{1, 1}, {1, 3}}), "FF0000 FF0000");
  texture->SetPixel(0, 1, Color::White());
  EXPECT_EQ(Look({{1, 1}, {1, 3}}), "FF0000 FFFFFF");
  // Vertex colours multiply the texture: red times blue is black, and white times blue is blue.
  square->OwnMesh()->SetColors(List<Color32>(4, kPureBlue));
  EXPECT_EQ(Look({{1, 1}, {1, 3}}), "000000 0000FF");

  LogCapture log;
  // The mesh has 4 vertices, so an index of 4000 points outside it. The mesh is then not drawn,
  // and one error is logged.
  square->OwnMesh()->SetTriangles({0, 1, 4000});
  EXPECT_EQ(Look({{1, 3}}), "000000");
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(RenderingTest, ACloneKeepsItsLookWhenTheOriginalGoes) {
  const auto original = Square({0, 0, 0}, 2, kPureRed);
  // Gives the original a mesh and a material of its own, which go when it goes. The clone must not
  // depend on them.
  original->OwnMesh();
  Instantiate(original);
  DestroyNow(original->node());
  EXPECT_EQ(Look({{1, 1}}), "FF0000");
}

TEST_F(RenderingTest, ACameraRendersIntoATextureThatReadsBackBottomRowFirst) {
  const auto photo = PhotoCamera();
  photo->Render();
  EXPECT_EQ(photo->Target->ReadBack(), (List<Color32>{kPureRed, kPureBlue, kPureBlue, kPureBlue}));

  // The same texture on a square of 4 units. Both points lie near outer corners, away from the
  // border between texels.
  Square({0, 0, 0}, 4, Color::White())->OwnMaterial()->SetMainTexture(photo->Target);
  EXPECT_EQ(Look({{0.5f, 0.5f}, {3.5f, 3.5f}}), "FF0000 0000FF");
}

/// Takes a photo with its camera as its node is about to be drawn by the main camera.
class PhotoOnRender : public Behaviour {
 public:
  Ref<Camera> Photo;

  void OnBeforeObjectRender() override {
    // Without the check, a photo camera that saw this node would call the hook again from within
    // its own pass, without end.
    if (Camera::Current() == Camera::Main()) Photo->Render();
  }
};

TEST_F(RenderingTest, ACameraDrawnWithinAnotherCamerasPassLeavesItsDrawsAlone) {
  const auto photo = PhotoCamera();
  Square({-4, -4, 0}, 3, kPureGreen)->node()->AddComponent<PhotoOnRender>()->Photo = photo;
  Square({1, 1, 0}, 3, kPureRed);
  // The second frame works with what the first one left behind, so draws mixed up between the two
  // passes would show then as well.
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(Look({{-3, -3}, {2, 2}, {0, 0}}), "00FF00 FF0000 000000");
    EXPECT_EQ(photo->Target->ReadBack(), (List<Color32>{kPureRed, kPureBlue, kPureBlue, kPureBlue}));
  }
}

TEST_F(RenderingTest, LaterCamerasAndOverlaysDrawOnTop) {
  constexpr int kLayer = 5;
  const auto second = Instantiate(camera);
  second->Order = 1;
  // Keeps the first camera's colours but drops its depths. That is why the blue square at z 5
  // shows over the red one at 0.
  second->Clear = CameraClear::Depth;
  second->Layers = 1 << kLayer;
  Square({-4, -4, 0}, 8, kPureRed);
  Square({0, 0, 5}, 4, kPureBlue)->node()->SetLayer(kLayer);
  // In pixels: from 70 up, which is from 2 up in the world, so it covers the point (3, 3).
  overlayRectangle = Rect{70, 70, 30, 30};
  EXPECT_EQ(Look({{-1, -1}, {1, 1}, {3, 3}}), "FF0000 0000FF 00FF00");

  // One that covers the interface draws over the overlays too.
  second->OverInterface = true;
  Square({2, 2, 5}, 2, kPureBlue)->node()->SetLayer(kLayer);
  EXPECT_EQ(Look({{-1, -1}, {1, 1}, {3, 3}}), "FF0000 0000FF 0000FF");
}

TEST_F(RenderingTest, EdgesAreSmoothed) {
  // A pixel is 0.1 units wide, so the edge at 0.05 cuts the one from 0 to 0.1 in half. Half of
  // white may round either way.
  Square({0.05f, -2, 0}, 4, Color::White());
  EXPECT_THAT(Look({{0.01f, 0}}), testing::AnyOf("808080", "7F7F7F"));
}

TEST_F(RenderingTest, SpritesAndLinesComeFromContent) {
  const auto nodes = Document::Spawn(Data::FromJson(R"([
    {"name": "Ring", "components": [{"class": "SpriteRenderer", "Tint": "#ff0000", "FlipX": true,
                                     "Sprite": {"Shape": "Ring", "Size": 4, "Pivot": [0, 0.5]}}]},
    {"name": "Line", "scale": 2, "components": [{"class": "LineRenderer", "Points": [[1, -2], [1, 2], [2, 2]],
      "Width": 1, "Materials": [{"ShaderName": "Basic/Opaque", "Properties": {"_Color": "#00ff00"}}]}]}])"));
  // The ring, flipped about its left pivot, reaches from -4 to 0 and is hollow in its middle. The
  // line's points are scaled by 2 but its width is not: around x = 2 it covers 1.5 to 2.5. The
  // last point shows that its corner at (2, 4) is filled out to the tip.
  EXPECT_EQ(Look({{-3.7f, 0}, {-2, 0}, {2.3f, 0}, {2.7f, 0}, {1.6f, 4.4f}}), "FF0000 000000 00FF00 000000 00FF00");
  EXPECT_EQ(nodes[0]->GetComponent<Renderer>()->WorldBounds(), Bounds::FromMinMax({-4, -2, 0}, {0, 2, 0}));
}

TEST_F(RenderingTest, ASpriteOfOnlyASizeFromContentShowsWhatItsMaterialIsGiven) {
  const auto nodes = Document::Spawn(Data::FromJson(R"([
    {"name": "Screen", "components": [{"class": "SpriteRenderer", "Sprite": {"Size": [4, 2]}}]}])"));
  const auto screen = nodes[0]->GetComponent<Renderer>();
  const auto picture = screen->Own(Assets::Create<Texture>(2, 1, kPureRed));
  picture->Filter = TextureFilter::Nearest;
  picture->SetPixel(1, 0, kPureBlue);
  screen->OwnMaterial()->SetMainTexture(picture);
  // The sprite reaches from -2 to 2 and from -1 to 1, half of it for each texel. The last point
  // lies above it.
  EXPECT_EQ(Look({{-1.5f, 0.5f}, {1.5f, -0.5f}, {0, 1.5f}}), "FF0000 0000FF 000000");
}

TEST_F(RenderingTest, FramesWithNoWindowCullAndRunTheHooks) {
  camera->node()->AddComponent<RenderWitness>();
  for (const auto& [name, x] : {std::pair("seen", 4.f), {"aside", 6.f}, {"hidden", 0.f}}) {
    const auto square = Square({x, 0, 0}, 2, kPureRed);
    square->node()->Name = name;
    square->node()->AddComponent<RenderWitness>();
    // Turns off the one at 0, which the camera would otherwise see. The one at 6 stays on but lies
    // beyond the view's edge at 5.
    square->SetEnabled(x != 0);
  }
  RenderWitness::heard.clear();
  Frame::Step();
  // No hook for the two that are not drawn, and the camera's hooks come once each, around the
  // object's.
  EXPECT_EQ(RenderWitness::heard, "<seen>");
  EXPECT_EQ(Rendering::Statistics().DrawCalls, 1);
  EXPECT_EQ(Rendering::Statistics().Triangles, 2);
}

TEST_F(RenderingTest, ScreenPointsStartAtTheBottomLeft) {
  Screen::Set({200, 100});
  camera->node()->SetPosition({3, 1, -10});
  // Ten pixels make a unit, so the view is 20 by 10 around (3, 1) and its corner is (-7, -4). The
  // z of a screen point is the distance from the camera: -10 + 4 = -6.
  EXPECT_TRUE(Approximately(camera->ScreenToWorld({0, 0, 4}), Vec3(-7, -4, -6)));
  EXPECT_TRUE(Approximately(camera->WorldToScreen({13, 1, 0}), Vec3(200, 50, 10)));
}

TEST_F(RenderingTest, PicturesSurviveEncodingAndDamagedOnesAreLogged) {
  const auto texture = camera->Own(Assets::Create<Texture>(3, 2, kPureBlue));
  // Almost transparent, with other values in each channel: a picture that lost colour under low
  // alpha or swapped channels would not compare equal.
  texture->SetPixel(2, 0, {1, 2, 3, 4});
  const std::string png = texture->EncodePng();
  EXPECT_EQ(camera->Own(Texture::Decode(png))->Pixels(), texture->Pixels());

  // A PNG has 8 bytes of signature and 25 of header, so 12 bytes break off within the header, and
  // 45 after it, in a later chunk.
  for (const std::string& damaged : {std::string(), std::string("<html>"), png.substr(0, 12), png.substr(0, 45)}) {
    LogCapture log;
    EXPECT_FALSE(Texture::Decode(damaged));
    EXPECT_EQ(log.errors.size(), 1u);
  }
}

TEST_F(RenderingTest, EveryShaderOfThePackageCompiles) {
  // The name tells which shader failed, and the loop goes on to try the others.
  for (const Ref<Shader> shader : Shader::All()) EXPECT_TRUE(shader->Compile()) << shader->Name;
}

}  // namespace
