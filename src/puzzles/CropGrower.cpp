/*
 * Takes a patch of soil from seed to growth by watering, ripe produce, plucking and back to bare
 * soil. OnAddedSeed lets the soil take water, the first OnWatered turns the seed into a crop
 * through LoadNewCrop, and each later one runs _GrowOneStep until the last frame, where
 * SpawnProduce hangs the produce and sends the seed away. OnPluck counts the pieces taken and
 * calls ClearCrop after the last. CurrentGrowthStage is -1 with no crop and counts from 0, while
 * LiquidHolder.Unfillable says when water is refused. A saved crop is rebuilt by RestoreCrop, and
 * OnFirstFrame then gives it its size through RestoreSize.
 */
#include "puzzles/CropGrower.h"

#include "engine/render/MeshRenderer.h"
#include "frame/BehaviourUpdater.h"
#include "frame/Extensions.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "objects/VimoExtensions.h"
#include "persistence/Persist.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "presentation/sky/Sun.h"
#include "presentation/sound/AudioManager.h"
#include "puzzles/CropCache.h"
#include "startscreen/parade/ParadeDraw.h"

DESCRIBE(CropGrower, ComponentContainer, Tappable, LiquidHolder, GrowContainer, TouchParser, CropAnimator,
         ProduceTransforms, CropCacheIndex, CurrentGrowthStage);
// The record leaves out the target frame and the size. RestoreCrop works the frame out of the
// stage, and RestoreSize finds the size from the produce that hangs there. A field added here also
// needs its line in Clone, Save and Load.
PERSIST(CropGrower::SerializableCropGrower, ComponentContainer::SerializableInternalCC, SerializableCropGrower,
        serializableTappableObject, serializableLiquidContainer, isTransferrableBetweenLocations, originalState, seedID,
        cropCacheIndex, currentGrowthStage, framesPerStage, hasBeenFertilized, producePlucked);

namespace {

constexpr float kTapTime = 0.1f;             ///< A touch shorter than this opens or closes the hole.
constexpr int kParticleFramesBeforeEnd = 4;  ///< The produce effect shows this many frames before the last.
constexpr Vec3 kProduceEffectOffset{0, 0.75f, -1};

// Looks among inactive children too, and changes only the first renderer found.
void SetFirstMeshRendererEnabled(Ref<Node> root, bool enabled) {
  if (!root) return;
  if (Ref<MeshRenderer> renderer = root->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive)) {
    renderer->SetEnabled(enabled);
  }
}

/// A size other than the harvest moon's.
int OrdinarySize(const Crop& crop) { return Random::Int(1, std::max(crop.HarvestMoonAnimations.Count(), 2)); }

}  // namespace

// Life.

void CropGrower::OnCreate() {
  if (DepthSorting.SortingType != DepthSort::SortType::Internal) {
    Log::Error("{} must be set to sorting type Internal!", NodeName());
  }
  AddParts(Tappable, LiquidHolder);
  ComponentContainer::OnCreate();
}

// Each handler added here is taken off in OnDeactivate. AllGrowers is the list that CropCollector
// searches for ripe crops.
void CropGrower::OnActivate() {
  AllGrowers.Add(this);
  BehaviourUpdater::TickBehaviours.Add(this);
  if (TouchParser) {
    TouchParser->OnHold.Add(this, &CropGrower::Touching);
    TouchParser->OnRelease.Add(this, &CropGrower::OnRelease);
  }
  Tappable.OnActivate(TouchParser);
  Tappable.OnTurnedOff.Add(this, &CropGrower::OnClosedHole);
  Tappable.OnTurnedOn.Add(this, &CropGrower::OnOpenedHole);
  if (GrowContainer) {
    GrowContainer->DepthSorting.OnAttachPost.Add(this, &CropGrower::OnAddedSeed);
    GrowContainer->DepthSorting.OnDetachPost.Add(this, &CropGrower::OnRemovedSeed);
  }
  LiquidHolder.OnActivate();
  LiquidHolder.OnFilled.Add(this, &CropGrower::OnWatered);
  VimoSerialization::GoingToSaveVudiz.Add(this, &CropGrower::OnWillSaveVudiz);
  VimoSerialization::SavedVudizRecords.Add(this, &CropGrower::OnSavedVudiz);
  // A piece leaving its spot is what counts as plucked, whoever takes it.
  for (Ref<ComponentContainer> spot : ProduceTransforms) {
    if (spot) spot->DepthSorting.OnDetachPost.Add(this, &CropGrower::OnPluck);
  }
}

