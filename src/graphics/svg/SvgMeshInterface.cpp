/*
 * Keeps the materials of a node's drawing in step with its light, water, mask, transparency and
 * colours. SetMesh hands an id to the node's SVGMeshComponent, then has shaders chosen and colours
 * applied. Changes pass through ChangeMaterials, which works on copies held here, or on the
 * ShaderOverrideListener's materials when there is one, and gives them to the renderer. Colours,
 * floats, water height and stencil values are remembered in fields, since a new mesh brings
 * materials that know none of them.
 */
#include "graphics/svg/SvgMeshInterface.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/Extensions.h"
#include "graphics/svg/SVGRuntime.h"

DESCRIBE_ENUM(SvgMeshInterface::UserType, Default, Skin, Hair, Freckle, Tattoo, Scar, Blush, Wrinkle, Nose, Background,
              GlowNightOnly, Glow, NightOnly);
DESCRIBE_ENUM(SvgMeshInterface::ShaderFlags, Null, Opaque, Transparent, GradientTexture, Lit, Water, Skin, Masked,
              Freckle, FanLean);
DESCRIBE(SvgMeshInterface, PlaysetLitObject, ToleranceLevel, isLakeMask, isMasked, isTransparent, color, isUnlit,
         isInWater, MaterialOverride, ShaderOverrideListener, stencilReference, stencilReadMask, stencilWriteMask);

