/*
 * Registers the character creator's music and sound effect fields with the engine, and has no
 * logic of its own.
 */
#include "frame/ResourcePackageCharacterCreatorUI.h"

#include "engine/audio/SoundClip.h"

DESCRIBE(ResourcePackageCharacterCreatorUI, Behaviour, SFX_Music, SFX_ButtonCategoryPress, SFX_SubCategoryOpen,
         SFX_ButtonBack, SFX_ItemSelect, SFX_ItemDrop, SFX_CharacterTap, SFX_ButtonResetSelection, SFX_ButtonRandom,
         SFX_ScreenTransition, SFX_SlotEnter, SFX_SlotClear, SFX_SlotClearBuildup, SFX_SlotScrolling);