void CropGrower::OnDeactivate() {
  AllGrowers.Remove(this);
  BehaviourUpdater::TickBehaviours.Remove(this);
  if (TouchParser) {
    TouchParser->OnHold.Remove(this, &CropGrower::Touching);
    TouchParser->OnRelease.Remove(this, &CropGrower::OnRelease);
  }
  Tappable.OnDeactivate();
  Tappable.OnTurnedOff.Remove(this, &CropGrower::OnClosedHole);
  Tappable.OnTurnedOn.Remove(this, &CropGrower::OnOpenedHole);
  if (GrowContainer) {
    GrowContainer->DepthSorting.OnAttachPost.Remove(this, &CropGrower::OnAddedSeed);
    GrowContainer->DepthSorting.OnDetachPost.Remove(this, &CropGrower::OnRemovedSeed);
  }
  LiquidHolder.OnDeactivate();
  LiquidHolder.OnFilled.Remove(this, &CropGrower::OnWatered);
  VimoSerialization::GoingToSaveVudiz.Remove(this, &CropGrower::OnWillSaveVudiz);
  VimoSerialization::SavedVudizRecords.Remove(this, &CropGrower::OnSavedVudiz);
  for (Ref<ComponentContainer> spot : ProduceTransforms) {
    if (spot) spot->DepthSorting.OnDetachPost.Remove(this, &CropGrower::OnPluck);
  }
}

void CropGrower::OnDestroyed() {
  LiquidHolder.OnDestroyed();
  ComponentContainer::OnDestroyed();
}

void CropGrower::SyncLoadStateWhenInstantiated() {
  ComponentContainer::SyncLoadStateWhenInstantiated();
  Tappable.SyncLoadStateWhenInstantiated();
}

void CropGrower::ManagedTick() {
  const auto aside = ParadeDraw::Aside();
  if (Tappable.IsEnabled()) Tappable.Tick(Time::Delta());
}

Shared<ComponentContainer::SerializableInternalCC> CropGrower::ConstructSerializableObject() {
  return MakeShared<SerializableCropGrower>();
}

void CropGrower::OnFirstFrame() {
  const auto aside = ParadeDraw::Aside();
  Tappable.OnFirstFrame();
  LiquidHolder.OnFirstFrame();
  // The flag is cleared here and saved with the crop, so a crop set up by content is grown once
  // and later comes from its record.
  if (originalState_) {
    originalState_ = false;
    if (CropCacheIndex < 0) return ComponentContainer::OnFirstFrame();
    // The crop that content set up grows there at once, quietly.
    if (CurrentGrowthStage >= 0) {
      // LoadNewCrop already runs the step for stage 0, so the loop adds one for each stage after
      // it. Catching up leaves CurrentGrowthStage alone and moves only the frame: stage 2 with 6
      // frames a step goes to frame 5, then 11, then 17.
      const int stages = CurrentGrowthStage;
      LoadNewCrop(/*withEffects=*/false, /*justCatchingUp=*/true);
      for (int i = 0; i < stages; ++i) StartCountedRoutine(_GrowOneStep(false, true));
      Tappable.MyEnabled = false;
    }
  }
  if (CropCacheIndex >= 0) {
    const Crop& crop = CurrentCrop();
    HideInvisibleProduce(crop);
    if (crop.UseHarvestMoonGrowStates) RestoreSize(crop);
  }
  ComponentContainer::OnFirstFrame();
}

