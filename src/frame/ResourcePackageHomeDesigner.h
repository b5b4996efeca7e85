#pragma once

#include "frame/ResourcePackage.h"

namespace engine {
class SoundClip;
}

/// The sounds and effects of the home designer.
class ResourcePackageHomeDesigner : public ResourcePackage<ResourcePackageHomeDesigner> {
 public:
  Ref<SoundClip> SFX_EnterEditMode;
  Ref<SoundClip> SFX_ExitEditMode;
  Ref<SoundClip> SFX_TopCategoryButton;
  Ref<SoundClip> SFX_SubCategoryCategoryButton;
  Ref<SoundClip> SFX_InventoryShowHide;
  Ref<SoundClip> SFX_ItemDrop;
  Ref<SoundClip> SFX_ItemBeginDrag;
  Ref<SoundClip> SFX_ItemSelect;
  Ref<SoundClip> SFX_ItemDropError;
  Ref<SoundClip> SFX_AddColour;
  Ref<SoundClip> SFX_DeleteFurniture;
  Ref<Node> Pfx_CharacterPoof;
  Ref<Node> FurnitureFlipButton;

  /// False while the scene is still setting itself up, which should make no sound.
  static bool DidFinishLoading();

 protected:
  void OnCreate() override;

 private:
  static inline float timeLoaded_ = 0;
};
