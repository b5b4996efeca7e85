/*
 * Describes the general package's fields and completes the package when it is created. Two images
 * are loaded by path into static fields, which outlive the instance, and one effect gets its
 * texture set from here. The static images are not among the described fields, since code fills
 * them.
 */
#include "frame/ResourcePackageGeneral.h"

#include "engine/audio/SoundClip.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "frame/Intro.h"

DESCRIBE(ResourcePackageGeneral, Behaviour, Sfx_AttachHat, Sfx_CashRegisterOpen, Sfx_CharacterGrabObject,
         Sfx_CharacterLieDown, Sfx_CharacterPickUp, Sfx_CharacterDrop, Sfx_CharacterWalkFast, Sfx_CharacterWalkSlow,
         Sfx_ChemicalReactionExplosion, Sfx_ChemicalReactionFizzing, Sfx_ChemicalReactionFoaming, Sfx_Chew,
         Sfx_ChewCrispy, Sfx_ChewSloppy, Sfx_ChewSwallow, Sfx_Drink, Sfx_Frying, Sfx_GUIButtonBack, Sfx_HairChange,
         Sfx_PickUpHard, Sfx_PickUpLight, Sfx_PickUpSoft, Sfx_PickUpWet, Sfx_PickUpGlassLike, Sfx_PutDownGlassLike,
         Sfx_Poof, Sfx_PourLiquid, Sfx_SidewalkShow, Sfx_SleepAdult, Sfx_SleepChild, Sfx_Sparkle, Sfx_Trash, Sfx_WrapUp,
         Sfx_Stain, Sfx_PartyPopper, Sfx_TapBaby, Sfx_TapKid, Sfx_TapAdult, Sfx_TapOld, Sfx_CropGrows,
         Sfx_DiseaseInfect, Sfx_DiseaseCure, Sfx_Farts, Sfx_PutInToilet, Sfx_SpicyFood, Sfx_HarvestMoonAway,
         Pfx_Confetti, Pfx_PoofOnce, Pfx_FoodMush, Pfx_SparklePoofQuick, Pfx_HairCleaning, Pfx_DirtUpPoof,
         Pfx_SpawnProduce, Pfx_OneSparkleOnce, Pfx_PoopyPoof, Pfx_SparkleQuickGold, Pfx_Disease1, Pfx_Disease2,
         Pfx_Disease3, Pfx_Disease4, Pfx_Disease5, Pfx_Disease6, Pfx_Disease7, Pfx_SimpleSparklesOnce, Pfx_SpicySweat,
         HarvestMoon);

void ResourcePackageGeneral::OnCreate() {
  ResourcePackage::OnCreate();
  // Static, so a later instance finds the sprite already there and skips the load. A load that
  // gave nothing is tried again by the next instance.
  if (!Intro::IsLowEndDevice && !SleepBubble) SleepBubble = Assets::Load<Sprite>("RasterGraphics/SleepBubble");
  if (!MudMask) MudMask = Assets::Load<Texture>("RasterGraphics/mud_mask");

  // Only the texture change below may follow this return, since a package without the effect skips
  // everything after it.
  if (!Pfx_Disease3) return;
  // The texture goes into the shared material, so whatever else draws with that material shows it
  // too. The renderer is found even on an inactive node.
  Ref<Texture> snot = Assets::Load<Texture>("RasterGraphics/diseaseSnotAnimation");
  Ref<Renderer> renderer = Pfx_Disease3->GetComponentInChildren<Renderer>(Search::IncludeInactive);
  // A renderer with no material of its own draws with one that everything shares.
  if (snot && renderer && !renderer->Materials.Empty()) renderer->SharedMaterial()->SetMainTexture(snot);
}