// A step under way is saved undone. A save that keeps the place in play lets it go on, and its stage counts again.
void CropGrower::OnWillSaveVudiz(bool pauseSaving) {
  if (!isGrowing_) return;
  // Saved as fillable, so that the undone step can be watered again after loading.
  LiquidHolder.Unfillable = false;
  // A step to stage 2 is saved as stage 1. Stage 0 stays 0, because -1 would say that there is no
  // crop.
  if (CurrentGrowthStage > 0) --CurrentGrowthStage;
  if (!pauseSaving && CropAnimator) CropAnimator->Stop();
}

void CropGrower::OnSavedVudiz(bool /*pauseSaving*/) {
  if (!isGrowing_) return;
  // Taken from growingToStage_ and not by adding one, which would be wrong for a step to stage 0,
  // where nothing was taken off.
  CurrentGrowthStage = growingToStage_;
  LiquidHolder.Unfillable = true;
}

// Queries.

bool CropGrower::CanBeSeeded() const {
  // The stage is tested as well, because a ripe crop has given up its seed and still takes up the
  // soil.
  return !seed_ && (!GrowContainer || !GrowContainer->HasContent) && CurrentGrowthStage == -1;
}

// With no animation set, as after ClearCrop, a grower does not count as ripe.
bool CropGrower::IsFullyGrown() const {
  return CropAnimator && CropAnimator->Animation() && CropAnimator->CurrentFrame == CropAnimator->LastFrame();
}

// Answers for the item the grower belongs to; without such an item the answer is no.
bool CropGrower::IsTransferableBetweenLocations(bool recurse) const {
  const Ref<Item> item = GetComponentInParent<Item>();
  return item && item->IsTransferableBetweenLocations(recurse);
}

// Needs a cache and an index within AllCrops. LoadNewCrop and RestoreCrop check both before they
// call this.
const Crop& CropGrower::CurrentCrop() const { return CropCache::Instance()->AllCrops[CropCacheIndex]; }

// The hole.

void CropGrower::Touching(const VTouch& /*touch*/, bool /*inside*/) {
  // Set by the first hold of a touch only, so OnRelease measures the whole touch.
  if (!holdTouchTime_) holdTouchTime_ = Time::Now();
  Tappable.BecomeActiveAnimation();
}

void CropGrower::OnRelease(const VTouch& /*touch*/, bool /*inside*/) {
  // A touch of 0.05 seconds switches the hole, one of 0.3 leaves it as it is.
  if (holdTouchTime_ && Time::Now() - *holdTouchTime_ < kTapTime) Tappable.SwitchState();
  LiquidHolder.OnRelease();
  holdTouchTime_.reset();
}

void CropGrower::OnClosedHole(bool /*silently*/, bool /*remotely*/) {
  if (GrowContainer) GrowContainer->SetContentsActive(false, /*andSetTheContainer=*/false);
}

void CropGrower::OnOpenedHole(bool /*silently*/, bool /*remotely*/) {
  if (GrowContainer) GrowContainer->SetContentsActive(true, /*andSetTheContainer=*/false);
}

// Seeding.

void CropGrower::OnAddedSeed(Ref<ComponentContainer> object) {
  const auto item = object.As<Item>();
  if (!item) return;
  // Seed or not, whatever lands in a closed hole has to be hidden.
  item->PostArc.Add(this, &CropGrower::OnLandedInsideGrowContainer);
  // A save puts the content back with no arc to land from, and only after the record's post-load step hid the rest.
  if (item->IsLoading() && Tappable.State == TappableObject::StateEnum::Off)
    Container::SetItemActive(false, item, false);
  // Only a seed lets the soil take water; other items just lie there.
  if (!item->Seed.Enabled) return;
  seed_ = item;
  LiquidHolder.Unfillable = false;
}

