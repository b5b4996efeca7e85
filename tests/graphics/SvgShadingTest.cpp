/*
 * Checks what drawings look like under the game's shaders, mostly by sampling colours at world
 * points. Drawings are laid out as stripes or squares so that one point stands for one kind of
 * shape, and white is the empty background. Tests switch light, water, transparency or masks on an
 * SvgMeshInterface, which exchanges its materials, and then look whether tints and order survived.
 * Day and night are global shader values that affect all lit drawings at once.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/graphics/TestArt.h"

namespace {

using UserType = SvgMeshInterface::UserType;

/// A stripe half a unit wide, from the top of the view box to its bottom. The first is at x = -0.75.
std::string Stripe(int place, const std::string& attributes) {
  return fmt::format("<rect x='{}' y='-100' width='50' height='200' {}/>", -100 + 50 * place, attributes);
}

}  // namespace

TEST(SvgShading, EveryShaderOfTheGameCompiles) {
  // Makes sure that the shaders are there at all, as the loop below would pass with an empty list.
  ASSERT_TRUE(Shader::Find("Custom/LakeMask"));
  for (Ref<Shader> shader : Shader::All()) EXPECT_TRUE(shader->Compile()) << shader->Name;
  int combinations = 0;
  // 0 to 511 are all the combinations of nine flags. Most have no shader and give an empty
  // reference; adding or removing a supported combination changes the count of 33.
  for (int flags = 0; flags < 512; ++flags) {
    combinations += bool(SvgMeshInterface::GetShaderFromShaderFlags(static_cast<SvgMeshInterface::ShaderFlags>(flags)));
  }
  EXPECT_EQ(combinations, 33);
  // Skin that shows only inside a mask keeps its tint.
  using enum SvgMeshInterface::ShaderFlags;
  EXPECT_EQ(SvgMeshInterface::GetShaderFromShaderFlags(Lit | Skin | Masked)->Name, "Custom/OpaqueSkinMasked");
}

TEST(SvgShading, NightDarkensAllButGlowsAndShowsNightOnlyShapes) {
  UseDrawings(
      {Svg("it", Stripe(0, "fill='#c8c8c8'") + Stripe(1, "fill='yellow' class='glow'") +
                     Stripe(2, "fill='lime' class='glow-night-only'") + Stripe(3, "fill='white' class='skin'"))});
  const Ref<SvgMeshInterface> svg = ShowDrawing("it");
  // The tint multiplies the shape's own colour, so the shapes to be tinted are white.
  svg->SetAlternateColor(Color32(200, 100, 40), UserType::Skin, true);
  EXPECT_THAT(SeenAt(-0.75f, 0), IsAbout(200, 200, 200));
  // The night-only stripe isn't drawn by day, and the background shows in its place.
  EXPECT_THAT(SeenAt(0.25f, 0), IsAbout(255, 255, 255));

  // Light of 0.5 halves the grey of 200 to 100 and the skin's (200, 100, 40) to (100, 50, 20). The
  // glowing stripes keep their full colours.
  ShaderGlobals().SetColor("_GlobalLight", {0.5f, 0.5f, 0.5f});
  ShaderGlobals().SetFloat("_GlobalDayNight", 1);
  EXPECT_THAT(SeenAt(-0.75f, 0), IsAbout(100, 100, 100));
  EXPECT_THAT(SeenAt(-0.25f, 0), IsAbout(255, 255, 0));
  EXPECT_THAT(SeenAt(0.25f, 0), IsAbout(0, 255, 0));
  EXPECT_THAT(SeenAt(0.75f, 0), IsAbout(100, 50, 20));

  // Without the light shader the drawing ignores the global light, which is still at night, and
  // the skin's tint must survive the change of shader.
  svg->UpdateLightShader(false);
  EXPECT_THAT(SeenAt(-0.75f, 0), IsAbout(200, 200, 200));
  EXPECT_THAT(SeenAt(0.75f, 0), IsAbout(200, 100, 40));
}

TEST(SvgShading, WaterComesAndGoesWithTheColoursIntactUnlessItIsIgnored) {
  UseDrawings({Svg("it", kFade + Square("fill='url(#fade)'") + Stripe(0, "fill='white' class='hair'"))});
  const Ref<SvgMeshInterface> svg = ShowDrawing("it");
  svg->SetAlternateColor(Color32(0, 90, 0), UserType::Hair, true);
  svg->UpdateWaterShader(true);
  // The surface is at y = 0: just above it the hair keeps its green, just below it doesn't.
  svg->SetWaterHeight(0);
  EXPECT_THAT(SeenAt(-0.75f, 0.1f), IsAbout(0, 90, 0));
  EXPECT_THAT(SeenAt(-0.75f, -0.1f), testing::Not(IsAbout(0, 90, 0)));
  EXPECT_THAT(SeenAt(0, -0.9f), IsAbout(255, 255, 255));

  // Going back to the dry shader must bring back the hair's tint and the gradient's colours.
  svg->UpdateWaterShader(false);
  EXPECT_THAT(SeenAt(-0.75f, -0.9f), IsAbout(0, 90, 0));
  EXPECT_THAT(SeenAt(0, -0.9f), IsAbout(128, 0, 128));

  DestroyNow(svg->node());
  const Ref<Node> boat = Node::Create("Boat");
  // The tag is on the node before the component is added and asked for water, and it makes the
  // component keep its plain materials.
  boat->Tag = "IgnoreWater";
  boat->AddComponent<SvgMeshInterface>()->SetMesh(Drawing("it"));
  boat->GetComponent<SvgMeshInterface>()->UpdateWaterShader(true);
  for (Ref<Material> material : boat->GetComponent<MeshRenderer>()->Materials) EXPECT_EQ(material->Name, "svg_vertex");
}

TEST(SvgShading, ColoursBelongToOneObjectAndCachedOnesOutlastItsMesh) {
  UseDrawings({Svg("a", Square("fill='white' class='hair'")),
               Svg("b", Stripe(0, "") + Stripe(2, "fill='white' class='hair'"))});
  const Ref<SvgMeshInterface> svg = ShowDrawing("a"), other = ShowDrawing("a");
  other->node()->SetPosition({5, 0, 0});
  other->SetColor(Color(0, 1, 0));
  // The last argument decides whether the colour is remembered. This blue is not, while the red on
  // the other object is.
  other->SetAlternateColor(Color(0, 0, 1), UserType::Hair, false);
  svg->SetAlternateColor(Color(1, 0, 0), UserType::Hair, true);
  // Both objects show the same drawing, yet the red set last on one must not appear on the other.
  EXPECT_THAT(SeenAt(5, 0), IsAbout(0, 0, 255));

  // Applies the remembered colours again: the blue hair is lost, and what remains is the green of
  // the whole object.
  other->UpdateColors();
  svg->SetMesh(Drawing("b"));
  EXPECT_THAT(SeenAt(5, 0), IsAbout(0, 255, 0));
  // The red was remembered, so it also tints the hair of the new drawing, which is at its third
  // stripe.
  EXPECT_THAT(SeenAt(0.25f, 0), IsAbout(255, 0, 0));

  // An object's own copies of materials belong to it and must go when it is destroyed.
  const Ref<Material> own = svg->GetOrMakeOverriddenMaterials().First();
  DestroyNow(svg->node());
  Frame::Step();
  EXPECT_FALSE(own);
}

TEST(SvgShading, ADrawingMadeTransparentKeepsItsShapesInOrder) {
  // Grouped as opaque shapes may be, red and blue would share a submesh ahead of the hair, and
  // drawing them in that order would put lime over blue. The point at 0.25 shows that blue stays
  // on top.
  UseDrawings({Svg("it", Square("fill='red'") + Square("fill='lime' class='hair'") + Stripe(2, "fill='blue'"))});
  ShowDrawing("it")->UpdateTransparencyShader(true);
  EXPECT_THAT(SeenAt(0.25f, 0), IsAbout(0, 0, 255));
  EXPECT_THAT(SeenAt(-0.25f, 0), IsAbout(0, 255, 0));
}

TEST(SvgShading, AMaskedDrawingShowsOnlyOnALakeMaskWithItsReference) {
  UseDrawings({Svg("lake", Stripe(0, "")), Svg("fish", Square("fill='red'"))});
  const Ref<SvgMeshInterface> lake = Make<SvgMeshInterface>(), fish = Make<SvgMeshInterface>();
  // Both flags are set before the meshes, so the drawings get their mask shaders from the start.
  lake->isLakeMask = fish->isMasked = true;
  lake->SetStencilReference(5);
  fish->SetStencilReference(5);
  lake->SetMesh(Drawing("lake"));
  fish->SetMesh(Drawing("fish"));
  // The lake covers x from -1 to -0.5. The fish is wider, but shows only there, and only while
  // both references are 5.
  EXPECT_THAT(SeenAt(-0.75f, 0), IsAbout(255, 0, 0));
  EXPECT_THAT(SeenAt(0.75f, 0), IsAbout(255, 255, 255));
  fish->SetStencilReference(2);
  EXPECT_THAT(SeenAt(-0.75f, 0), IsAbout(255, 255, 255));

  LogCapture log;
  // No shader is both masked and unlit, so the request is reported with the flags asked for and
  // the shader the object had.
  fish->UpdateLightShader(false);
  EXPECT_TRUE(
      log.Contains("Node failed to assign correct shader, flags: Opaque, Masked. Had shader: Custom/OpaqueMasked"));
}

TEST(SvgShading, IllnessTintsTheSkinAsItsGradientRises) {
  UseDrawings({Svg("it", Stripe(0, "fill='white' class='skin'") + Stripe(1, "fill='white' class='hair'"))});
  const Ref<SvgMeshInterface> svg = ShowDrawing("it");
  svg->SetAlternateColor(Color32(240, 200, 160), UserType::Skin, true);
  // The same call sets another colour property of the skin when given its id. The illness colour
  // doesn't show while the gradient is at its start.
  svg->SetAlternateColor(Color32(0, 200, 0), UserType::Skin, true, PropertyId("_DiseaseColor"));
  EXPECT_THAT(SeenAt(-0.75f, 0), IsAbout(240, 200, 160));

  // Halfway between the two colours: (240 + 0) / 2 = 120, 200 in both, (160 + 0) / 2 = 80. The
  // hair beside it stays white throughout.
  svg->SetFloat(PropertyId("_DiseaseGradient"), 0.5f, true);
  EXPECT_THAT(SeenAt(-0.75f, 0), IsAbout(120, 200, 80));
  svg->SetFloat(PropertyId("_DiseaseGradient"), 1, true);
  EXPECT_THAT(SeenAt(-0.75f, 0), IsAbout(0, 200, 0));
  EXPECT_THAT(SeenAt(-0.25f, 0), IsAbout(255, 255, 255));
}

// By night the village in the post office's windows is dark under the moon and lamps are lit in its windows, as in
// every window's view; by day it shows the day.
TEST(SvgShading, ThePostOfficesWindowsShowTheVillageByNight) {
  std::vector<art::Source> sources = art::ReadSources("content/art");
  // Keeps just this one picture of the game's art. The count is asserted because the first source
  // is used below.
  std::erase_if(sources, [](const art::Source& source) { return source.file.stem() != "po_background"; });
  ASSERT_EQ(sources.size(), 1u);
  UseDrawings(sources);
  const Ref<SvgMeshInterface> svg = Make<SvgMeshInterface>();
  svg->SetMesh(SVGMeshResource::Reference::Named(sources[0].bundle, "po_background"));
  // A pane of a house's window and a house's wall, in the view out of the window by the door.
  const Vec2 pane{2.22f, 1.84f}, wall{1.97f, 1.0f};
  EXPECT_THAT(SeenAt(pane.x, pane.y), IsAbout(0xe0, 0xf3, 0xfc));
  EXPECT_THAT(SeenAt(wall.x, wall.y), IsAbout(0xf7, 0xc0, 0xd4));

  ShaderGlobals().SetColor("_GlobalLight", {0.6f, 0.64f, 0.78f});
  ShaderGlobals().SetFloat("_GlobalDayNight", 1);
  // The lit pane keeps its exact colour under the dim light, so it glows.
  EXPECT_THAT(SeenAt(pane.x, pane.y), IsAbout(0xff, 0xe6, 0x80));
  const Color32 wallByNight = SeenAt(wall.x, wall.y);
  // The light alone would take the wall's (247, 192, 212) to about (148, 123, 165), a sum of 436.
  // Less than 300 means that the view itself is darker by night.
  EXPECT_LT(wallByNight.r + wallByNight.g + wallByNight.b, 3 * 100) << Color(wallByNight).ToHex();
  // Puts the global values back to full daylight, as they aren't tied to the drawing.
  ShaderGlobals().SetColor("_GlobalLight", {1, 1, 1});
  ShaderGlobals().SetFloat("_GlobalDayNight", 0);
}

// The frames of an animation are meshes of their own that draw with the same few materials: an object that shows
// them in turn, lit and tinted, makes its own copies once, however long it plays.
TEST(SvgShading, AnAnimationOfManyFramesCopiesItsMaterialsOnce) {
  std::vector<art::Source> frames;
  for (int i = 0; i < 8; ++i) {
    // Each frame has a skin stripe and a plain one, in that order, and only their places change.
    // The frames therefore differ as meshes but need the same two kinds of material.
    frames.push_back(
        Svg(fmt::format("frame{}", i), Stripe(i % 4, "fill='white' class='skin'") + Stripe(3 - i % 4, "")));
  }
  UseDrawings(frames);
  const Ref<SvgMeshInterface> svg = ShowDrawing("frame0");
  svg->UpdateLightShader(true);
  svg->SetAlternateColor(Color32(240, 200, 160), UserType::Skin, true);
  // Counted after the light and the tint are set, when the object has already made its copies. The
  // 5 * 8 = 40 changes of mesh that follow may not add a single material.
  const size_t firstFrames = Material::CountInMemory();
  for (int lap = 0; lap < 5; ++lap) {
    for (int i = 0; i < 8; ++i) {
      svg->SetMesh(Drawing(fmt::format("frame{}", i)));
      Frame::Step();
    }
  }
  EXPECT_EQ(Material::CountInMemory(), firstFrames);
  EXPECT_THAT(SeenAt(-0.75f + 0.5f * 3, 0), IsAbout(240, 200, 160));  // The last frame's skin, at the fourth stripe.
}
