/*
 * Declares a package of references that are set per instance, together with two static images that
 * its creation hook loads by path. The instance fields are plain clips, effect nodes and two lists
 * of clips. The images belong to the class, so they can be read without an instance, but they stay
 * empty until a package has been created.
 */
#pragma once

#include "frame/ResourcePackage.h"

namespace engine {
class Sprite;
class Texture;
class SoundClip;
}  // namespace engine

/// The sounds and effects of every location.
class ResourcePackageGeneral : public ResourcePackage<ResourcePackageGeneral> {
 public:
  Ref<SoundClip> Sfx_AttachHat;
  Ref<SoundClip> Sfx_CashRegisterOpen;
  Ref<SoundClip> Sfx_CharacterGrabObject;
  Ref<SoundClip> Sfx_CharacterLieDown;
  Ref<SoundClip> Sfx_CharacterPickUp;
  Ref<SoundClip> Sfx_CharacterDrop;
  Ref<SoundClip> Sfx_CharacterWalkFast;
  Ref<SoundClip> Sfx_CharacterWalkSlow;
  Ref<SoundClip> Sfx_ChemicalReactionExplosion;
  Ref<SoundClip> Sfx_ChemicalReactionFizzing;
  Ref<SoundClip> Sfx_ChemicalReactionFoaming;
  Ref<SoundClip> Sfx_Chew;
  Ref<SoundClip> Sfx_ChewCrispy;
  Ref<SoundClip> Sfx_ChewSloppy;
  Ref<SoundClip> Sfx_ChewSwallow;
  Ref<SoundClip> Sfx_Drink;
  Ref<SoundClip> Sfx_Frying;
  Ref<SoundClip> Sfx_GUIButtonBack;
  Ref<SoundClip> Sfx_HairChange;
  Ref<SoundClip> Sfx_PickUpHard;
  Ref<SoundClip> Sfx_PickUpLight;
  Ref<SoundClip> Sfx_PickUpSoft;
  Ref<SoundClip> Sfx_PickUpWet;
  Ref<SoundClip> Sfx_PickUpGlassLike;
  Ref<SoundClip> Sfx_PutDownGlassLike;
  Ref<SoundClip> Sfx_Poof;
  Ref<SoundClip> Sfx_PourLiquid;
  Ref<SoundClip> Sfx_SidewalkShow;
  Ref<SoundClip> Sfx_SleepAdult;
  Ref<SoundClip> Sfx_SleepChild;
  /// What a character says at a tap, by its age: a baby's babble, a kid's giggle, a grown-up's hello, an old one's
  /// chuckle.
  Ref<SoundClip> Sfx_TapBaby, Sfx_TapKid, Sfx_TapAdult, Sfx_TapOld;
  Ref<SoundClip> Sfx_Sparkle;
  Ref<SoundClip> Sfx_Trash;
  Ref<SoundClip> Sfx_WrapUp;
  Ref<SoundClip> Sfx_Stain;
  Ref<SoundClip> Sfx_PartyPopper;
  // A list where most sounds are a single clip. Nothing here keeps it from being empty, so check
  // before taking an element.
  List<Ref<SoundClip>> Sfx_CropGrows;
  Ref<SoundClip> Sfx_DiseaseInfect;
  Ref<SoundClip> Sfx_DiseaseCure;
  List<Ref<SoundClip>> Sfx_Farts;
  Ref<SoundClip> Sfx_PutInToilet;
  Ref<SoundClip> Sfx_SpicyFood;
  Ref<SoundClip> Sfx_HarvestMoonAway;
  Ref<Node> Pfx_Confetti;
  Ref<Node> Pfx_PoofOnce;
  Ref<Node> Pfx_FoodMush;
  Ref<Node> Pfx_SparklePoofQuick;
  Ref<Node> Pfx_HairCleaning;
  Ref<Node> Pfx_DirtUpPoof;
  Ref<Node> Pfx_SpawnProduce;
  Ref<Node> Pfx_OneSparkleOnce;
  Ref<Node> Pfx_PoopyPoof;
  Ref<Node> Pfx_SparkleQuickGold;
  Ref<Node> Pfx_Disease1;
  Ref<Node> Pfx_Disease2;
  // May be empty. When it is set, OnCreate puts a texture into the shared material of the first
  // renderer found in it.
  Ref<Node> Pfx_Disease3;
  Ref<Node> Pfx_Disease4;
  Ref<Node> Pfx_Disease5;
  Ref<Node> Pfx_Disease6;
  Ref<Node> Pfx_Disease7;
  Ref<Node> Pfx_SimpleSparklesOnce;
  Ref<Node> Pfx_SpicySweat;
  Ref<Node> HarvestMoon;

  // Loaded by OnCreate while still empty, then shared by later instances. Code that shows it must
  // cope with its absence.
  static inline Ref<Sprite> SleepBubble;  ///< Empty on a low-end device.
  // Loaded in the same way, but whatever the device.
  static inline Ref<Texture> MudMask;

 protected:
  // Runs the base's own step first, then fills the static images.
  void OnCreate() override;
};