void CropGrower::OnLandedInsideGrowContainer(Ref<PlaysetObject> object) {
  // Taken off at the first landing, so a later arc of the same item elsewhere does not hide the
  // contents here.
  if (object) object->PostArc.Remove(this, &CropGrower::OnLandedInsideGrowContainer);
  if (Tappable.IsOn()) return;
  // Into a closed hole: it goes under the soil.
  if (GrowContainer) GrowContainer->SetContentsActive(false, /*andSetTheContainer=*/false);
  const Ref<ResourcePackageGeneral> package = ResourcePackageGeneral::Instance();
  if (package && package->Pfx_DirtUpPoof) {
    Instantiate(package->Pfx_DirtUpPoof, transform()->Position() - Vec3{0, 0, 1});
  }
}

void CropGrower::OnRemovedSeed(Ref<ComponentContainer> object) {
  // Once a crop has started, the seed leaving is part of ripening and must not reset anything.
  // Before that, taking the seed out makes the soil refuse water again.
  if (!seed_ || CurrentGrowthStage >= 0 || object != Ref<ComponentContainer>(seed_)) return;
  seed_ = {};
  LiquidHolder.Unfillable = true;
}

// Growing.

void CropGrower::OnWatered() {
  if (Tappable.IsOn()) Tappable.TurnOff(/*silently=*/true, /*remotely=*/false);
  // ClearCrop takes the animation away, so finding one means that a crop stands here and gets one
  // more step. Without one, the water needs a seed to start from.
  if (CropAnimator && CropAnimator->Animation()) {
    hasSpawnedEffect_ = false;
    StartCountedRoutine(_GrowOneStep(/*withEffects=*/true, /*justCatchingUp=*/false));
    return;
  }
  if (!seed_) return;
  CropCacheIndex = seed_->Seed.CropCacheIndex;
  // Kept apart from the seed, which is destroyed at ripening while the record still carries its
  // ID.
  seedID_ = seed_->MySaveState.MyID;
  LoadNewCrop(/*withEffects=*/true, /*justCatchingUp=*/false);
  // OnPluck switches it on again after the last piece.
  Tappable.MyEnabled = false;
}

void CropGrower::LoadNewCrop(bool withEffects, bool justCatchingUp) {
  if (!CropCache::Instance() || CropCacheIndex < 0 || CropCacheIndex >= CropCache::Instance()->AllCrops.Count()) {
    Log::Error("{} has no crop of index {}", NodeName(), CropCacheIndex);
    return;
  }
  if (CropAnimator) CropAnimator->node()->SetActive(true);
  const Crop& crop = CurrentCrop();
  // Each place of the crop needs a spot of its own. Spare spots are fine: CorrectProduceTransforms
  // switches them off.
  if (ProduceTransforms.Count() < crop.ProduceTransforms.Count()) {
    Log::Error(
        "A crop had more produce than CropGrowers support! CropGrowers must have the highest possible amount of "
        "SpawnTransforms!");
    return;
  }
  if (GrowContainer) GrowContainer->SetContentsActive(false, /*andSetTheContainer=*/false);
  framesBetweenStates_ = crop.FramesPerStep;
  CorrectProduceTransforms(crop);
  // One entry for each spot for now; SpawnProduce replaces the list with one entry for each piece
  // made.
  producePluckedStates_ = List<bool>(ProduceTransforms.Count(), false);
  amountPlucked_ = 0;
  Ref<MeshAnimationAsset> animation = crop.Animation;
  if (crop.UseHarvestMoonGrowStates) {
    if (!Sun::HarvestMoonActivated()) cropSizeIndex_ = OrdinarySize(crop);
    animation = crop.HarvestMoonAnimations[cropSizeIndex_];
  }
  if (CropAnimator) {
    CropAnimator->SetAnimation(animation);
    CropAnimator->Jump(0);
  }
  // One before the first frame, so with 6 frames a step the first step ends on frame 5 and the
  // next on 11.
  targetFrame_ = -1;
  StartCountedRoutine(_GrowOneStep(withEffects, justCatchingUp));
  DepthSorting.CalculateBaseThickness();
}

