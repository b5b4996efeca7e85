/*
 * Registers the path fields with the engine; a sprite is looked up only when Load is called.
 */
#include "frame/ResourceFolderAsset.h"

#include "engine/render/Sprite.h"

DESCRIBE(ResourceFolderAsset, Asset, assetPath);
DESCRIBE(MultiResolutionResourceFolderAsset, Asset, assetPaths);

Ref<Sprite> ResourceFolderAsset::Load() const { return Assets::Load<Sprite>(assetPath); }
