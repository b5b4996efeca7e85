/*
 * Matches the food lying on a platform against recipes, shows the matches on screens, and turns
 * the ingredients of a full match into a product. Changes in the zone, or in containers lying on
 * it, lead to `CalculateMatches`, which rebuilds the list of matches, and then to `UpdateMachine`,
 * which draws one of them. `StartMachine` spawns the hidden product, sends the ingredients towards
 * the pipe and blocks matching through `isRunning_`. `MachineFinishedProduct` then shows the
 * product, and it has to come before `SetMachineReady`, which lets go of the product and matches
 * again.
 */
#include "food/FoodProductMachine.h"

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextRenderer.h"
#include "frame/CSTransform.h"
#include "frame/Extensions.h"
#include "frame/WaitForFrames.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "objects/VimoExtensions.h"
#include "persistence/Persist.h"
#include "persistence/VimoSerialization.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"

DESCRIBE_ENUM(FoodProductMachine::SmallScreenLightState, Gray, Yellow, Green);
DESCRIBE_ENUM(FoodProductMachine::Direction, Prev, Next);
DESCRIBE_ENUM(FoodProductMachine::SuckingZonePlatformState, Off, Success, Error);
DESCRIBE(FoodProductMachine, ComponentContainer, SuckingZone, ShakableParts, Recipes, OutputPositionTransform,
         NextButton, PrevButton, NextButtonLight, PrevButtonLight, MakeProductButtonUnpressed, MakeProductButtonPressed,
         ExtraPipeMakeProductButton, SuckingDestination, PipeAnimator, SmokeParticles, Sparkles,
         MakeButtonSparkleParticles, GrayOverlayMainScreen, GrayOverlaySmallScreens, MainScreenBackground,
         NumOfRecipesOnScreenText, SuckingZonePlatform_Success, SuckingZonePlatform_Error, SelectedProductMesh,
         IngredientMeshes, RecipeLights_Gray, RecipeLights_Yellow, RecipeLights_Green, ConveyorBeltSurface,
         AudioClip_SuckingPipe, AudioClip_TopLight, AudioClip_SuckingZoneAccept, AudioClip_SuckingZoneDenied,
         AudioClip_FinalLight, AudioClip_ButtonClick, AudioClip_Sparkle, AudioClip_SmokePuff, AudioClip_EndLight,
         AudioClip_MachineEngineLoop, AudioClip_MidMeterLoop);
DESCRIBE_METHODS(FoodProductMachine, TriggerSuckingPipeSound, TriggerSuckingPipeAnimation, PlayAudioClip_SuckingPipe,
                 PlayAudioClip_FinalLight, PlayAudioClip_Sparkle, PlayAudioClip_SmokePuff, PlayAudioClip_TopLight,
                 PlayAudioClip_EndLight, SetShakingOfMachineEnabled, MachineFinishedProduct, SetMachineReady,
                 TriggerRecipeButtonsBlink, ForceSelectNext, ForceStartMachine);
using MachineRecord = FoodProductMachine::SerializableFoodProductMachine;
PERSIST(MachineRecord, ComponentContainer::SerializableBaseCC, SerializableFoodProductMachine, serializedRecipeIndex);

