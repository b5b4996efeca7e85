/*
 * Checks how a body's drawings are sorted into skin and freckle meshes, and how shader values are
 * then set on them. A small body is built from drawings whose shapes carry class names, and the
 * helper searches it for the meshes it wants. The setters take such a list and work on each mesh
 * in it. A value the shader lacks is logged, while a kind of value that is not supported at all
 * throws.
 */
#include "characters/SetBodyMeshColor.h"
#include "characters/SkinHelper.h"
#include "engine/render/Material.h"
#include "tests/graphics/TestArt.h"

namespace {

using SkinTint = SkinHelper::ColorTypeEnum;
using ShaderFloat = SkinHelper::FloatPurposeEnum;

/// A body whose parts are drawn with shapes of these classes; "Shirt" has plain shapes only, and is hidden.
Ref<Node> SkinnedBody() {
  // "marked" has both a skin and a freckle shape, so the arm that uses it belongs in both lists.
  UseDrawings({Svg("skin", Square("fill='white' class='skin'")),
               Svg("marked", Square("fill='white' class='skin'") + Square("fill='brown' class='freckle'")),
               Svg("plain", Square("fill='white'")), Svg("nose", Square("fill='pink' class='nose'"))});
  const std::pair<const char*, const char*> parts[] = {
      {"Torso", "skin"}, {"Arm", "marked"}, {"FaceSkin", "skin"}, {"Shirt", "plain"}, {"Nose", "nose"}};
  Ref<Node> body = Node::Create("Body");
  for (auto [name, drawing] : parts) {
    Ref<Node> part = Node::Create(name, body);
    part->AddComponent<SVGMeshComponent>();
    part->AddComponent<SvgMeshInterface>()->SetMesh(Drawing(drawing));
  }
  // Hidden but still expected among a pet's meshes, which shows that the search covers inactive
  // parts.
  body->Find("Shirt")->SetActive(false);
  return body;
}

std::string MeshNames(const SkinHelper::Meshes& meshes) {
  std::string names;
  // Names are joined in list order, so the comparisons check the order of the meshes as well as
  // their choice.
  for (Ref<SvgMeshInterface> mesh : meshes) names += (names.empty() ? "" : " ") + mesh->NodeName();
  return names;
}

float ShaderFloatOn(Ref<Node> body, const std::string& part, const char* property) {
  return body->Find(part)->GetComponent<SvgMeshInterface>()->GetOrMakeOverriddenMaterials().First()->GetFloat(property);
}

}  // namespace

TEST(SkinHelper, ACharactersSkinIsWhatIsDrawnAsSkinAndAPetsIsAllButItsFace) {
  Ref<Node> body = SkinnedBody();
  SkinHelper character(body), pet(body);
  // The face is drawn as skin too, yet is left out here and for the pet.
  EXPECT_EQ(MeshNames(character.TrySetupBodySVGs(false)), "Torso Arm");
  EXPECT_EQ(MeshNames(character.TrySetupFreckleSVGs(false)), "Arm Nose");
  EXPECT_EQ(MeshNames(pet.TrySetupBodySVGs(true)), "Torso Arm Shirt Nose");
  // Asked again, it searches anew rather than adding.
  EXPECT_EQ(MeshNames(character.TrySetupBodySVGs(false)), "Torso Arm");
}

TEST(SkinHelper, SetsOnlyTheValuesThatTheBodyShaderHas) {
  Ref<Node> body = SkinnedBody();
  SkinHelper skin(body);
  const SkinHelper::Meshes& meshes = skin.TrySetupBodySVGs(false);
  SkinHelper::SetBodyShaderFloat(SkinTint::DiseaseColor, ShaderFloat::Gradient, meshes, 0.5f);
  SkinHelper::SetBodyShaderFloat(SkinTint::DirtColor, ShaderFloat::Scale, meshes, 2);
  EXPECT_EQ(ShaderFloatOn(body, "Torso", "_DiseaseGradient"), 0.5f);
  EXPECT_EQ(ShaderFloatOn(body, "Arm", "_DirtScale"), 2);

  {
    LogCapture log;
    // Disease has a gradient but no scale. The meshes are the torso and the arm, hence two errors,
    // and the call returns normally.
    SkinHelper::SetBodyShaderFloat(SkinTint::DiseaseColor, ShaderFloat::Scale, meshes, 1);
    EXPECT_EQ(log.errors.size(), 2u);  // One for each mesh.
    EXPECT_TRUE(
        log.Contains("SetBodyShaderFloat tried to set a float using Scale, but the shader used for "
                     "DiseaseColor didn't have such a float!"));
  }
  // What is refused depends on the pairing: dirt takes a scale but no colour, disease a gradient
  // but no texture, and skin no gradient.
  const struct {
    std::function<void()> set;
    const char* type;
  } kRefused[] = {
      {[&] { SkinHelper::SetBodyShaderColor(meshes, Color(1, 0, 0), SkinTint::DirtColor); }, "DirtColor"},
      {[&] { SkinHelper::SetBodyShaderFloat(SkinTint::SkinColor, ShaderFloat::Gradient, meshes, 1); }, "SkinColor"},
      {[&] { SkinHelper::SetBodyShaderTexture(SkinTint::DiseaseColor, meshes, nullptr); }, "DiseaseColor"},
  };
  for (const auto& [set, type] : kRefused) {
    try {
      set();
      // Reached only when the setter returns without throwing; the failure then names the colour
      // type.
      ADD_FAILURE() << type;
    } catch (const Fault& fault) {
      EXPECT_EQ(std::string(fault.what()), std::string(type) + " hasn't been properly implemented yet!");
    }
  }
  // The same call throws when given meshes, so the refusal comes from handling a mesh, not from
  // checking the arguments first.
  SkinHelper::SetBodyShaderColor({}, Color(1, 0, 0), SkinTint::DirtColor);  // Nothing to set, nothing to refuse.
}
