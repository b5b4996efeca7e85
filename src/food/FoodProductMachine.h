/*
 * Declares the state and the steps that lead from items on a platform to a finished product. A
 * recipe turns a list of items into a match object, which records which ingredients are filled and
 * which items would be taken. The machine holds those matches beside the selected index and a
 * running flag, and lets outsiders read them without changing them. Touch buttons, the production
 * clip and the Force calls each have their own entry points, while steps that span several frames
 * are coroutines. A nested record carries the recipe index into saves.
 */
#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "food/Combineable.h"
#include "frame/KeloTemplateReference.h"
#include "graphics/svg/SVGMeshResource.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

// Forward declarations are enough while the header only holds or passes references to these types.
// Code that looks inside them needs the full headers, as Match does for Item and Container.
class Container;
class Item;
class SvgMeshInterface;
class TouchInputParser;
class VudizSurface;
struct VTouch;
namespace engine {
class AnimationStateMachine;
class ParticleSystem;
class TextRenderer;
}  // namespace engine

/// The recipe machine: what stands on its platform is matched against its recipes, the one shown with its
/// ingredients on its screens, and the make button sucks those in and puts the product out on its belt.
class FoodProductMachine : public ComponentContainer {
 public:
  class SerializableFoodProductMachine;

  struct FoodProductIngredient {
    // Compared with both the liquid and the food ID of an item, so a drink and a solid piece can
    // each fill an ingredient.
    Combineable::CombineIDEnum CombineID = Combineable::CombineIDEnum::None;
    SVGMeshResource::Reference SVGReference;  ///< Shown on the ingredient's small screen.
  };

  // Declared ahead because a recipe returns matches, while a match points back at its recipe.
  class FoodProductRecipeMatch;

  /// One or two ingredients and what they make.
  class FoodProductRecipe {
   public:
    // Match tries the first two only, but IsFullMatch compares with the whole count. A recipe with
    // three entries would stop at 2 of 3 and never be full.
    List<FoodProductIngredient> Ingredients;  ///< In screen order.
    KeloTemplateReference EndProductTemplateReference;
    SVGMeshResource::Reference EndProductSVGReference;  ///< Shown on the main screen.

    /// Which of `zoneItems` (in the order they came) fill its ingredients. Changes nothing.
    Shared<FoodProductRecipeMatch> Match(const List<Ref<Item>>& zoneItems) const;

   private:
    // Looks in `item` and in all it holds for one ingredient, and writes to `match` only on
    // success. `take` tells whether `item` itself joins ItemsToSuck; it is false for a piece
    // inside a combo, because the combo is added in its place.
    bool RecursiveCheckForMatch(Ref<Item> item, bool take, int ingredient, FoodProductRecipeMatch& match) const;
  };

  // The outcome of one Match call, also when only some or none of the ingredients were found.
  class FoodProductRecipeMatch {
   public:
    // Points at the recipe that Match was called on and does not own it, so that recipe must stay
    // in place for as long as the match is used.
    const FoodProductRecipe* Recipe = nullptr;
    // The index is the ingredient's index in the recipe, so a gap at 0 with an item at 1 is
    // possible.
    std::array<Ref<Item>, 2> IngredientMatches;  ///< The item that fills each ingredient, or none.
    // Can differ from IngredientMatches: for a piece hidden in a sandwich the slot holds the
    // piece, while this list holds the sandwich.
    List<Ref<Item>> ItemsToSuck;                 ///< Taken for the recipe, in the order they were found.

    /// Slots whose item still lives.
    int MatchCount() const;
    bool IsFullMatch() const;
  };

  enum class SmallScreenLightState { Gray, Yellow, Green };
  // The values are the steps themselves, so a direction can be added to an index.
  enum class Direction { Prev = -1, Next = 1 };
  enum class SuckingZonePlatformState { Off, Success, Error };

  Ref<VudizSurface> SuckingZone;
  Ref<Node> ShakableParts;
  List<FoodProductRecipe> Recipes;
  Ref<Node> OutputPositionTransform;
  Ref<TouchInputParser> NextButton, PrevButton;
  Ref<Node> NextButtonLight, PrevButtonLight;
  Ref<Node> MakeProductButtonUnpressed, MakeProductButtonPressed, ExtraPipeMakeProductButton;
  Ref<Node> SuckingDestination;
  Ref<MeshAnimator> PipeAnimator;
  Ref<ParticleSystem> SmokeParticles, Sparkles, MakeButtonSparkleParticles;
  Ref<Node> GrayOverlayMainScreen;
  List<Ref<Node>> GrayOverlaySmallScreens;
  Ref<Node> MainScreenBackground;
  Ref<TextRenderer> NumOfRecipesOnScreenText;
  Ref<Node> SuckingZonePlatform_Success, SuckingZonePlatform_Error;
  Ref<SvgMeshInterface> SelectedProductMesh;
  List<Ref<SvgMeshInterface>> IngredientMeshes, RecipeLights_Gray, RecipeLights_Yellow, RecipeLights_Green;
  Ref<VudizSurface> ConveyorBeltSurface;
  PlayRandomClip AudioClip_SuckingPipe, AudioClip_TopLight, AudioClip_SuckingZoneAccept, AudioClip_SuckingZoneDenied,
      AudioClip_FinalLight, AudioClip_ButtonClick, AudioClip_Sparkle, AudioClip_SmokePuff, AudioClip_EndLight;
  PlaySoundLoop AudioClip_MachineEngineLoop, AudioClip_MidMeterLoop;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  // Hands out the list itself, not a copy, so what a caller sees changes with the machine.
  const List<Shared<FoodProductRecipeMatch>>& RecipeMatches() const { return recipeMatches_; }
  // Starts at 0 while selectedRecipe_ starts null, so 0 alone does not mean that a recipe has been
  // chosen.
  int SelectedRecipeIndex() const { return selectedRecipeIndex_; }
  bool IsRunning() const { return isRunning_; }
  SuckingZonePlatformState PlatformState() const { return platformState_; }
  bool IsCurrentSelectionMatching() const;

