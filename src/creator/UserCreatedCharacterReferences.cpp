/*
 * Fetches the shared list of created characters from its fixed resource path through the data
 * asset helper.
 */
#include "creator/UserCreatedCharacterReferences.h"

#include "frame/DataAssetUtils.h"

DESCRIBE(UserCreatedCharacterReferences, Asset, References);

Ref<UserCreatedCharacterReferences> UserCreatedCharacterReferences::GetSharedInstance() {
  return DataAssetUtils::GetDataAssetFromResourcePath<UserCreatedCharacterReferences>(RESOURCE_PATH);
}
