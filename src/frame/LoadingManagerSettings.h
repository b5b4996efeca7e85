#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"
#include "graphics/svg/SVGMeshResource.h"

namespace engine {
class Material;
}  // namespace engine

/// One look of the loading screen.
struct CharacterThemeAsset {
  SVGMeshResource::Reference BackgroundSVG;
  SVGMeshResource::Reference ShadowSVG;
  SVGMeshResource::Reference NeutralSVG;
  SVGMeshResource::Reference HappySVG;  ///< The face once the scene has loaded.
  SVGMeshResource::Reference ClockSVG;
  SVGMeshResource::Reference ClockHoursSVG;
  SVGMeshResource::Reference ClockMinutesSVG;
  SVGMeshResource::Reference ClockMiddleSVG;
  Ref<MeshAnimationAsset> IconsAnimationAsset;  ///< Its frames fill the row of icons.
};

/// The quad and the icons of one app, for the loading screen's single-icon style.
struct LoadingManagerSettingsItem {
  std::string AppId;  ///< Found anywhere in the app's configuration id.
  Ref<Material> QuadMaterial;
  std::string QuadMaterialName;  ///< After "Materials/FadeQuadMaterial", when `QuadMaterial` is empty.
  Ref<MeshAnimationAsset> IconsAnimationAsset;
};

struct WexoLoadingManagerSettingsItem {
  Ref<MeshAnimationAsset> RecipeAnimationAsset;
  List<CharacterThemeAsset> CharacterThemeAssets;
};

class LoadingManagerSettings : public Asset {
 public:
  static constexpr const char* RESOURCE_PATH = "Prefabs/System/LoadingManager/LoadingManagerSettings";

  Ref<Material> IconMaterial;
  List<LoadingManagerSettingsItem> SettingItems;
  WexoLoadingManagerSettingsItem WexoSettings;

  /// The current app's. Throws when no item is for it.
  Ref<Material> QuadMaterial() const;
  /// The current app's, or none.
  Ref<MeshAnimationAsset> IconsAnimationAsset() const;

 private:
  const LoadingManagerSettingsItem* CurrentAppsItem() const;
};
