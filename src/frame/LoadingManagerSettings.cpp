/*
 * Picks the loading screen's material and icons by app. Both public getters go through
 * CurrentAppsItem, which compares the current configuration id with the entries of SettingItems,
 * and each decides for itself what a missing entry means.
 */
#include "frame/LoadingManagerSettings.h"

#include "engine/render/Material.h"
#include "frame/PlaysetPlugin.h"
#include "graphics/animation/MeshAnimationAsset.h"

DESCRIBE(CharacterThemeAsset, void, BackgroundSVG, ShadowSVG, NeutralSVG, HappySVG, ClockSVG, ClockHoursSVG,
         ClockMinutesSVG, ClockMiddleSVG, IconsAnimationAsset);
DESCRIBE(LoadingManagerSettingsItem, void, AppId, QuadMaterial, QuadMaterialName, IconsAnimationAsset);
DESCRIBE(WexoLoadingManagerSettingsItem, void, RecipeAnimationAsset, CharacterThemeAssets);
DESCRIBE(LoadingManagerSettings, Asset, IconMaterial, SettingItems, WexoSettings);

constexpr const char* kQuadMaterialsPath = "Materials/FadeQuadMaterial";

const LoadingManagerSettingsItem* LoadingManagerSettings::CurrentAppsItem() const {
  const std::string app = PlaysetPlugin::GetCurrentAppConfigurationID();
  // The first match wins, so a longer AppId has to stand before a shorter one that it contains. An
  // empty AppId matches every app. The pointer leads into SettingItems and holds only while that
  // list is unchanged.
  for (const LoadingManagerSettingsItem& item : SettingItems) {
    if (app.find(item.AppId) != std::string::npos) return &item;
  }
  return nullptr;
}

Ref<Material> LoadingManagerSettings::QuadMaterial() const {
  const LoadingManagerSettingsItem* item = CurrentAppsItem();
  if (!item) {
    throw ContentError("Could not find loading manager quad material for current app " +
                       PlaysetPlugin::GetCurrentAppConfigurationID());
  }
  // A material set directly wins over the name. The name is appended without a slash: "Blue" loads
  // "Materials/FadeQuadMaterialBlue".
  return item->QuadMaterial ? item->QuadMaterial : Assets::Load<Material>(kQuadMaterialsPath + item->QuadMaterialName);
}

Ref<MeshAnimationAsset> LoadingManagerSettings::IconsAnimationAsset() const {
  const LoadingManagerSettingsItem* item = CurrentAppsItem();
  return item ? item->IconsAnimationAsset : Ref<MeshAnimationAsset>();
}
