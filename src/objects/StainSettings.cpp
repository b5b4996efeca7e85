/*
 * Loads the one shared asset from which StainReceiver takes its material and its sprites, by a
 * fixed resource path.
 */
#include "objects/StainSettings.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "frame/DataAssetUtils.h"

DESCRIBE(StainSettings, Asset, SpriteMaterial, DefaultSprites, Particles);

Ref<StainSettings> StainSettings::Instance() {
  return DataAssetUtils::GetDataAssetFromResourcePath<StainSettings>("Prefabs/System/Stains/StainSettings");
}
