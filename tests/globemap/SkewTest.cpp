/*
 * Covers how map objects bend, sway and take their materials. Material keys are checked as plain
 * numbers first, then through the lookup table, and then by drawing pictures and reading their
 * colours under day and night light. The later tests open a map and look at the spring, the values
 * handed to the shader, the bend of touch areas and the switching of materials. The light and the
 * time of day are global shader values shared by all drawings, so each test that changes them puts
 * the daylight values back.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "globemap/GlobeMapGround.h"
#include "globemap/SkewableMapObject.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "online/gifts/PostOfficeGiftIconAnimator.h"
#include "tests/globemap/GlobeMap.h"
#include "tests/graphics/TestArt.h"
#include "tests/support/Content.h"

namespace {

int KeyOf(const char* shader, const char* name, int baseKey) {
  const Ref<Material> material = Material::Create(shader);
  material->Name = name;
  return SkewableMapObject::MaterialKey(*material, baseKey, true);
}

}  // namespace

TEST(SkewableMapObject, AMaterialIsReplacedByTheVariantOfItsKind) {
  struct Case {
    const char* shader;
    const char* name;
    int baseKey, key;
  };
  // The key is the base key plus 2 for a transparent material and plus 4 for a gradient. So 264
  // becomes 266, and a transparent gradient on 0 becomes 6. LIT in a name adds nothing, as light
  // comes from the 8 in the base key: the last case stays at 2.
  for (const Case& c : {Case{"KeloSVG/svg_vertex", "svg_vertex", 8, 8}, Case{"Custom/Transparent", "m", 256 + 8, 266},
                        Case{"KeloSVG/svg_gradient_transparent", "m", 0, 6},
                        Case{"Custom/MapSkewedObjectOpaque", "MapSkewedObjectOpaqueGRADIENTLIT", 8, 12},
                        Case{"Custom/MapSkewedObjectTransparent", "MapSkewedObjectTransparentLIT", 0, 2}}) {
    EXPECT_EQ(KeyOf(c.shader, c.name, c.baseKey), c.key) << c.shader << " " << c.name;
  }
}

TEST(SkewableMapObject, EveryKeyHasAMaterialWithItsKeywords) {
  const SkewableMapObject::Settings& settings = SkewableMapObject::InitSettings();
  EXPECT_EQ(settings.MaterialLookup.size(), 24u);
  EXPECT_GT(settings.Curvature, 0);
  // 270 is 256 + 8 + 4 + 2: FAN_LEAN, LIT, GRADIENT and transparent. Transparency shows in the
  // material's name but is not a keyword.
  const Ref<Material> leaning = settings.MaterialLookup.at(270);
  EXPECT_EQ(leaning->Name, "MapSkewedObjectTransparentGRADIENTLITFAN_LEAN");
  EXPECT_EQ(leaning->Keywords, (List<std::string>{"FAN_LEAN", "GRADIENT", "LIT"}));
  EXPECT_EQ(settings.MaterialLookup.at(0)->Keywords, List<std::string>{});
  EXPECT_TRUE(leaning->GetShader()->Compile(leaning->Keywords));
  // Adding NIGHT_ONLY_KEY to a key gives a separate material with the same features and _NightOnly
  // set to 1, so the ordinary one keeps its 0.
  const Ref<Material> nightOnly = settings.MaterialLookup.at(SkewableMapObject::NIGHT_ONLY_KEY + 270);
  EXPECT_EQ(nightOnly->Name, "MapSkewedObjectTransparentGRADIENTLITFAN_LEANNIGHT_ONLY");
  EXPECT_EQ(nightOnly->GetFloat("_NightOnly"), 1);
  EXPECT_EQ(leaning->GetFloat("_NightOnly"), 0);
}

// The map's post office, which changes its sign as the gift server comes and goes, dims with the night as all else.
TEST(SkewableMapObject, ThePostOfficeKeepsTheNightsLightWhenItsSignChanges) {
  // Both drawings have the same grey of 200, so the expected colour is the same whichever sign is
  // up: 200 * 0.5 = 100. A sign that lost its lit material when swapped would show 200.
  UseDrawings({Svg("office", Square("fill='#c8c8c8'")), Svg("office_gift", Square("fill='#c8c8c8'"))});
  const Ref<SvgMeshInterface> svg = Make<SvgMeshInterface>("PostOffice");
  svg->node()->AddComponent<SkewableMapObject>();
  svg->SetMesh(Drawing("office"));
  const Ref<PostOfficeGiftIconAnimator> sign = svg->node()->AddComponent<PostOfficeGiftIconAnimator>();
  sign->hasGiftSVG = Drawing("office_gift");
  sign->noGiftSVG = Drawing("office");
  ShaderGlobals().SetColor("_GlobalLight", {0.5f, 0.5f, 0.5f});
  for (const bool online : {true, false}) {
    sign->OnConnectionStateChanged(online);
    EXPECT_THAT(SeenAt(0, 0), IsAbout(100, 100, 100)) << online;
  }
  ShaderGlobals().SetColor("_GlobalLight", Color::White());
}

// A map drawing shows what it shows only by night as the night falls, and its glows stay bright in the dark.
TEST(SkewableMapObject, NightOnlyShapesWaitForTheNightAndGlowsAreNeverDarkened) {
  const auto stripe = [](int place, const std::string& attributes) {
    // Four stripes of 50 fill the width from -100 to 100. Their centres are at -75, -25, 25 and
    // 75, which are the places sampled below as -0.75 to 0.75.
    return fmt::format("<rect x='{}' y='-100' width='50' height='200' {}/>", -100 + 50 * place, attributes);
  };
  UseDrawings(
      {Svg("lamp", stripe(0, "fill='#c8c8c8'") + stripe(1, "fill='yellow' class='glow'") +
                       stripe(2, "fill='lime' class='glow-night-only'") + stripe(3, "fill='red' class='night-only'"))});
  const Ref<SvgMeshInterface> svg = Make<SvgMeshInterface>("Lamp");
  svg->node()->AddComponent<SkewableMapObject>();
  svg->SetMesh(Drawing("lamp"));
  const auto seen = [] {
    return List<Color32>{SeenAt(-0.75f, 0), SeenAt(-0.25f, 0), SeenAt(0.25f, 0), SeenAt(0.75f, 0)};
  };

  ShaderGlobals().SetColor("_GlobalLight", Color::White());
  ShaderGlobals().SetFloat("_GlobalDayNight", 0);
  List<Color32> day = seen();
  EXPECT_THAT(day[0], IsAbout(200, 200, 200));
  EXPECT_THAT(day[1], IsAbout(255, 255, 0));
  EXPECT_THAT(day[2], IsAbout(255, 255, 255));  // The white behind it.
  EXPECT_THAT(day[3], IsAbout(255, 255, 255));

  // The two values do different work: the light darkens ordinary shapes, and the day-night value
  // brings out those meant for the night.
  ShaderGlobals().SetColor("_GlobalLight", {0.5f, 0.5f, 0.5f});
  ShaderGlobals().SetFloat("_GlobalDayNight", 1);
  List<Color32> night = seen();
  EXPECT_THAT(night[0], IsAbout(100, 100, 100));
  EXPECT_THAT(night[1], IsAbout(255, 255, 0));
  EXPECT_THAT(night[2], IsAbout(0, 255, 0));
  // Being shown only at night does not make a shape glow, so the red is halved from 255 to about
  // 128, while the lime stripe, which does both, keeps its full 255.
  EXPECT_THAT(night[3], IsAbout(128, 0, 0));
  ShaderGlobals().SetColor("_GlobalLight", Color::White());
  ShaderGlobals().SetFloat("_GlobalDayNight", 0);
}

TEST_F(GlobeMap, AScrollSwingsTheSpringWithinItsBoundsAndItSettles) {
  Open(3);
  const Ref<SkewableMapObject> tree = Make<SkewableMapObject>("Tree");
  tree->springFlexibility = 0.5f;
  // The flexibility scales the largest swing, so at 0.5 the spring may go half of
  // MAX_SPRING_OFFSET to either side.
  const float bound = SkewableMapObject::MAX_SPRING_OFFSET * tree->springFlexibility;
  float skewing = 0, largest = 0, lowest = 0;
  for (int frame = 0; frame < 20; frame++) {  // A fast scroll to the left.
    tree->TryGetSkewing(-5, skewing);
    largest = std::max(largest, std::abs(skewing));
    Frame::Step();
  }
  // With the speed at zero the spring is left to itself. The lowest value is recorded only here,
  // so a negative one comes from the swing back and not from the scroll.
  for (int frame = 0; frame < 600; frame++) {
    tree->TryGetSkewing(0, skewing);
    largest = std::max(largest, std::abs(skewing));
    lowest = std::min(lowest, skewing);
    Frame::Step();
  }
  EXPECT_LE(largest, bound + 1e-6f);
  // Together with the check above, this shows that the scroll really pushed the spring to its
  // bound and was held there.
  EXPECT_NEAR(largest, bound, 1e-6f);
  EXPECT_LT(lowest, 0);  // It swung back past rest.
  EXPECT_NEAR(skewing, 0, 0.01f);
}

TEST_F(GlobeMap, ARigidObjectGetsNoTensionButAllElse) {
  Open(3);
  const Ref<SkewableMapObject> rigid = Make<SkewableMapObject>("House");
  rigid->ColorModification = Color(1, 0.5f, 0.5f);
  rigid->flutterStrengthX = 0.2f;
  CSTransform::SetX(rigid->transform(), 4);
  PropertyBlock block;
  rigid->ApplyShaderPropertiesToPropertyBlock(block, 3);
  // The flexibility has not been set yet, and the object then counts as rigid. The same block is
  // filled again below, so the _Tension found there can only come from the second call.
  EXPECT_FALSE(block.Has("_Tension"));
  EXPECT_EQ(block.GetVector("_ObjectOrigin").x, 4);
  EXPECT_EQ(block.GetColor("_Color"), Color(1, 0.5f, 0.5f));
  EXPECT_FLOAT_EQ(block.GetFloat("_FlutterStrengthX"), 0.2f);
  rigid->springFlexibility = 1;
  rigid->ApplyShaderPropertiesToPropertyBlock(block, 3);
  EXPECT_TRUE(block.Has("_Tension"));
}

TEST_F(GlobeMap, TouchAreasAndAnchorsFollowTheBendOfTheDrawing) {
  Open(3);
  const Ref<SkewableMapObject> object = Make<SkewableMapObject>("House");
  const float curvature = SkewableMapObject::InitSettings().Curvature;
  for (const float x : {-10.f, 0.f, 6.f}) {
    CSTransform::SetX(object->transform(), x);
    // The drop grows with the square of the distance and is the same on both sides: 100 times the
    // curvature at -10 and 36 times at 6. The angle is linear in x, so it changes sign with the
    // side.
    EXPECT_FLOAT_EQ(object->GetSkewPivotOffset(), -x * x * curvature);
    EXPECT_FLOAT_EQ(object->GetSkewAngle(), x * curvature * SkewableMapObject::InitSettings().LeanAmount * 60);
  }
  const Ref<Node> pivot = Node::Create("Pivot");
  CSTransform::SetX(pivot, 2);
  // The object itself still stands at 6 from the last pass, which would give -36 times the
  // curvature. The -4 shows that the pivot at 2 is used instead.
  object->OverridePivot(pivot);
  EXPECT_FLOAT_EQ(object->GetSkewPivotOffset(), -4 * curvature);
}

TEST_F(GlobeMap, TheMapsDrawingsTakeTheSkewedMaterialsAndTheGroundOnlyOnce) {
  Open(3);
  const Ref<GlobeDistrict> centre = manager->GetShownDistricts()[1].District;
  const Ref<SkewableMapObject> tree = centre->GetComponentInChildren<SkewableMapObject>();
  ASSERT_TRUE(tree);
  const Ref<MeshRenderer> renderer = tree->GetComponent<MeshRenderer>();
  ASSERT_FALSE(renderer->Materials.Empty());
  EXPECT_TRUE(renderer->Materials[0]->ShaderName.starts_with("Custom/MapSkewedObject"));
  const Ref<Material> lit = renderer->Materials[0];
  tree->OverrideShaderUpdate(true, false, false);
  EXPECT_NE(renderer->Materials[0], lit);  // Unlit now.
  const Ref<Material> unlit = renderer->Materials[0];
  // The old material is put back by hand to reveal whether the next call does any work. Repeating
  // the same flags leaves it alone, and only a true third argument makes the update run
  // regardless.
  renderer->Materials[0] = lit;
  tree->OverrideShaderUpdate(true, false, false);
  EXPECT_EQ(renderer->Materials[0], lit);  // Nothing changed, so nothing was done.
  tree->OverrideShaderUpdate(true, false, true);
  EXPECT_EQ(renderer->Materials[0], unlit);

  const Ref<GlobeMapGround> ground = centre->GetComponentInChildren<GlobeMapGround>();
  const Ref<MeshRenderer> groundRenderer = ground->GetComponent<MeshRenderer>();
  const Ref<Material> groundMaterial = groundRenderer->Materials[0];
  EXPECT_TRUE(groundMaterial->ShaderName.starts_with("Custom/MapSkewedGround"));
  // The ground keeps its material even when the update is forced, unlike the tree above.
  ground->OverrideShaderUpdate(true, true, true);
  EXPECT_EQ(groundRenderer->Materials[0], groundMaterial);
}

TEST_F(GlobeMap, ObjectsOfAParkedDistrictStopBendingAndStartAgainWhenItIsShown) {
  Open(4);
  // The districts form a loop, so the last of four is the left neighbour of the first and is shown
  // when the map opens. Around district 1 the shown ones are 0, 1 and 2, which parks this one.
  const Ref<GlobeDistrict> last = manager->GetDistricts()[3].District;
  const Ref<SkewableMapObject> tree = last->GetComponentInChildren<SkewableMapObject>();
  ASSERT_TRUE(last->IsActive());
  EXPECT_TRUE(tree->IsSkewEnabled());
  JumpTo(1);
  EXPECT_FALSE(last->IsActive());
  EXPECT_FALSE(tree->IsSkewEnabled());
  JumpTo(3);
  EXPECT_TRUE(tree->IsSkewEnabled());
  const Ref<MeshRenderer> renderer = tree->GetComponent<MeshRenderer>();
  // Once the district is back, the shader's origin has to match the pivot at its present place, or
  // the tree would bend as if it still stood elsewhere.
  EXPECT_EQ(renderer->Properties.GetVector("_ObjectOrigin").x, tree->GetPivot().x);
}