namespace {

using SvgShaderFlags = SvgMeshInterface::ShaderFlags;

const PropertyId NIGHT_ONLY_PARAMETER_ID("_NightOnly");
const PropertyId kSvgWaterHeight("_WaterHeight");
const PropertyId kSvgProgress("_Progress");
const PropertyId kSvgStencilReference("_Ref");
const PropertyId kSvgStencilReadMask("_ReadMask");
const PropertyId kSvgStencilWriteMask("_WriteMask");

// Lookups need the exact combination, so a new flag needs an entry for each mix in which it can
// occur. The names matter beyond the lookup: ChooseShader searches them for "Transparent" and
// "Gradient" to learn what a material is.
std::map<SvgShaderFlags, Ref<Shader>> SetUpShaders() {
  using enum SvgShaderFlags;
  constexpr std::pair<SvgShaderFlags, const char*> kNames[] = {
      {Opaque, "Custom/OpaqueUnlit"},
      {Transparent, "Custom/TransparentUnlit"},
      {Opaque | GradientTexture, "KeloSVG/Gradient"},
      {Transparent | GradientTexture, "Custom/GradientTextureTransparentUnlit"},
      {Opaque | Lit, "Custom/Opaque"},
      {Transparent | Lit, "Custom/Transparent"},
      {Opaque | GradientTexture | Lit, "Custom/GradientTexture"},
      {Transparent | GradientTexture | Lit, "Custom/GradientTextureTransparent"},
      {Opaque | Water, "Custom/OpaqueUnlitWater"},
      {Transparent | Water, "Custom/TransparentUnlitWater"},
      {Opaque | GradientTexture | Water, "Custom/GradientTextureUnlitWater"},
      {Transparent | GradientTexture | Water, "Custom/GradientTextureTransparentUnlitWater"},
      {Opaque | Lit | Water, "Custom/OpaqueWater"},
      {Transparent | Lit | Water, "Custom/TransparentWater"},
      {Opaque | GradientTexture | Lit | Water, "Custom/GradientTextureWater"},
      {Transparent | GradientTexture | Lit | Water, "Custom/GradientTextureTransparentWater"},
      {Skin, "KeloSVG/OpaqueSkinUnlit"},
      {Lit | Skin, "Custom/OpaqueSkin"},
      {GradientTexture | Lit | Skin, "Custom/GradientTextureSkinTransparent"},
      {Water | Skin, "Custom/OpaqueSkinUnlitWater"},
      {GradientTexture | Water | Skin, "Custom/GradientTextureTransparentUnlitWater"},
      {Lit | Water | Skin, "Custom/OpaqueSkinWater"},
      {GradientTexture | Lit | Water | Skin, "Custom/GradientTextureTransparentWater"},
      {Transparent | Masked, "Custom/TransparentMaskedUnlit"},
      {Transparent | GradientTexture | Masked, "Custom/GradientTextureTransparentMasked"},
      {Opaque | Lit | Masked, "Custom/OpaqueMasked"},
      {Transparent | Lit | Masked, "Custom/TransparentMasked"},
      {Opaque | GradientTexture | Lit | Masked, "Custom/GradientTextureMasked"},
      {Transparent | GradientTexture | Lit | Masked, "Custom/GradientTextureTransparentMasked"},
      {Opaque | Lit | Water | Masked, "Custom/OpaqueWater"},
      {Transparent | Lit | Water | Masked, "Custom/TransparentMasked"},
      {Skin | Masked, "KeloSVG/OpaqueSkinUnlitMasked"},
      {Lit | Skin | Masked, "Custom/OpaqueSkinMasked"},
  };
  std::map<SvgShaderFlags, Ref<Shader>> shaders;
  for (const auto& [flags, name] : kNames) shaders[flags] = Shader::Find(name);
  return shaders;
}

SvgShaderFlags FlagIf(bool condition, SvgShaderFlags flag) { return condition ? flag : SvgShaderFlags::Null; }

// Tests one bit at a time and stops once the bit exceeds the value: 5 yields the names of 1 and 4,
// and Null yields an empty string.
std::string ShaderFlagNames(SvgShaderFlags flags) {
  std::vector<std::string> names;
  for (int bit = 1; bit <= static_cast<int>(flags); bit *= 2) {
    if (static_cast<int>(flags) & bit) names.push_back(EnumName(static_cast<SvgShaderFlags>(bit)));
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

// Tools and tests build meshes without the game's start-up.
[[maybe_unused]] const bool kHasBundleSlotRule = (SvgMeshInterface::SetUpBundleSlotDelegate(), true);

}  // namespace

// This also runs while statics are being initialised. Both variables start from constants, which
// are in place before any such code runs, so their own initialisers can't overwrite what is set
// here.
void SvgMeshInterface::SetUpBundleSlotDelegate() {
  Kelo::SVGRuntime::GetBundleSlot = GetBundleSlotFromBundleName;
  Kelo::SVGRuntime::BundleSlotCount = 3;
}

// Slots 1 and 2 belong to one bundle each. Any other name shares slot 0, so loading a second such
// bundle replaces the first. The results 0 to 2 must stay below the count of 3 set above.
int SvgMeshInterface::GetBundleSlotFromBundleName(std::string_view bundleName) {
  if (bundleName.empty()) return -1;
  if (bundleName == BUNDLE_1_NAME) return 1;
  return bundleName == BUNDLE_2_NAME ? 2 : 0;
}

// Above 0 leaves out both the shared slot and the -1 of an empty name.
bool SvgMeshInterface::IsBundleWithOwnSlotNumber(std::string_view bundleName) {
  return GetBundleSlotFromBundleName(bundleName) > 0;
}

SvgShaderFlags SvgMeshInterface::GetShaderFlagFromUserType(UserType userType) {
  using enum UserType;
  switch (userType) {
    case Default:
    case Hair:
    case Background:
    case Glow: return ShaderFlags::Null;
    case Skin:
    case Freckle:
    case Tattoo:
    case Scar:
    case Blush:
    case Wrinkle:
    case Nose: return ShaderFlags::Skin;
    case GlowNightOnly:
    case NightOnly: return ShaderFlags::Transparent;
  }
  // User types arrive as plain bytes and are cast, so a value without an enumerator can get here.
  // A new enumerator needs a case above, or choosing a shader for it throws.
  throw Fault(fmt::format("Usertype #{} hasn't been implemented properly yet!", static_cast<int>(userType)));
}

Ref<Shader> SvgMeshInterface::GetShaderFromShaderFlags(ShaderFlags flags) {
  // Built on the first call, so the shaders are looked up then and not during static
  // initialisation.
  static const auto kShaders = SetUpShaders();
  const auto found = kShaders.find(flags);
  return found == kShaders.end() ? nullptr : found->second;
}

void SvgMeshInterface::OnCreate() {
  PlaysetLitObject::OnCreate();
  const bool ignoresWater = node()->Tag == "IgnoreWater";
  // Must come before RefreshMesh, because the override is part of the id that SetMesh builds. That
  // is also why a node with this tag is refreshed even when it already has a mesh: that one was
  // requested with the earlier override.
  if (ignoresWater) MaterialOverride = Assets::Load<Material>("Materials/svg_vertex");
  if (!hasInit || ignoresWater) RefreshMesh();
}

void SvgMeshInterface::OnDestroyed() {
  ClearMaterialOverrideDict();
  PlaysetLitObject::OnDestroyed();
}

Ref<SVGMeshComponent> SvgMeshInterface::MeshComponent() {
  if (!_meshComponent) _meshComponent = GetComponent<SVGMeshComponent>();
  return _meshComponent;
}

bool SvgMeshInterface::IsFileNull() { return !MeshComponent() || _meshComponent->SVGFilename32() == 0; }

bool SvgMeshInterface::IsRenderable() { return MeshComponent() && _meshComponent->IsRenderable(); }

void SvgMeshInterface::SetMesh(const std::string& bundleName, uint32_t filename32, bool forceReload) {
  // The tolerance, the override and the mask are part of the id along with the drawing. After
  // changing one of these fields, call RefreshMesh: it comes back here with the same drawing and a
  // different id.
  const SVGMeshResource::ResourceID id(bundleName, filename32, ToleranceLevel, MaterialOverride, isMasked);
  if (!MeshComponent()) _meshComponent = node()->AddComponent<SVGMeshComponent>();
  if (_meshComponent->SetMesh(id, forceReload)) {
    hasInit = true;
    UpdateMaterials();
  } else {
    UpdateShaders(isUnlit, isInWater);
  }
  // Needed although UpdateShaders can end in UpdateColors: outside play and for lake masks it
  // returns before that.
  UpdateColors();
}

void SvgMeshInterface::RefreshMesh(bool forceReload) {
  if (MeshComponent()) {
    SetMesh(_meshComponent->SVGBundle(), _meshComponent->SVGFilename32(), forceReload);
  } else {
    ResetMesh();
  }
}

void SvgMeshInterface::SetVisible(bool visible) { MeshComponent()->GetMeshRenderer()->SetEnabled(visible); }

// Gives one material per submesh, in the renderer's order. A copy belongs to a pair of shared
// material and user type, since the user type decides shader and colours: two submeshes with the
// same pair get the same copy, while skin and hair on one shared material get two. Copies stay in
// `ownMaterials` when the mesh changes, so returning to a drawing can find them again, and an
// entry whose copy is gone gets a new one.
List<Ref<Material>> SvgMeshInterface::GetOrMakeOverriddenMaterials() {
  if (ShaderOverrideListener) return ShaderOverrideListener->GetOrMakeOverriddenMaterials();
  if (!IsRenderable()) return {};
  const List<Ref<Material>>& shared = _meshComponent->SharedMaterials();
  const List<uint8_t>& userTypes = _meshComponent->UserTypes();
  List<Ref<Material>> materials;
  for (int i = 0; i < shared.Count(); ++i) {
    const uint8_t userType = userTypes.HasIndex(i) ? userTypes[i] : 0;
    const auto own = std::ranges::find_if(
        ownMaterials, [&](const OwnMaterial& it) { return it.shared == shared[i] && it.userType == userType; });
    if (own != ownMaterials.end() && own->copy) {
      materials.Add(own->copy);
    } else {
      const Ref<Material> copy = shared[i]->Copy();
      if (own != ownMaterials.end()) {
        own->copy = copy;
      } else {
        ownMaterials.push_back({shared[i], userType, copy});
      }
      materials.Add(copy);
    }
  }
  return materials;
}

// True once the current mesh has a copy of one of its materials. Such a copy may carry a shader
// from an earlier state, for example a water shader after leaving the water, so it has to be
// chosen anew. `_meshComponent` must be set.
bool SvgMeshInterface::ShowsOwnMaterials() const {
  const List<Ref<Material>>& shared = _meshComponent->SharedMaterials();
  return std::ranges::any_of(ownMaterials,
                             [&](const OwnMaterial& own) { return own.copy && shared.Contains(own.shared); });
}

void SvgMeshInterface::ClearMaterialOverrideDict() {
  // Only the copies made here are destroyed; the shared materials are left alone.
  for (const OwnMaterial& own : ownMaterials) Destroy(own.copy);
  ownMaterials.clear();
}

/// Calls `change` with each material in use and its submesh's user type, then gives them to the renderer.
template <class Change>
void SvgMeshInterface::ChangeMaterials(Change change) {
  if (!IsRenderable()) return;
  const List<Ref<Material>> materials = GetOrMakeOverriddenMaterials();
  const List<uint8_t>& userTypes = _meshComponent->UserTypes();
  for (int i = 0; i < materials.Count(); ++i) {
    change(*materials[i], userTypes.HasIndex(i) ? static_cast<UserType>(userTypes[i]) : UserType::Default);
  }
  _meshComponent->AssignMaterials(materials);
}

void SvgMeshInterface::UpdateMaterials() {
  _meshComponent->ResetToDefaultSharedMaterials();
  const bool isPlaying = App::IsPlaying();
  if (isPlaying) UpdateShaders(isUnlit, isInWater, true);
  if (isPlaying && isLakeMask) {
    // UpdateShaders leaves lake masks alone unless a listener takes over, so this shader is set
    // here, after it.
    ChangeMaterials([](Material& material, UserType) { material.SetShader(Shader::Find("Custom/LakeMask")); });
  }
  if (isMasked || (isPlaying && isLakeMask)) {
    SetStencilReference(stencilReference);
    SetStencilReadMask(stencilReadMask);
    SetStencilWriteMask(stencilWriteMask);
  }
}

void SvgMeshInterface::UpdateShaders(bool unlit, bool inWater, bool tryForceUpdate) {
  if (ShaderOverrideListener) return ShaderOverrideListener->OverrideShaderUpdate(unlit, inWater, tryForceUpdate);
  // Returning here also keeps later light or water changes from replacing the lake mask's shader.
  if (!App::IsPlaying() || isLakeMask) return;
  isUnlit = unlit;
  isInWater = inWater;
  if (!IsRenderable()) return;
  // With an override no shader is chosen: the light and water states are stored and the mesh's own
  // materials put back.
  if (MaterialOverride) return _meshComponent->ResetToDefaultSharedMaterials();

  // The mesh's own materials are unlit, dry and unmasked, and know nothing of user types.
  const bool sharedWillDo = unlit && !inWater && !isMasked && !isTransparent && !ShowsOwnMaterials() &&
                            std::ranges::all_of(_meshComponent->UserTypes(), [](uint8_t userType) {
                              return GetShaderFlagFromUserType(static_cast<UserType>(userType)) == ShaderFlags::Null;
                            });
  // Skips the choice of shaders and the event. The colours still go through ChangeMaterials, which
  // makes copies, so the next call for the same mesh takes the long way below.
  if (sharedWillDo) return TrySetWaterHeightAndColor();

  ChangeMaterials([this](Material& material, UserType userType) { ChooseShader(material, userType); });
  TrySetWaterHeightAndColor();
  // Raised last, so that listeners find shaders, water height and colours already applied.
  OnUpdatedShader.Raise();
}

void SvgMeshInterface::ChooseShader(Material& material, UserType userType) {
  using enum ShaderFlags;
  // A material's kind is read back from the name of the shader that it has.
  const auto had = [&](const char* word) { return material.ShaderName.find(word) != std::string::npos; };
  // A user type with flags of its own settles the kind; otherwise it comes from `isTransparent` or
  // the shader's name. An opaque Default material whose shader name contains "_gradient", unlit
  // and in water, gives Opaque, Water and GradientTexture, hence
  // "Custom/GradientTextureUnlitWater". That name contains "Gradient", so the next call recognises
  // the gradient again. The search is case-sensitive, which is why both spellings are tested.
  ShaderFlags flags = GetShaderFlagFromUserType(userType);
  if (flags == Null) flags = isTransparent || had("Transparent") || had("_transparent") ? Transparent : Opaque;
  const bool glows = userType == UserType::Glow || userType == UserType::GlowNightOnly;
  flags = flags | FlagIf(!isUnlit && !glows, Lit) | FlagIf(isInWater, Water) | FlagIf(isMasked, Masked) |
          FlagIf(had("_gradient") || had("Gradient"), GradientTexture);

  Ref<Shader> shader = GetShaderFromShaderFlags(flags);
  if (!shader) {
    Log::Warning("{} failed to assign correct shader, flags: {}. Had shader: {}", Extensions::HierarchyName(node()),
                 ShaderFlagNames(flags), material.ShaderName);
    // A combination missing from the table still gets a shader, so the submesh is drawn, if not as
    // asked.
    shader = GetShaderFromShaderFlags(Transparent | Lit);
  }
  material.SetShader(shader);
  if (userType == UserType::NightOnly || userType == UserType::GlowNightOnly) {
    // Never set back to 0 here: a copy serves a single user type.
    material.SetFloat(NIGHT_ONLY_PARAMETER_ID, 1);
  }
}

void SvgMeshInterface::UpdateTransparencyShader(bool transparent, bool setUnlit) {
  isTransparent = transparent;
  // Can switch to unlit but not back; passing false keeps the current state.
  isUnlit |= setUnlit;
  UpdateShaders(isUnlit, isInWater);
}

void SvgMeshInterface::TrySetWaterHeightAndColor() {
  if (isInWater) SetWaterHeight(waterHeight);
  UpdateColors();
  // SetFloat can at most write to a key that is already there, so the map gains no entry while it
  // is being walked.
  for (const auto& [property, value] : cachedFloats) SetFloat(property, value);
}

void SvgMeshInterface::SetColor(Color newColor) {
  color = newColor;
  UpdateColors();
}

void SvgMeshInterface::SetAlpha(float alpha) { SetColor(Extensions::WithAlpha(color, alpha)); }

void SvgMeshInterface::UpdateColors() {
  ChangeMaterials([this](Material& material, UserType userType) {
    // The main colour goes first, so that an alternate cached for the same property wins.
    material.SetMainColor(color);
    for (const auto& [key, alternate] : cachedColors) {
      if (key.second == userType) material.SetColor(key.first, alternate);
    }
  });
}

void SvgMeshInterface::SetAlternateColor(Color alternate, UserType userType, bool cacheColor, PropertyId property) {
  // Stored even when there is nothing to draw yet; UpdateColors applies it once a mesh is there.
  if (cacheColor) cachedColors[{property, userType}] = alternate;
  ChangeMaterials([&](Material& material, UserType own) {
    if (own == userType) material.SetColor(property, alternate);
  });
}

std::optional<Color> SvgMeshInterface::CachedAlternateColor(UserType userType, PropertyId property) const {
  const auto found = cachedColors.find({property, userType});
  if (found == cachedColors.end()) return std::nullopt;
  return found->second;
}

void SvgMeshInterface::SetFloat(PropertyId property, float value, bool cacheFloat) {
  ChangeMaterials([&](Material& material, UserType) { material.SetFloat(property, value); });
  // A value set while nothing can be drawn is neither applied nor remembered.
  if (cacheFloat && IsRenderable()) cachedFloats[property] = value;
}

void SvgMeshInterface::SetTexture(PropertyId property, Ref<Texture> texture) {
  ChangeMaterials([&](Material& material, UserType) { material.SetTexture(property, texture); });
}

// A float holds whole numbers exactly up to 16,777,216, far above the 255 of an 8-bit stencil.
void SvgMeshInterface::SetIntOnMaterials(PropertyId key, int value) { SetFloat(key, static_cast<float>(value)); }

void SvgMeshInterface::SetWaterHeight(float height) {
  if (IsRenderable()) waterHeight = height;
  SetFloat(kSvgWaterHeight, height);
}

void SvgMeshInterface::SetFadeToWhiteProgress(float progress) { SetFloat(kSvgProgress, progress); }

void SvgMeshInterface::SetStencilReference(int value) {
  // The field is assigned within the call, so UpdateMaterials can apply the same value to the next
  // mesh.
  SetIntOnMaterials(kSvgStencilReference, stencilReference = value);
}

void SvgMeshInterface::SetStencilReadMask(int value) {
  SetIntOnMaterials(kSvgStencilReadMask, stencilReadMask = value);
}

void SvgMeshInterface::SetStencilWriteMask(int value) {
  SetIntOnMaterials(kSvgStencilWriteMask, stencilWriteMask = value);
}
