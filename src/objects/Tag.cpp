/*
 * Describes the enumerators of Vimo::Tag by name, as plain data without any behaviour of its own.
 */
#include "objects/Tag.h"

#include "engine/Engine.h"

// A tag does nothing by being listed here; it takes effect only where code tests for it. Objects
// carry these values in TagBehaviour::Tags, and may carry several at once. Gravityx05, Gravityx02
// and Gravityx001 stand for the factors 0.5, 0.2 and 0.01, but those numbers are written out in
// TagBehaviour::GetGravityMod and are not read from the names, so another gravity tag needs a
// branch there as well. Numbered tags such as Disease1 and Disease2 are separate values, and a set
// that holds one does not match the other.
DESCRIBE_ENUM(Vimo::Tag, HorseJump, Rosette, TractorTools, PoolCue, Bridle, Disease1, Disease2, Disease3, Disease4,
              Disease5, Disease6, Disease7, Cure1, Cure2, Cure3, Cure4, Cure5, Cure6, Cure7, CureAllDiseases,
              FarewellBed, NoMirrorX, UltrasoundHandle, NoBounceSurface, Coffee, NoArmAnimate, Slothodile, Crumpet,
              NoticeBoardPin, Radar, Screwdriver, Wrench, Laptop, NightvisionGoggles, TrayLid, Paper, CopyablePaper,
              CanAttachToSnowman, LockManualDragging, FastScroller, Painting, Gravityx05, FastScrollerWhenTappableOn,
              SpawnObjectAfterTappedThroughAnimation, RaiseArmOnAttachToSurface, Gravityx02, Microphone, Mechcrump, Mud,
              RemoveMud, CardReader, BankCard, Gravityx001, HHAtticSkeletonHead, InstantSortOnAttachToThis, DogBowl,
              Spider, SkateBoard, HeartBattery, IsIceWrapping, CanUseSkiSlope, SkiSlopeFastMover, Slime, FlipRightLeg,
              NoArcSurface, SkiLodgeCoinGold, SkiLodgeCoinSilver, SkiLodgeCoinCopper, EvilYeti, SkiLodgePoopGold,
              SkiLodgePoopSilver, SkiLodgePoopCopper, Glasses, PaddleBoardHangable, FishboxStack, BottleFish,
              StackPivotFix, HangablePet, ServingPlatterLid, HH_AtticCandlePuzzlePainting_00,
              HH_AtticCandlePuzzlePainting_01, HH_AtticCandlePuzzlePainting_02, HH_AtticCandlePuzzlePainting_03,
              HH_AtticCandlePuzzlePainting_04, IsSlimeWrapping, HH_AtticUrnLid, HH_AtticCrumpetCoffinDoor, SlimeMask,
              NoSlidingOnIce, ZamboniMachine, BlockTapOnContents, DontToggleItemSurface, GiantToothBrush, SplitHeart,
              DadiMallSecurityCard, AirHockeyPaddle, RobotMakerRod, BonePuzzleSkull, BonePuzzleRibs, BonePuzzleArmLeft,
              BonePuzzleArmRight, BonePuzzleHips, BonePuzzleLeg, TestTube, DontSnore, SpicyFood, CroquetFoodBowl,
              CroquetGrub, ManholeCover, StoryTellingMetaPuzzlePieceGem, StoryTellingMetaPuzzlePieceFrame,
              StoryTellingMetaPuzzlePieceController, SlothedBonk, CodeCracker, FancySpoon, FancyFork, FancyKnife,
              FancyPlate, FancyGlass, FancyHiddenGem, ServingPlatterLidSmall, GlassDomeLid, EnableTouchInEditMode,
              OccupyBothHands);