namespace {

constexpr float kPendingSuccessDelay = 2;  ///< Seconds of the error light before the success light.
constexpr float kMakeButtonDelay = 0.1f;
constexpr float kBlinkStep = 0.1f;
constexpr int kBlinks = 5;
constexpr float kSquashTime = 0.5f, kSuckStagger = 0.2f, kSuckDelay = 0.1f, kSuckTime = 0.5f;
constexpr float kSparkleTime = 5;
constexpr float kProductLift = 0.02f;
constexpr float kShakeTime = 10;
const Vec3 kSquashed{0.7f, 1.3f, 1};
constexpr float kWaitingBrightness = 0.9f, kIdleBrightness = 0.7f;
const PropertyId kBrightness("_Brightness");

// The parts of the machine are optional, so a missing node is passed over.
void Show(Ref<Node> node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void FoodProductMachine::OnCreate() {
  AddParts(AudioClip_SuckingPipe, AudioClip_MachineEngineLoop, AudioClip_TopLight, AudioClip_SuckingZoneAccept,
           AudioClip_SuckingZoneDenied, AudioClip_FinalLight, AudioClip_ButtonClick, AudioClip_Sparkle,
           AudioClip_SmokePuff, AudioClip_EndLight, AudioClip_MidMeterLoop);
  animator_ = GetComponent<AnimationStateMachine>();
  ComponentContainer::OnCreate();
}

void FoodProductMachine::OnActivate() { Listen(true); }

void FoodProductMachine::OnDeactivate() { Listen(false); }

// Adding and removing share this one list, so a handler hooked on activation is also unhooked on
// deactivation. A new event belongs in here, not in the two callers.
void FoodProductMachine::Listen(bool listen) {
  auto connect = [&](auto& event, auto handler) { listen ? event.Add(this, handler) : event.Remove(this, handler); };
  if (SuckingZone) {
    connect(SuckingZone->DepthSorting.OnAttachPost, &FoodProductMachine::PutItemInZone);
    connect(SuckingZone->DepthSorting.OnDetachPost, &FoodProductMachine::RemoveItemFromZone);
  }
  if (NextButton) {
    connect(NextButton->OnPick, &FoodProductMachine::PressDownNextButton);
    connect(NextButton->OnRelease, &FoodProductMachine::SelectNextRecipe);
  }
  if (PrevButton) {
    connect(PrevButton->OnPick, &FoodProductMachine::PressDownPrevButton);
    connect(PrevButton->OnRelease, &FoodProductMachine::SelectPrevRecipe);
  }
  for (const Ref<Node>& button : {MakeProductButtonUnpressed, ExtraPipeMakeProductButton}) {
    if (!button) continue;
    if (auto parser = button->GetComponent<TouchInputParser>())
      connect(parser->OnRelease, &FoodProductMachine::StartMachine);
  }
  connect(VimoSerialization::GoingToSaveVudizOutOfPlay, &FoodProductMachine::OnWillSaveVudiz);
}

void FoodProductMachine::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  StartCountedRoutine(DelayedStart());
}

Routine FoodProductMachine::DelayedStart() {
  co_await WaitForFrames(3);
  // The loaded index reaches the screens here. If it is -1, `UpdateMachine` looks for the
  // remembered recipe instead, and if it is past the end of the matches it falls back to the
  // first.
  UpdateMachine(serializedRecipeIndex_);
}

Shared<ComponentContainer::SerializableInternalCC> FoodProductMachine::ConstructSerializableObject() {
  return MakeShared<SerializableFoodProductMachine>();
}

// What comes and goes on the platform.

void FoodProductMachine::PutItemInZone(Ref<ComponentContainer> container) {
  const Ref<Item> item = container.As<Item>();
  if (!item) return;
  item->LiquidHolder.OnFilled.Add(this, &FoodProductMachine::CalculateMatchesAndUpdateMachine);
  RecursivelyAttachContainerDelegates(item);
  itemsOnSuckZone_.Add(item);
  // Set before the matching, which judges this item by itself to choose between the accepting and
  // the refusing light and sound.
  lastItemAdded_ = item;
  CalculateMatchesAndUpdateMachine();
}

void FoodProductMachine::RemoveItemFromZone(Ref<ComponentContainer> container) {
  const Ref<Item> item = container.As<Item>();
  if (!item) return;
  itemsOnSuckZone_.Remove(item);
  item->LiquidHolder.OnFilled.Remove(this, &FoodProductMachine::CalculateMatchesAndUpdateMachine);
  RecursivelyDetachContainerDelegates(item);
  // With no last item the matching sets the platform light without a sound, so taking food away is
  // neither accepted nor refused aloud.
  lastItemAdded_ = {};
  CalculateMatchesAndUpdateMachine();
}

// Hooks the containers of the item and, through their contents, those further down, so that a
// slice put into a bowl on a tray is noticed too. An inactive or disabled item is passed over with
// all it holds; when a container reports its contents active, they are hooked then.
void FoodProductMachine::RecursivelyAttachContainerDelegates(Ref<Item> item) {
  if (!item->node()->IsActiveInHierarchy() || !item->IsEnabled()) return;
  for (const Ref<Container>& container : item->MyContainers) {
    if (!container) continue;
    container->DepthSorting.OnAttachPost.Add(this, &FoodProductMachine::OnAddedContentToContainerOnSuckingZone);
    container->DepthSorting.OnDetachPost.Add(this, &FoodProductMachine::OnRemovedContentFromContainerOnSuckingZone);
    container->OnItemsActiveStateChanged.Add(this, &FoodProductMachine::UpdateFoodMachineOnContainerItemsActiveUpdate);
    for (const Ref<Item>& content : container->ListContents()) {
      if (content) RecursivelyAttachContainerDelegates(content);
    }
  }
}

// Unlike the attaching, this does not ask whether the item is active: one that was switched off
// after it was hooked must lose its handlers too.
void FoodProductMachine::RecursivelyDetachContainerDelegates(Ref<Item> item) {
  for (const Ref<Container>& container : item->MyContainers) {
    if (!container) continue;
    container->DepthSorting.OnAttachPost.Remove(this, &FoodProductMachine::OnAddedContentToContainerOnSuckingZone);
    container->DepthSorting.OnDetachPost.Remove(this, &FoodProductMachine::OnRemovedContentFromContainerOnSuckingZone);
    container->OnItemsActiveStateChanged.Remove(this,
                                                &FoodProductMachine::UpdateFoodMachineOnContainerItemsActiveUpdate);
    for (const Ref<Item>& content : container->ListContents()) {
      if (content) RecursivelyDetachContainerDelegates(content);
    }
  }
}

void FoodProductMachine::OnAddedContentToContainerOnSuckingZone(Ref<ComponentContainer> container) {
  // Something other than an item leaves this empty, and the matching then runs without a sound.
  lastItemAdded_ = container.As<Item>();
  if (lastItemAdded_) RecursivelyAttachContainerDelegates(lastItemAdded_);
  CalculateMatchesAndUpdateMachine();
}

void FoodProductMachine::OnRemovedContentFromContainerOnSuckingZone(Ref<ComponentContainer> container) {
  lastItemAdded_ = {};
  if (auto item = container.As<Item>()) RecursivelyDetachContainerDelegates(item);
  CalculateMatchesAndUpdateMachine();
}

void FoodProductMachine::UpdateFoodMachineOnContainerItemsActiveUpdate(Ref<Container> container, bool active) {
  // Contents that appear or vanish inside a container were not put down by hand, so no single item
  // is judged and no sound plays.
  lastItemAdded_ = {};
  for (const Ref<Item>& content : container->ListContents()) {
    if (!content) continue;
    active ? RecursivelyAttachContainerDelegates(content) : RecursivelyDetachContainerDelegates(content);
  }
  CalculateMatchesAndUpdateMachine();
}

void FoodProductMachine::OnWillSaveVudiz(bool /*paused*/) {
  // A production under way is saved finished: its ingredients inside the product, and the product on the belt. A
  // save while the child plays lets it go on.
  Tweens::CompleteAll();
  // Comes after the tweens, whose completion puts the ingredients into the product that is shown
  // here. Without a produced item it does nothing.
  MachineFinishedProduct();
}

// Matching and the screens.

void FoodProductMachine::CalculateMatchesAndUpdateMachine() {
  // During a production the lists of items and handlers are still kept up to date, but matches and
  // screens stay as they are. `SetMachineReady` catches up.
  if (isRunning_) return;
  CalculateMatches();
  // Asks for the recipe that was selected before, wherever it now stands in the new list.
  UpdateMachine(-1);
}

void FoodProductMachine::CalculateMatches() {
  const int before = recipeMatches_.Count();
  recipeMatches_.Clear();
  for (const FoodProductRecipe& recipe : Recipes) {
    Shared<FoodProductRecipeMatch> match = recipe.Match(itemsOnSuckZone_);
    // One ingredient is enough to be listed, so the screens can show what is still missing.
    // Whether the match is full matters for the make button.
    if (match->MatchCount() > 0) recipeMatches_.Add(std::move(match));
  }
  // The buttons blink when the choice has grown and there is something to choose: going from one
  // match to two does it, from none to one or from three to two does not.
  if (recipeMatches_.Count() > 1 && recipeMatches_.Count() > before) StartCountedRoutine(RecipeButtonsBlinkRoutine());
  // A success light still waiting from an earlier change is finished now. Left running, it would
  // later overwrite the state that is chosen below.
  if (suckingPlatformDelayedState_.KeepWaiting()) suckingPlatformDelayedState_.Complete();
  suckingPlatformDelayedState_ = {};

  if (lastItemAdded_) {
    // The item is matched alone, because the whole pile may match thanks to the other food on it.
    const List<Ref<Item>> alone{lastItemAdded_};
    const bool wanted = std::ranges::any_of(recipeMatches_, [&](const Shared<FoodProductRecipeMatch>& match) {
      return match->Recipe->Match(alone)->MatchCount() > 0;
    });
    if (wanted) {
      SetSuckingZonePlatformState(SuckingZonePlatformState::Success);
    } else {
      // What no recipe wants is refused; what else lies there still shows that it is wanted, a moment later.
      SetSuckingZonePlatformState(SuckingZonePlatformState::Error);
      if (!recipeMatches_.Empty()) {
        suckingPlatformDelayedState_ =
            Tweens::Sequence(this).AppendInterval(kPendingSuccessDelay).AppendCallback([this] {
              SetSuckingZonePlatformState(SuckingZonePlatformState::Success, false);
            });
      }
    }
  } else if (itemsOnSuckZone_.Empty()) {
    // Nothing was just put down in this case or the next, so the light follows what lies there and
    // stays silent.
    SetSuckingZonePlatformState(SuckingZonePlatformState::Off, false);
  } else {
    SetSuckingZonePlatformState(
        recipeMatches_.Empty() ? SuckingZonePlatformState::Error : SuckingZonePlatformState::Success, false);
  }
  // A provisional choice that `UpdateMachine` replaces when there are matches. With none it stays
  // -1, which `StartMachine` refuses and the record saves.
  selectedRecipeIndex_ = recipeMatches_.Empty() ? -1 : 0;
}

int FoodProductMachine::FindPreviouslySelectedRecipeIndex() const {
  // Looks for the recipe and not for its index, as the rebuilt list may hold it at another place.
  // `selectedRecipe_` is kept while nothing matches, so food taken off and put back brings the
  // same recipe up again.
  return recipeMatches_.FindIndex(
      [&](const Shared<FoodProductRecipeMatch>& match) { return selectedRecipe_ && match->Recipe == selectedRecipe_; });
}

void FoodProductMachine::SetOverlay(Ref<Node> overlay, bool shown, float brightness) {
  if (!overlay) return;
  overlay->SetActive(shown);
  // A negative brightness means that the material is left as it is.
  if (brightness < 0) return;
  if (auto renderer = overlay->GetComponent<MeshRenderer>(); renderer && renderer->OwnMaterial()) {
    renderer->OwnMaterial()->SetFloat(kBrightness, brightness);
  }
}

void FoodProductMachine::UpdateMachine(int index) {
  // -1 stands for the recipe selected before. If that no longer matches, the index is still
  // negative here and is raised to 0 further down.
  if (index == -1) index = FindPreviouslySelectedRecipeIndex();
  Show(MainScreenBackground, !recipeMatches_.Empty());
  const int screens = IngredientMeshes.Count();
  // With no match the screens are emptied and the buttons hidden, and the method ends before it
  // touches the remembered recipe.
  if (recipeMatches_.Empty()) {
    if (SelectedProductMesh) SelectedProductMesh->ResetMesh();
    for (int i = 0; i < screens; ++i) {
      if (IngredientMeshes[i]) IngredientMeshes[i]->ResetMesh();
      SetSmallScreenLightState(i, SmallScreenLightState::Gray);
      if (i < GrayOverlaySmallScreens.Count()) SetOverlay(GrayOverlaySmallScreens[i], true, kIdleBrightness);
    }
    CancelDelayedMakeButton();
    SetMakeButtonEnabled(false);
    SetRecipeButtonsEnabled(false);
    Show(GrayOverlayMainScreen, true);
    return;
  }
  // A loaded index can do this: if 2 was saved and one recipe matches now, the first is shown.
  if (index > recipeMatches_.Count() - 1) {
    Log::Warning("Trying to select recipe index outside of bounds");
    index = 0;
  }
  Show(GrayOverlayMainScreen, false);
  index = std::max(index, 0);
  const FoodProductRecipeMatch& match = *recipeMatches_[index];
  selectedRecipe_ = match.Recipe;
  if (SelectedProductMesh) SelectedProductMesh->SetMesh(selectedRecipe_->EndProductSVGReference);
  for (int i = 0; i < screens; ++i) {
    const Ref<Node> overlay = i < GrayOverlaySmallScreens.Count() ? GrayOverlaySmallScreens[i] : Ref<Node>{};
    if (i < selectedRecipe_->Ingredients.Count()) {
      if (IngredientMeshes[i]) IngredientMeshes[i]->SetMesh(selectedRecipe_->Ingredients[i].SVGReference);
      // The matches stand in the order of the ingredients, and an empty entry is an ingredient
      // still missing. A recipe of two that has its first shows green, then yellow, and gray on
      // any screen beyond.
      const bool filled = i < static_cast<int>(match.IngredientMatches.size()) && match.IngredientMatches[i];
      SetSmallScreenLightState(i, filled ? SmallScreenLightState::Green : SmallScreenLightState::Yellow);
      filled ? SetOverlay(overlay, false) : SetOverlay(overlay, true, kWaitingBrightness);
    } else {
      if (IngredientMeshes[i]) IngredientMeshes[i]->ResetMesh();
      SetSmallScreenLightState(i, SmallScreenLightState::Gray);
      SetOverlay(overlay, true, kIdleBrightness);
    }
  }
  if (NumOfRecipesOnScreenText) NumOfRecipesOnScreenText->Text = std::to_string(recipeMatches_.Count());
  // Stored after the corrections above, so that the arrows and `StartMachine` work on the recipe
  // that is on the screen.
  selectedRecipeIndex_ = index;
  CancelDelayedMakeButton();
  // Also started for a partial match: the routine then hides a button that an earlier full match
  // had shown.
  makeButtonDelayed_ = StartCountedRoutine(SetMakeButtonEnabledDelayedRoutine(match.IsFullMatch()));
  SetRecipeButtonsEnabled(recipeMatches_.Count() > 1);
  DepthSorting.CalculateBaseThickness();
}

void FoodProductMachine::SetSuckingZonePlatformState(SuckingZonePlatformState state, bool playSound) {
  platformState_ = state;
  Show(SuckingZonePlatform_Success, state == SuckingZonePlatformState::Success);
  Show(SuckingZonePlatform_Error, state == SuckingZonePlatformState::Error);
  if (playSound && state == SuckingZonePlatformState::Success) AudioClip_SuckingZoneAccept.Play(-1, true);
  if (playSound && state == SuckingZonePlatformState::Error) AudioClip_SuckingZoneDenied.Play(-1, true);
  DepthSorting.CalculateBaseThickness();
}

void FoodProductMachine::SetSmallScreenLightState(int screen, SmallScreenLightState state) {
  // Lights the lamp of the wanted colour and puts out the other two for this screen. A lamp list
  // may be shorter than the number of screens.
  auto light = [&](const List<Ref<SvgMeshInterface>>& lamps, SmallScreenLightState shows) {
    if (screen < lamps.Count() && lamps[screen]) lamps[screen]->node()->SetActive(state == shows);
  };
  light(RecipeLights_Gray, SmallScreenLightState::Gray);
  light(RecipeLights_Yellow, SmallScreenLightState::Yellow);
  light(RecipeLights_Green, SmallScreenLightState::Green);
}

void FoodProductMachine::SetMakeButtonEnabled(bool enable) {
  Show(MakeProductButtonUnpressed, enable);
  Show(ExtraPipeMakeProductButton, enable);
  Show(MakeProductButtonPressed, !enable);
  if (MakeButtonSparkleParticles) {
    // The sparkles start while `playMakeButtonSparkles_` is set, and `StartMachine` clears it.
    // Sparkles already playing are not restarted when the button is enabled again.
    if (enable && !MakeButtonSparkleParticles->IsPlaying() && playMakeButtonSparkles_) {
      MakeButtonSparkleParticles->Play();
    } else if (!enable && MakeButtonSparkleParticles->IsPlaying()) {
      MakeButtonSparkleParticles->Stop();
    }
  }
  DepthSorting.CalculateBaseThickness();
}

// The button follows the screens a moment later, and only the screens as they are now: a button still to come for
// food that has since been taken away, or for a production already started, would show for nothing.
void FoodProductMachine::CancelDelayedMakeButton() {
  StopCountedRoutine(makeButtonDelayed_);
  makeButtonDelayed_ = {};
}

Routine FoodProductMachine::SetMakeButtonEnabledDelayedRoutine(bool enable) {
  co_await Seconds{kMakeButtonDelay};
  SetMakeButtonEnabled(enable);
}

void FoodProductMachine::SetRecipeButtonsEnabled(bool enable) {
  if (NextButton) NextButton->node()->SetActive(enable);
  if (PrevButton) PrevButton->node()->SetActive(enable);
}

void FoodProductMachine::SetProductAndIngredientMeshesActive(bool active) {
  if (SelectedProductMesh) SelectedProductMesh->node()->SetActive(active);
  for (const Ref<SvgMeshInterface>& mesh : IngredientMeshes) {
    if (mesh) mesh->node()->SetActive(active);
  }
}

void FoodProductMachine::TurnOfSmallIngredientScreens() {
  // Covers the first two screens. The overlays are shown with whatever brightness they had last.
  for (int i = 0; i < 2; ++i) {
    if (i < GrayOverlaySmallScreens.Count()) Show(GrayOverlaySmallScreens[i], true);
    SetSmallScreenLightState(i, SmallScreenLightState::Gray);
  }
}

void FoodProductMachine::TriggerRecipeButtonsBlink() { StartCountedRoutine(RecipeButtonsBlinkRoutine()); }

Routine FoodProductMachine::RecipeButtonsBlinkRoutine() {
  // Five blinks of 0.1 s on and 0.1 s off take one second.
  for (int blink = 0; blink < kBlinks; ++blink) {
    Show(NextButtonLight, true);
    Show(PrevButtonLight, true);
    co_await Seconds{kBlinkStep};
    Show(NextButtonLight, false);
    Show(PrevButtonLight, false);
    co_await Seconds{kBlinkStep};
  }
}

bool FoodProductMachine::IsCurrentSelectionMatching() const {
  // The index check also turns away -1, the value for no selection.
  return recipeMatches_.HasIndex(selectedRecipeIndex_) && recipeMatches_[selectedRecipeIndex_]->IsFullMatch();
}

// The buttons.

void FoodProductMachine::PressDownNextButton(const VTouch&, bool) {
  // The press hides the button's picture and the release shows it again. The handler is hooked
  // when the button exists, so it needs no check of its own.
  if (auto renderer = NextButton->GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
}

void FoodProductMachine::PressDownPrevButton(const VTouch&, bool) {
  if (auto renderer = PrevButton->GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
}

void FoodProductMachine::SelectNextRecipe(const VTouch&, bool) {
  // Stopped first, so that a quick second press starts the click over.
  AudioClip_ButtonClick.Stop();
  AudioClip_ButtonClick.Play();
  // `ForceSelectNext` gets here without a touch, so the button may be missing, unlike in the press
  // handler.
  if (NextButton) {
    if (auto renderer = NextButton->GetComponent<MeshRenderer>()) renderer->SetEnabled(true);
  }
  RotateSelectedRecipe(Direction::Next);
}

void FoodProductMachine::SelectPrevRecipe(const VTouch&, bool) {
  AudioClip_ButtonClick.Stop();
  AudioClip_ButtonClick.Play();
  if (PrevButton) {
    if (auto renderer = PrevButton->GetComponent<MeshRenderer>()) renderer->SetEnabled(true);
  }
  RotateSelectedRecipe(Direction::Prev);
}

void FoodProductMachine::ForceSelectNext() { SelectNextRecipe(VTouch{}, true); }

void FoodProductMachine::ForceStartMachine() { StartMachine(VTouch{}, true); }

void FoodProductMachine::RotateSelectedRecipe(Direction direction) {
  if (recipeMatches_.Empty()) return UpdateMachine(-1);
  const int count = recipeMatches_.Count();
  int next = selectedRecipeIndex_ + static_cast<int>(direction);
  // Wraps round at both ends: with three matches, -1 becomes 2 and 3 becomes 0.
  if (next < 0) next = count - 1;
  UpdateMachine(next % count);
}

// Making the product.

void FoodProductMachine::StartMachine(const VTouch&, bool) {
  // `ForceStartMachine` comes here without a button, so a hidden button alone is no guard and the
  // full match is tested again.
  if (selectedRecipeIndex_ == -1 || recipeMatches_.Empty() || !IsCurrentSelectionMatching()) return;
  // Holds a share of the match and passes it on to `Suck`, so that it outlives a rebuild of the
  // list.
  const Shared<FoodProductRecipeMatch> match = recipeMatches_[selectedRecipeIndex_];
  SetProductAndIngredientMeshesActive(false);
  CancelDelayedMakeButton();
  SetMakeButtonEnabled(false);
  SetRecipeButtonsEnabled(false);
  Show(MainScreenBackground, false);
  TurnOfSmallIngredientScreens();

  const KeloTemplateReference& reference = match->Recipe->EndProductTemplateReference;
  const Ref<Node> original = reference.GetTemplate();
  if (!original || !OutputPositionTransform) {
    Log::Error("{} cannot make the product of its recipe", NodeName());
    return;
  }
  const Ref<Item> model = original->GetComponent<Item>();
  const float turn = model ? model->OnShelfRotation : 0;
  const Ref<Node> product = VimoExtensions::SpawnUniqueAt(original, OutputPositionTransform->Position(),
                                                          FromEuler({0, 0, turn}), reference.KeloTemplateGUID);
  producedItem_ = product->GetComponent<Item>();
  // Hidden while the ingredients are put into it; `MachineFinishedProduct` shows it.
  product->SetActive(false);
  if (producedItem_ && producedItem_->GroundBox()) {
    const float y = product->Position().y;
    // Lines up the underside of the product with the output point. With the point at y 1 and the
    // bottom at 0.7, the product moves to 1.28 and its bottom to 0.98, 0.02 below the point.
    CSTransform::SetY(product, y + (y - producedItem_->GroundBox()->GetBottomVudizPoint().y) - kProductLift);
  }

  for (int k = 0; k < match->ItemsToSuck.Count(); ++k) {
    const Ref<Item> item = match->ItemsToSuck[k];
    if (!item) continue;
    // The food can no longer be taken by touch once it is on its way into the pipe.
    if (item->TouchParser) item->TouchParser->SetEnabled(false);
    for (const Ref<Renderer>& renderer : item->GetComponentsInChildren<Renderer>()) {
      // The squash is applied to the renderers' nodes while `Suck` moves the item, so the two
      // tweens write different properties.
      Tweens::Scale(renderer->node(), kSquashed, kSquashTime).SetDelay(k * kSuckStagger);
    }
    StartCountedRoutine(Suck(item, match, k));
  }
  if (animator_) animator_->SetTrigger("Play");
  isRunning_ = true;
  playMakeButtonSparkles_ = false;
}

Routine FoodProductMachine::Suck(Ref<Item> item, Shared<FoodProductRecipeMatch> match, int number) {
  // The third item, with number 2, is squashed from 0.4 s to 0.9 s. Its move begins at 0.1 + 0.4 =
  // 0.5 s and ends at 1 s.
  co_await Seconds{kSuckDelay};
  if (!item || !SuckingDestination) co_return;
  // The item keeps its own z, so it does not change its depth on the way.
  const Vec3 destination = Extensions::ReplaceZ(SuckingDestination->Position(), item->transform()->Position().z);
  Tweens::Move(item->transform(), destination, kSuckTime)
      .SetDelay(number * kSuckStagger)
      .SetEase(Ease::InExpo)
      .OnComplete([this, item, match] {
        if (!item) return;
        // An ordinary item goes into the product whole.
        if (!item->Combine.IsSliceCombo) return FinalizeIngredientItemAndChildToProduce(item);
        // Of a sandwich, the pieces that the recipe wanted go into the product, and the rest is gone. The pieces are
        // taken out first: the sandwich itself is among the rest, and what is still in it goes with it.
        List<Ref<Item>> rest;
        for (const Ref<Item>& piece : item->Combine.GetAllDeactivatedChildItems(false)) {
          if (!piece) continue;
          if (std::ranges::find(match->IngredientMatches, piece) == match->IngredientMatches.end()) {
            rest.Add(piece);
            continue;
          }
          // Whatever hangs below the piece is cut loose first, or it would be carried into the
          // product whether the recipe wanted it or not.
          for (const Ref<Item>& below : piece->GetComponentsInChildren<Item>(Search::IncludeInactive)) {
            below->DepthSorting.DetachFromParentDepthSorter();
          }
          FinalizeIngredientItemAndChildToProduce(piece);
        }
        for (const Ref<Item>& piece : rest) VimoDestroyer::Destroy(piece->transform());
      });
}

void FoodProductMachine::FinalizeIngredientItemAndChildToProduce(Ref<Item> item) {
  if (!producedItem_) return;
  item->DepthSorting.DetachFromParentDepthSorter();
  item->DepthSorting.AttachToParentDepthSorter(producedItem_->transform());
  item->node()->SetActive(false);
  for (const Ref<Renderer>& renderer : item->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
    // Undoes the squash from `StartMachine`, so that the ingredient lies in the product at its
    // plain scale. Inactive renderers are included because the item has just been switched off.
    renderer->node()->SetLocalScale({1, 1, 1});
  }
}

void FoodProductMachine::MachineFinishedProduct() {
  // Called when nothing is being made, for instance by a save, this has no effect. The product is
  // not let go here but in `SetMachineReady`.
  if (!producedItem_) return;
  if (ConveyorBeltSurface) producedItem_->DepthSorting.AttachToParentDepthSorter(ConveyorBeltSurface->transform());
  producedItem_->node()->SetActive(true);
  StartCountedRoutine(DelayedConveyorbeltVFX());
}

Routine FoodProductMachine::DelayedConveyorbeltVFX() {
  co_await WaitForFrames(3);
  // A reference of its own, because `SetMachineReady` may clear `producedItem_` while the sparkles
  // are still following the product.
  const Ref<Item> product = producedItem_;
  if (SmokeParticles) SmokeParticles->Play();
  if (Sparkles) Sparkles->Play();
  sparklesActivatedAt_ = Time::Now();
  // The sparkles trail the product for five seconds, even if it is moved, and stop sooner if it is
  // gone.
  while (Time::Now() - sparklesActivatedAt_ < kSparkleTime && product) {
    if (Sparkles) Sparkles->transform()->SetPosition(product->transform()->Position());
    co_await NextFrame{};
  }
  if (Sparkles) Sparkles->Stop();
}

void FoodProductMachine::SetMachineReady() {
  // Must be cleared before the matching, which returns at once while the machine runs. The meshes
  // hidden by `StartMachine` are shown last, when they have their new content.
  isRunning_ = false;
  producedItem_ = {};
  CalculateMatchesAndUpdateMachine();
  SetProductAndIngredientMeshesActive(true);
}

void FoodProductMachine::TriggerSuckingPipeAnimation() {
  // A pipe that is still playing is left to finish and not started over.
  if (!PipeAnimator || PipeAnimator->IsPlaying()) return;
  PipeAnimator->PlayFromFrame(0, 1);
}

void FoodProductMachine::PlayAudioClip_TopLight(float pitch) {
  // The pitch is set before the restart, so that this play already uses it.
  AudioClip_TopLight.Parameters.Pitch = pitch;
  AudioClip_TopLight.Stop();
  AudioClip_TopLight.Play();
}

void FoodProductMachine::PlayAudioClip_EndLight(float pitch) {
  AudioClip_EndLight.Parameters.Pitch = pitch;
  AudioClip_EndLight.Stop();
  AudioClip_EndLight.Play();
}

void FoodProductMachine::SetShakingOfMachineEnabled(int on) {
  if (!ShakableParts) return;
  // 1 starts the shaking and any other value stops it. The shake ends by itself after ten seconds,
  // while the two loops are stopped by the second call.
  if (on == 1) {
    Tweens::ShakePosition(ShakableParts, kShakeTime, {0.02f, 0.02f, 0}, 30, 90, false).SetEase(Ease::Linear);
    AudioClip_MachineEngineLoop.Play();
    AudioClip_MidMeterLoop.Play();
    return;
  }
  Tweens::Kill(ShakableParts);
  AudioClip_MachineEngineLoop.Stop();
  AudioClip_MidMeterLoop.Stop();
}

// The record.

MachineRecord::Record MachineRecord::Clone(Record target) const {
  auto copy = GetObjAsType<MachineRecord>(target);
  copy->serializedRecipeIndex = serializedRecipeIndex;
  // The base goes on with the same target, so the copy gets this index as well as the fields of
  // the base.
  return SerializableBaseCC::Clone(copy);
}

void MachineRecord::Save() {
  // This is a place in the list of matches and not a recipe, so it finds the same recipe again if
  // the food on the platform gives the same list after loading.
  serializedRecipeIndex = Live<FoodProductMachine>().selectedRecipeIndex_;
  SerializableBaseCC::Save();
}

void MachineRecord::Load() {
  // Kept aside for now: `DelayedStart` uses it, three frames after the first.
  Live<FoodProductMachine>().serializedRecipeIndex_ = serializedRecipeIndex;
  SerializableBaseCC::Load();
}
