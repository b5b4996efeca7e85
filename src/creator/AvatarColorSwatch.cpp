/*
 * Registers the swatch types and finds swatches by their `ID` in the hub, which is loaded from a
 * fixed resource path; an `ID` that no swatch carries gives null, so callers must check.
 */
#include "creator/AvatarColorSwatch.h"

#include "frame/DataAssetUtils.h"

DESCRIBE_ENUM(AvatarColorCategory, None, Skin, Eyebrows, Nose, Freckles, Wrinkles, Blush, Hair, FacialHair);
DESCRIBE(AvatarColorSwatch, Asset, packID, ID, Category, ColorA, ColorB);
DESCRIBE(AvatarColorSwatchHub, Asset, items);

Ref<AvatarColorSwatchHub> AvatarColorSwatchHub::GetSharedInstance() {
  return DataAssetUtils::GetDataAssetFromResourcePath<AvatarColorSwatchHub>(RESOURCE_PATH);
}

Ref<AvatarColorSwatch> AvatarColorSwatchHub::FindByID(int id) const {
  int index = items.FindIndex([&](Ref<AvatarColorSwatch> swatch) { return swatch->ID == id; });
  return index >= 0 ? items[index] : nullptr;
}