// Runs again at each step, so a crop can change size while it grows: the harvest moon makes it
// size 0, and the first step after the moon draws another. A size above 0 is kept while there is
// no harvest moon.
int CropGrower::ChooseSize(const Crop& crop) {
  if (Sun::HarvestMoonActivated()) {
    cropSizeIndex_ = 0;
  } else if (cropSizeIndex_ == 0) {
    cropSizeIndex_ = OrdinarySize(crop);
  }
  return cropSizeIndex_;
}

Routine CropGrower::_GrowOneStep(bool withEffects, bool justCatchingUp) {
  if (IsFullyGrown() || !CropAnimator) co_return;
  const Crop& crop = CurrentCrop();
  // Set before LastFrame is read, because each size has an animation of its own.
  if (crop.UseHarvestMoonGrowStates) CropAnimator->SetAnimation(crop.HarvestMoonAnimations[ChooseSize(crop)]);
  isGrowing_ = true;
  const int lastFrame = CropAnimator->LastFrame();
  if (!justCatchingUp) {
    // Fertilizer goes straight to the end: 24 frames at 6 a step give stage 24 / 6 - 1 = 3, which
    // RestoreCrop turns back into frame 23. Otherwise the stage goes up by one. When catching up,
    // the stage is already right and only the frame has to follow.
    CurrentGrowthStage = hasBeenFertilized
                             ? CropAnimator->Animation()->frameReferences.Count() / framesBetweenStates_ - 1
                             : CurrentGrowthStage + 1;
  }
  // Remembered for OnSavedVudiz, since a save can come while this routine waits below.
  growingToStage_ = CurrentGrowthStage;
  // Clamped, so a last step with too few frames left ends on the last frame: from 17, with 21 as
  // the last, the target is 21 and not 23.
  targetFrame_ = hasBeenFertilized ? lastFrame : Clamp(targetFrame_ + framesBetweenStates_, 0, lastFrame);
  // Refuses further water while the step plays, so two steps do not run over each other.
  LiquidHolder.Unfillable = true;

  if (withEffects) {
    const Ref<ResourcePackageGeneral> package = ResourcePackageGeneral::Instance();
    if (package && CurrentGrowthStage >= 0 && CurrentGrowthStage < package->Sfx_CropGrows.Count()) {
      AudioManager::Play(AudioParams::Create(package->Sfx_CropGrows[CurrentGrowthStage]));
    }
    CropAnimator->PlayFromFrame(CropAnimator->CurrentFrame, 1);
    // The animator is tested again each frame, as it may be gone after a wait.
    while (CropAnimator && CropAnimator->CurrentFrame < targetFrame_) {
      // The flag keeps it to one effect, since the same frame can show over several ticks. With 23
      // as the last frame the effect comes at 19.
      if (!hasSpawnedEffect_ && IsTimeForParticles() && package && package->Pfx_SpawnProduce) {
        const Ref<Node> effect = package->Pfx_SpawnProduce;
        Instantiate(effect, transform()->Position() + kProduceEffectOffset, effect->Rotation(),
                    GrowContainer ? GrowContainer->transform() : Ref<Node>());
        hasSpawnedEffect_ = true;
      }
      co_await NextFrame();
    }
    if (!CropAnimator) co_return;
    CropAnimator->Stop();
  }

  // Brings the crop to the exact frame if playing ran past it, and makes the whole move when there
  // are no effects.
  CropAnimator->Jump(targetFrame_);
  LiquidHolder.Unfillable = false;
  // Comes after the soil is opened to water, because SpawnProduce closes it again: a ripe crop
  // takes none.
  if (IsFullyGrown()) SpawnProduce(withEffects);
  isGrowing_ = false;
}

