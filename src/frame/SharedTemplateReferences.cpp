/*
 * Describes the asset of shared templates and loads it by its fixed path.
 */
#include "frame/SharedTemplateReferences.h"

DESCRIBE(SharedTemplateReferences, Asset, DefaultClothesTemplateReference, DefaultBabyClothesTemplateReference,
         StaticSliceComboTemplateReference, CopyableTemplateReferences);

Ref<SharedTemplateReferences> SharedTemplateReferences::GetSharedInstance() {
  auto references = Assets::Load<SharedTemplateReferences>("Data/SharedPrefabReferences");
  // Only warns; the empty reference still goes back, so callers check it before use.
  if (!references) Log::Warning("missing sharedPrefabReferences");
  return references;
}
