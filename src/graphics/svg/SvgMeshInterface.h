#pragma once

#include <optional>

#include "engine/render/PropertyBlock.h"
#include "graphics/svg/ISvgMeshShaderOverride.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "presentation/light/PlaysetLitObject.h"

namespace engine {
class Shader;
}

/// How a node's drawing looks: lit or not, in water, masked, tinted. It works on copies of the mesh's materials, which
/// every mesh that it shows shares, and needs an `SVGMeshComponent` beside it.
class SvgMeshInterface : public PlaysetLitObject {
 public:
  /// What a shape's `class` in the SVG file says it is.
  enum class UserType : uint8_t {
    Default,
    Skin,
    Hair,
    Freckle,
    Tattoo,
    Scar,
    Blush,
    Wrinkle,
    Nose,
    Background,
    GlowNightOnly,
    Glow,
    NightOnly,
  };

  enum class ShaderFlags {
    Null = 0,
    Opaque = 1,
    Transparent = 2,
    GradientTexture = 4,
    Lit = 8,
    Water = 16,
    Skin = 32,
    Masked = 64,
    Freckle = 128,
    FanLean = 256,
  };
  friend constexpr ShaderFlags operator|(ShaderFlags a, ShaderFlags b) {
    return static_cast<ShaderFlags>(static_cast<int>(a) | static_cast<int>(b));
  }

  // The bundles that stay loaded, each in a slot of its own. All others take turns in one slot.
  static constexpr std::string_view BUNDLE_1_NAME = "Playset";
  static constexpr std::string_view BUNDLE_2_NAME = "HomeDesignerFurniture";

  // After changing one of these three, call `RefreshMesh`.
  SVGToleranceLevel ToleranceLevel = SVGToleranceLevel::Default;
  bool isMasked = false;           ///< Shows only where a lake mask wrote the same stencil reference.
  Ref<Material> MaterialOverride;  ///< One material for all submeshes, whatever the light and water.

  bool isLakeMask = false;     ///< Draws nothing, but marks its area in the stencil buffer.
  bool isTransparent = false;  ///< Blends all shapes, so that the colour's alpha shows.
  Color color = Color::White();
  bool isUnlit = false;
  bool isInWater = false;
  Ref<ISvgMeshShaderOverride> ShaderOverrideListener;
  int stencilReference = 1;
  int stencilReadMask = 255;
  int stencilWriteMask = 255;

  Event<> OnUpdatedShader;

  static void SetUpBundleSlotDelegate();
  static int GetBundleSlotFromBundleName(std::string_view bundleName);
  static bool IsBundleWithOwnSlotNumber(std::string_view bundleName);

  static PropertyId GetColorKey() { return kMainColor; }
  /// Throws for a value that is no user type.
  static ShaderFlags GetShaderFlagFromUserType(UserType userType);
  /// Nothing for a combination that has no shader.
  static Ref<Shader> GetShaderFromShaderFlags(ShaderFlags flags);

  Ref<SVGMeshComponent> MeshComponent();
  /// Whether a mesh has been set.
  bool HasInit() const { return hasInit; }
  bool IsFileNull();

  /// Throws when the mesh can't be built.
  void SetMesh(const std::string& bundleName, uint32_t filename32, bool forceReload = false);
  void SetMesh(const SVGMeshResource::Reference& svg, bool forceReload = false) {
    SetMesh(svg.BundleName, svg.Filename32, forceReload);
  }
  /// Sets the drawing that the holder has stored.
  void RefreshMesh(bool forceReload = false);
  /// Shows nothing.
  void ResetMesh() { SetMesh("", 0); }
  void SetVisible(bool visible);

  virtual void UpdateShaders(bool unlit, bool inWater, bool tryForceUpdate = false);
  void UpdateLightShader(bool useLighting) { UpdateShaders(!useLighting, isInWater); }
  void UpdateWaterShader(bool inWater) { UpdateShaders(isUnlit, inWater); }
  void UpdateTransparencyShader(bool transparent, bool setUnlit = false);

  void SetColor(Color newColor);
  void SetAlpha(float alpha);
  /// Colours the submeshes of one user type. With `cacheColor` it outlasts changes of mesh, shader and main colour.
  void SetAlternateColor(Color alternate, UserType userType, bool cacheColor, PropertyId property = kMainColor);
  /// The colour that outlasts changes for the submeshes of one user type, if one was given.
  std::optional<Color> CachedAlternateColor(UserType userType, PropertyId property = kMainColor) const;
  void UpdateColors();

  // These do nothing while there is no mesh to draw.
  void SetFloat(PropertyId property, float value, bool cacheFloat = false);
  void SetTexture(PropertyId property, Ref<Texture> texture);
  void SetIntOnMaterials(PropertyId key, int value);
  /// The world height below which the drawing fades into the water.
  void SetWaterHeight(float height);
  void SetFadeToWhiteProgress(float progress);

  void SetStencilReference(int value);
  void SetStencilReadMask(int value);
  void SetStencilWriteMask(int value);

  /// The listener's materials, or else this object's own copies for the mesh that it shows, one for each submesh.
  List<Ref<Material>> GetOrMakeOverriddenMaterials();
  /// Destroys those copies, for every mesh that it has shown.
  void ClearMaterialOverrideDict();

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  bool IsRenderable();
  template <class Change>
  void ChangeMaterials(Change change);
  void UpdateMaterials();
  void ChooseShader(Material& material, UserType userType);
  void TrySetWaterHeightAndColor();

  Ref<SVGMeshComponent> _meshComponent;
  bool hasInit = false;
  float waterHeight = 0;
  /// This object's own copy of a mesh's material for the submeshes of one user type.
  struct OwnMaterial {
    Ref<Material> shared;
    uint8_t userType;
    Ref<Material> copy;
  };
  /// The copies, in the order they were first needed. Meshes draw with a handful of shared materials, so that the
  /// frames of an animation, or a walker's changes of clothes and hair, need no copies beyond their first mesh's.
  /// The list is searched, which costs less than an index for so few.
  std::vector<OwnMaterial> ownMaterials;
  /// Whether the mesh shown draws with any of them.
  bool ShowsOwnMaterials() const;
  std::map<std::pair<PropertyId, UserType>, Color> cachedColors;
  std::map<PropertyId, float> cachedFloats;
};