bool CropGrower::IsTimeForParticles() const {
  return CropAnimator->CurrentFrame == CropAnimator->LastFrame() - kParticleFramesBeforeEnd;
}

// A crop with 3 places on a grower with 5 spots leaves spots 3 and 4 inactive, and SpawnProduce
// passes those over.
void CropGrower::CorrectProduceTransforms(const Crop& crop) {
  for (int i = 0; i < ProduceTransforms.Count(); ++i) {
    const Ref<ComponentContainer> spot = ProduceTransforms[i];
    if (!spot) continue;
    const bool used = i < crop.ProduceTransforms.Count();
    spot->node()->SetActive(used);
    if (!used) continue;
    const Crop::SerializedTransform& place = crop.ProduceTransforms[i];
    spot->transform()->SetLocalPosition(WithZ(place.LocalPosition));
    spot->transform()->SetLocalEulerAngles({0, 0, place.LocalRotation});
  }
}

// Produce.

void CropGrower::SpawnProduce(bool withEffects) {
  LiquidHolder.Unfillable = true;
  const Crop& crop = CurrentCrop();
  const KeloTemplateReference& reference = crop.UseHarvestMoonGrowStates
                                               ? crop.HarvestMoonProduceTemplates[ChooseSize(crop)]
                                               : crop.ProduceTemplateReference;
  // Throws when there is no path or nothing loads, before any piece is made.
  const Ref<Node> produceTemplate = LoadProduceTemplate(reference);
  // A crop set up by content can ripen with no seed, so everything done to the seed below depends
  // on this.
  const bool seedExists = seed_ && !seed_->IsDestroyed();
  int spawned = 0;
  for (Ref<ComponentContainer> spot : ProduceTransforms) {
    if (!spot || !spot->node()->IsActiveSelf()) continue;
    const Ref<Node> made = VimoExtensions::SpawnUniqueAt(produceTemplate, spot->transform()->Position(),
                                                         spot->transform()->Rotation(), reference.KeloTemplateGUID);
    const Ref<Item> produce = made ? made->GetComponent<Item>() : nullptr;
    if (!produce) continue;
    // Hung under the spot, so that OnPluck hears of it when the piece is detached.
    produce->DepthSorting.AttachToParentDepthSorter(spot->transform());
    produce->GrownFromSeed_ID = seedID_;
    if (seedExists) seed_->Seed.ProduceHashes.Add(produce->MySaveState.MyID);
    if (crop.InvisibleProduce) SetFirstMeshRendererEnabled(made, false);
    ++spawned;
  }
  if (seedExists) StartCountedRoutine(_DetachWaitDestroySeed());
  const Ref<ResourcePackageGeneral> package = ResourcePackageGeneral::Instance();
  if (withEffects && package && package->Sfx_Sparkle) {
    AudioManager::Play(AudioParams::Create(package->Sfx_Sparkle), /*allowDuplicates=*/true);
  }
  // Counts the pieces made, not the spots: with 3 made, the third pluck clears the crop.
  producePluckedStates_ = List<bool>(spawned, false);
}

Ref<Node> CropGrower::LoadProduceTemplate(const KeloTemplateReference& reference) const {
  const std::string& path = reference.GetPath();
  if (path.empty()) {
    throw Fault(
        fmt::format("Produce prefab reference path is null or empty for {}.", Extensions::HierarchyName(transform())));
  }
  const Ref<Node> loaded = VimoSerialization::LoadFromBundle(path);
  if (!loaded) throw Fault(fmt::format("Produce prefab is null for {}.", Extensions::HierarchyName(transform())));
  return loaded;
}

