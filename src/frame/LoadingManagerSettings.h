#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"
#include "graphics/svg/SVGMeshResource.h"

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

struct WexoLoadingManagerSettingsItem {
  List<CharacterThemeAsset> CharacterThemeAssets;
};

class LoadingManagerSettings : public Asset {
 public:
  static constexpr const char* RESOURCE_PATH = "Prefabs/System/LoadingManager/LoadingManagerSettings";

  WexoLoadingManagerSettingsItem WexoSettings;
};
