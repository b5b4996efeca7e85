/*
 * Collects the drawings under a root on construction, filters them into body and skin mark lists,
 * and writes skin, disease and dirt values to shader properties. Each search refills its own
 * member list and returns a reference to it, so a later search of the same kind changes what an
 * earlier caller holds. The setters are static and work on whatever list they are given. An empty
 * list makes them return before they check the type, so even an unsuitable type then passes
 * without a throw.
 */
#include "characters/SkinHelper.h"

#include "engine/core/Errors.h"
#include "graphics/svg/SVGMeshComponent.h"

DESCRIBE_ENUM(SkinHelper::ColorTypeEnum, SkinColor, DiseaseColor, DirtColor);
DESCRIBE_ENUM(SkinHelper::FloatPurposeEnum, Gradient, StartOffset, Scale, ColorAlpha);

namespace {

const PropertyId SKIN_COLOR_PROPERTY("_Color");
const PropertyId DISEASE_COLOR_PROPERTY("_DiseaseColor");
const PropertyId DISEASE_GRADIENT_PROPERTY("_DiseaseGradient");
const PropertyId DIRT_TEXTURE_PROPERTY("_DirtTexture");
const PropertyId DIRT_STARTOFFSET_PROPERTY("_DirtStartOffset");
const PropertyId DIRT_SCALE_PROPERTY("_DirtScale");
const PropertyId DIRT_ALPHA_PROPERTY("_DirtAlpha");

using UserType = SvgMeshInterface::UserType;

/// Scars, blush and the like are drawn over the skin, and take its disease and dirt.
constexpr UserType kSkinMarkTypes[] = {UserType::Freckle, UserType::Tattoo,  UserType::Scar,
                                       UserType::Blush,   UserType::Wrinkle, UserType::Nose};

[[noreturn]] void ThrowSkinNotImplemented(const std::string& name) {
  throw Fault(fmt::format("{} hasn't been properly implemented yet!", name));
}

bool MeshHasUserType(SvgMeshInterface& mesh, UserType userType) {
  Ref<SVGMeshComponent> component = mesh.MeshComponent();
  // User types are held as bytes, hence the cast. A drawing without a mesh counts as having none.
  return component && component->UserTypes().Contains(static_cast<uint8_t>(userType));
}

/// Empty where the shader has no such float.
std::optional<PropertyId> SkinFloatProperty(SkinHelper::ColorTypeEnum type, SkinHelper::FloatPurposeEnum purpose) {
  using enum SkinHelper::FloatPurposeEnum;
  switch (type) {
    case SkinHelper::ColorTypeEnum::DiseaseColor:
      if (purpose == Gradient) return DISEASE_GRADIENT_PROPERTY;
      return std::nullopt;
    case SkinHelper::ColorTypeEnum::DirtColor:
      if (purpose == StartOffset) return DIRT_STARTOFFSET_PROPERTY;
      if (purpose == Scale) return DIRT_SCALE_PROPERTY;
      if (purpose == ColorAlpha) return DIRT_ALPHA_PROPERTY;
      return std::nullopt;
    // SkinColor ends here and throws, while a known type with an unsuitable purpose gives an empty
    // result.
    default: ThrowSkinNotImplemented(EnumName(type));
  }
}

}  // namespace

SkinHelper::SkinHelper(Ref<Node> root)
    : allSvgs_(root->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive)) {}

const SkinHelper::Meshes& SkinHelper::TrySetupBodySVGs(bool isPet) {
  bodySVGs_.Clear();
  SetupSVGsForUserType(UserType::Skin, isPet, bodySVGs_);
  return bodySVGs_;
}

const SkinHelper::Meshes& SkinHelper::TrySetupFreckleSVGs(bool isPet) {
  freckleSVGs_.Clear();
  // A mesh with both a freckle and a scar is found once for each, so the list can hold it twice.
  // The setters then write the same value to it again.
  for (UserType userType : kSkinMarkTypes) SetupSVGsForUserType(userType, isPet, freckleSVGs_);
  return freckleSVGs_;
}

void SkinHelper::SetupSVGsForUserType(UserType userType, bool isPet, Meshes& found) const {
  for (Ref<SvgMeshInterface> mesh : allSvgs_) {
    // A mesh may have gone since the constructor listed it. The name test is case-sensitive and
    // matches "Face" anywhere in the node's name, for pets too.
    if (!mesh || mesh->NodeName().find("Face") != std::string::npos) continue;
    if (isPet || MeshHasUserType(*mesh, userType)) found.Add(mesh);
  }
}

void SkinHelper::SetBodyShaderColor(const Meshes& meshes, Color color, ColorTypeEnum type) {
  if (meshes.Empty()) return;
  // Dirt has a texture and floats but no colour here, so DirtColor throws.
  if (type != ColorTypeEnum::SkinColor && type != ColorTypeEnum::DiseaseColor) ThrowSkinNotImplemented(EnumName(type));
  const PropertyId property = type == ColorTypeEnum::SkinColor ? SKIN_COLOR_PROPERTY : DISEASE_COLOR_PROPERTY;
  for (Ref<SvgMeshInterface> mesh : meshes) {
    // The colour is set for the Skin user type, whichever search found the meshes.
    if (mesh) mesh->SetAlternateColor(color, UserType::Skin, true, property);
  }
}

void SkinHelper::SetBodyShaderFloat(ColorTypeEnum type, FloatPurposeEnum purpose, const Meshes& meshes, float value) {
  if (meshes.Empty()) return;
  const std::optional<PropertyId> property = SkinFloatProperty(type, purpose);
  for (Ref<SvgMeshInterface> mesh : meshes) {
    // An unsuitable purpose is logged and not thrown: DirtColor with Gradient on three meshes logs
    // three errors and sets nothing.
    if (!property) {
      Log::Error(
          "SetBodyShaderFloat tried to set a float using {}, but the shader used for {} didn't have such a float!",
          EnumName(purpose), EnumName(type));
    } else if (mesh) {
      mesh->SetFloat(*property, value, true);
    }
  }
}

void SkinHelper::SetBodyShaderTexture(ColorTypeEnum type, const Meshes& meshes, Ref<Texture> texture) {
  if (meshes.Empty()) return;
  // Only dirt has a texture property; the other types throw.
  if (type != ColorTypeEnum::DirtColor) ThrowSkinNotImplemented(EnumName(type));
  for (Ref<SvgMeshInterface> mesh : meshes) {
    if (mesh) mesh->SetTexture(DIRT_TEXTURE_PROPERTY, texture);
  }
}
