/*
 * Describes the home designer's package and notes when it was created, so that callers can stay
 * quiet just after.
 */
#include "frame/ResourcePackageHomeDesigner.h"

#include "engine/audio/SoundClip.h"

DESCRIBE(ResourcePackageHomeDesigner, Behaviour, SFX_EnterEditMode, SFX_ExitEditMode, SFX_TopCategoryButton,
         SFX_SubCategoryCategoryButton, SFX_InventoryShowHide, SFX_ItemDrop, SFX_ItemBeginDrag, SFX_ItemSelect,
         SFX_ItemDropError, SFX_AddColour, SFX_DeleteFurniture, Pfx_CharacterPoof, FurnitureFlipButton);

bool ResourcePackageHomeDesigner::DidFinishLoading() {
  constexpr float kQuietTime = 0.04f;
  // Created at 10.00, it answers false at 10.03 and true at 10.05. The time is static, so presence
  // is checked too.
  return IsPresent() && Time::Now() - kQuietTime > timeLoaded_;
}

void ResourcePackageHomeDesigner::OnCreate() {
  ResourcePackage::OnCreate();
  timeLoaded_ = Time::Now();
}
