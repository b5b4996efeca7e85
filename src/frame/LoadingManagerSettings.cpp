#include "frame/LoadingManagerSettings.h"

#include "graphics/animation/MeshAnimationAsset.h"

DESCRIBE(CharacterThemeAsset, void, BackgroundSVG, ShadowSVG, NeutralSVG, HappySVG, ClockSVG, ClockHoursSVG,
         ClockMinutesSVG, ClockMiddleSVG, IconsAnimationAsset);
DESCRIBE(WexoLoadingManagerSettingsItem, void, CharacterThemeAssets);
DESCRIBE(LoadingManagerSettings, Asset, WexoSettings);