// A frame passes between taking the seed out and destroying it. The routine therefore holds its
// own reference and asks again afterwards whether the seed still exists.
Routine CropGrower::_DetachWaitDestroySeed() {
  const Ref<Item> seed = seed_;
  seed->DepthSorting.DetachFromParentDepthSorter();
  if (GrowContainer) GrowContainer->RemoveContent(seed);
  co_await NextFrame();
  if (seed && !seed->IsDestroyed()) VimoDestroyer::Destroy(seed->node());
}

void CropGrower::OnPluck(Ref<ComponentContainer> object) {
  if (!object) return;
  // The piece is already detached here, so its spot is found through its previous parent.
  const Ref<ComponentContainer> from = object->DepthSorting.GetPrevParentCC();
  for (int i = 0; i < ProduceTransforms.Count() && i < producePluckedStates_.Count(); ++i) {
    if (ProduceTransforms[i] != from) continue;
    producePluckedStates_[i] = true;
    ++amountPlucked_;
    break;
  }
  SetFirstMeshRendererEnabled(object->node(), true);  // Invisible produce shows once it is plucked.
  // The empty test keeps a grower with no crop from being cleared, where 0 taken of 0 would pass.
  if (!producePluckedStates_.Empty() && amountPlucked_ >= producePluckedStates_.Count()) {
    Tappable.MyEnabled = true;
    ClearCrop();
  }
}

// Puts back what CanBeSeeded and OnWatered look for, stage -1 and no animation. The soil refuses
// water until OnAddedSeed finds a new seed.
void CropGrower::ClearCrop() {
  LiquidHolder.Unfillable = true;
  amountPlucked_ = 0;
  CropCacheIndex = -1;
  CurrentGrowthStage = -1;
  seedID_.reset();
  producePluckedStates_.Clear();
  hasBeenFertilized = false;
  if (CropAnimator) {
    // The frame goes back to 0 while there is still an animation to move in.
    CropAnimator->Jump(0);
    CropAnimator->SetAnimation({});
    CropAnimator->node()->SetActive(false);
  }
  if (GrowContainer) GrowContainer->SetContentsActive(true, /*andSetTheContainer=*/true);
  DepthSorting.CalculateBaseThickness();
}

// Restoring.

void CropGrower::HideInvisibleProduce(const Crop& crop) const {
  if (!crop.InvisibleProduce) return;
  for (Ref<ComponentContainer> spot : ProduceTransforms) {
    if (!spot) continue;
    // Stops after the first item, so other items under the same spot keep their look.
    for (Ref<Item> produce : spot->GetComponentsInChildren<Item>(Search::IncludeInactive)) {
      SetFirstMeshRendererEnabled(produce->node(), false);
      break;
    }
  }
}

// The template path of the first produce found gives the size: a match with entry 2 means size 2
// and animation 2. With nothing hanging there the index stays as it was. Changing the animation
// calls for the jump back to targetFrame_.
void CropGrower::RestoreSize(const Crop& crop) {
  for (Ref<ComponentContainer> spot : ProduceTransforms) {
    const Ref<Item> produce = spot ? spot->GetComponentInChildren<Item>(Search::IncludeInactive) : nullptr;
    if (!produce) continue;
    const std::string path = produce->GetTemplatePath();
    for (int i = 0; i < crop.HarvestMoonProduceTemplates.Count(); ++i) {
      if (crop.HarvestMoonProduceTemplates[i].GetPath() != path) continue;
      cropSizeIndex_ = i;
      break;
    }
    break;
  }
  if (!CropAnimator || cropSizeIndex_ >= crop.HarvestMoonAnimations.Count()) return;
  CropAnimator->SetAnimation(crop.HarvestMoonAnimations[cropSizeIndex_]);
  CropAnimator->Jump(targetFrame_);
}