  // These two take no touch, so code can drive the machine without a button press.
  void ForceSelectNext();
  void ForceStartMachine();

  // What the production clip calls.
  void TriggerSuckingPipeSound() { PlayAudioClip_SuckingPipe(); }
  void TriggerSuckingPipeAnimation();
  // TriggerSuckingPipeSound ends here too, so a change affects both names.
  void PlayAudioClip_SuckingPipe() { AudioClip_SuckingPipe.Play(); }
  void PlayAudioClip_FinalLight() { AudioClip_FinalLight.Play(); }
  void PlayAudioClip_Sparkle() { AudioClip_Sparkle.Play(); }
  void PlayAudioClip_SmokePuff() { AudioClip_SmokePuff.Play(); }
  void PlayAudioClip_TopLight(float pitch = 1);
  void PlayAudioClip_EndLight(float pitch = 1);
  void SetShakingOfMachineEnabled(int on);
  void MachineFinishedProduct();
  void SetMachineReady();
  void TriggerRecipeButtonsBlink();

 private:
  void PutItemInZone(Ref<ComponentContainer> container);
  void RemoveItemFromZone(Ref<ComponentContainer> container);
  // Goes through nested items because Match does so as well: something put in a bowl that stands
  // on the platform can complete a recipe just like something put on the platform itself.
  // Attaching and detaching must cover the same items, or listeners pile up or stay behind.
  void RecursivelyAttachContainerDelegates(Ref<Item> item);
  void RecursivelyDetachContainerDelegates(Ref<Item> item);
  void OnAddedContentToContainerOnSuckingZone(Ref<ComponentContainer> container);
  void OnRemovedContentFromContainerOnSuckingZone(Ref<ComponentContainer> container);
  // Matching skips contents that are inactive or disabled, so a change of active state can alter
  // the result though nothing was added or removed.
  void UpdateFoodMachineOnContainerItemsActiveUpdate(Ref<Container> container, bool active);
  void OnWillSaveVudiz(bool paused);

  void CalculateMatchesAndUpdateMachine();
  void CalculateMatches();
  // The default of -1 is not a valid list index, so it cannot be confused with a recipe at 0.
  void UpdateMachine(int index = -1);
  int FindPreviouslySelectedRecipeIndex() const;
  void SetSuckingZonePlatformState(SuckingZonePlatformState state, bool playSound = true);
  void SetSmallScreenLightState(int screen, SmallScreenLightState state);
  void SetMakeButtonEnabled(bool enable);
  void SetRecipeButtonsEnabled(bool enable);
  void SetProductAndIngredientMeshesActive(bool active);
  void TurnOfSmallIngredientScreens();
  void SetOverlay(Ref<Node> overlay, bool shown, float brightness = -1);

  // The touch and `inside` parameters are the signature that touch button listeners must have.
  void PressDownNextButton(const VTouch& touch, bool inside);
  void PressDownPrevButton(const VTouch& touch, bool inside);
  void SelectNextRecipe(const VTouch& touch, bool inside);
  void SelectPrevRecipe(const VTouch& touch, bool inside);
  void RotateSelectedRecipe(Direction direction);
  void StartMachine(const VTouch& touch, bool inside);
  void Listen(bool listen);

  Routine DelayedStart();
  Routine SetMakeButtonEnabledDelayedRoutine(bool enable);
  void CancelDelayedMakeButton();
  Routine RecipeButtonsBlinkRoutine();
  // Takes its arguments by value so that the coroutine holds its own handles while suspended;
  // references could dangle once the caller has returned.
  Routine Suck(Ref<Item> item, Shared<FoodProductRecipeMatch> match, int number);
  Routine DelayedConveyorbeltVFX();
  void FinalizeIngredientItemAndChildToProduce(Ref<Item> item);

  bool playMakeButtonSparkles_ = true;
  // Order matters to a match: items are tried from first to last, and the first that fits an
  // ingredient wins.
  List<Ref<Item>> itemsOnSuckZone_;
  // Shared, so a match handed to a running Suck stays alive even if this list is replaced
  // meanwhile.
  List<Shared<FoodProductRecipeMatch>> recipeMatches_;
  int selectedRecipeIndex_ = 0;
  int serializedRecipeIndex_ = 0;
  // Does not own the recipe, which has to outlive this pointer.
  const FoodProductRecipe* selectedRecipe_ = nullptr;
  bool isRunning_ = false;
  Ref<Item> lastItemAdded_;
  Tween suckingPlatformDelayedState_;
  Routine makeButtonDelayed_;  ///< The make button's pending change.
  Ref<Item> producedItem_;
  float sparklesActivatedAt_ = 0;
  SuckingZonePlatformState platformState_ = SuckingZonePlatformState::Off;
  Ref<AnimationStateMachine> animator_;

  friend class SerializableFoodProductMachine;
};

// Adds a single index to the base record. Matches are not among its fields, as they depend on what
// stands on the platform.
class FoodProductMachine::SerializableFoodProductMachine : public ComponentContainer::SerializableBaseCC {
 public:
  int serializedRecipeIndex = 0;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
