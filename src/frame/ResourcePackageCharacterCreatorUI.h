/*
 * Declares a package whose own content is nothing but sound clip references; it adds no methods,
 * so whatever finds and loads it comes from the base. The clips' type is only forward declared, so
 * code that uses one includes its header.
 */
#pragma once

#include "frame/ResourcePackage.h"

namespace engine {
class SoundClip;
}

/// The sounds of the character creator.
class ResourcePackageCharacterCreatorUI : public ResourcePackage<ResourcePackageCharacterCreatorUI, false> {
 public:
  Ref<SoundClip> SFX_Music;
  Ref<SoundClip> SFX_ButtonCategoryPress;
  Ref<SoundClip> SFX_SubCategoryOpen;
  Ref<SoundClip> SFX_ButtonBack;
  Ref<SoundClip> SFX_ItemSelect;
  Ref<SoundClip> SFX_ItemDrop;
  Ref<SoundClip> SFX_CharacterTap;
  Ref<SoundClip> SFX_ButtonResetSelection;
  Ref<SoundClip> SFX_ButtonRandom;
  Ref<SoundClip> SFX_ScreenTransition;
  Ref<SoundClip> SFX_SlotEnter;
  Ref<SoundClip> SFX_SlotClear;
  Ref<SoundClip> SFX_SlotClearBuildup;
  Ref<SoundClip> SFX_SlotScrolling;
};