void CropGrower::RestoreCrop(const List<bool>& plucked) {
  if (!CropCache::Instance() || CropCacheIndex < 0 || CropCacheIndex >= CropCache::Instance()->AllCrops.Count()) {
    return;
  }
  const Crop& crop = CurrentCrop();
  if (CropAnimator) {
    // The plain animation for now; RestoreSize puts in the right one for a crop that comes in
    // sizes.
    CropAnimator->SetAnimation(crop.Animation);
    // The end frame of the saved stage: at 6 frames a step, stage 0 gives frame 5 and stage 2
    // frame 17, the same frames that growing reaches. Reading the frame back into targetFrame_
    // lets the next step go on from what is shown.
    CropAnimator->Jump(crop.FramesPerStep * (CurrentGrowthStage + 1) - 1);
    targetFrame_ = CropAnimator->CurrentFrame;
    CropAnimator->node()->SetActive(true);
  }
  CorrectProduceTransforms(crop);
  producePluckedStates_ = plucked;
  amountPlucked_ = 0;
  // A list of true, false, true gives 2, so one more pluck clears the crop.
  for (bool gone : plucked) amountPlucked_ += gone ? 1 : 0;
  HideInvisibleProduce(crop);
}

// Its record.

Shared<ComponentContainer::SerializableInternalCC> CropGrower::SerializableCropGrower::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableCropGrower>(target);
  copy->serializableTappableObject = serializableTappableObject;
  copy->serializableLiquidContainer = serializableLiquidContainer;
  copy->isTransferrableBetweenLocations = isTransferrableBetweenLocations;
  copy->originalState = originalState;
  copy->seedID = seedID;
  copy->cropCacheIndex = cropCacheIndex;
  copy->currentGrowthStage = currentGrowthStage;
  copy->framesPerStage = framesPerStage;
  copy->hasBeenFertilized = hasBeenFertilized;
  copy->producePlucked = producePlucked;
  // The base adds its own fields to the same copy, so only those of this class are set above.
  return SerializableInternalCC::Clone(copy);
}

void CropGrower::SerializableCropGrower::Save() {
  auto& grower = Live<CropGrower>();
  serializableTappableObject.Save(grower.Tappable);
  serializableLiquidContainer.Save(grower.LiquidHolder);
  // Worked out at each save; Load does not put it back into the grower.
  isTransferrableBetweenLocations = grower.IsTransferableBetweenLocations(true);
  originalState = grower.originalState_;
  seedID = grower.seedID_;
  cropCacheIndex = grower.CropCacheIndex;
  currentGrowthStage = grower.CurrentGrowthStage;
  framesPerStage = grower.framesBetweenStates_;
  hasBeenFertilized = grower.hasBeenFertilized;
  producePlucked = grower.producePluckedStates_;
  SerializableInternalCC::Save();
}

// Only fills in values. The frame, the spots and the plucked list wait for PostLoadAll, which
// hands them to RestoreCrop.
void CropGrower::SerializableCropGrower::Load() {
  auto& grower = Live<CropGrower>();
  serializableTappableObject.Load(grower.Tappable);
  serializableLiquidContainer.Load(grower.LiquidHolder);
  grower.originalState_ = originalState;
  grower.seedID_ = seedID;
  grower.CropCacheIndex = cropCacheIndex;
  grower.CurrentGrowthStage = currentGrowthStage;
  grower.framesBetweenStates_ = framesPerStage;
  grower.hasBeenFertilized = hasBeenFertilized;
  SerializableInternalCC::Load();
}

void CropGrower::SerializableCropGrower::PostLoadAll() {
  auto& grower = Live<CropGrower>();
  // The soil stays open as it was in play: a growing crop still takes fertilizer, and refuses anything else.
  if (serializableTappableObject.TappableState == TappableObject::StateEnum::Off && grower.GrowContainer) {
    grower.GrowContainer->SetContentsActive(false, /*andSetTheContainer=*/false);
  }
  // Stage -1 is bare soil, with no crop to rebuild.
  if (currentGrowthStage >= 0) grower.RestoreCrop(producePlucked);
  grower.DepthSorting.CalculateBaseThickness();
  SerializableInternalCC::PostLoadAll();
}
