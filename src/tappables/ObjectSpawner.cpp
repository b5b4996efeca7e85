/*
 * Hands out a machine's stock, either as new items made from templates or as instances already in
 * the scene. SpawnObject takes a request, locks out further ones and starts the animation; Tick
 * waits for delayTimer_ and then runs the pending step, in which DoInstantiation delivers the item
 * and unlocks. Restock is the way back. Changes to the stock have to reach the idle animation, the
 * nodes shown or hidden when empty and the dummies, which is why the same refresh calls recur.
 * Loading also takes back items that no longer exist in the world.
 */
#include "tappables/ObjectSpawner.h"

#include "behaviours/ShakeBehaviour.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "frame/Extensions.h"
#include "frame/PlaysetScene.h"
#include "graphics/animation/MeshAnimator.h"
#include "machines/NumberAnimationController.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "persistence/Persist.h"

DESCRIBE_ENUM(ObjectSpawner::IdleAnimationTypeEnum, Loop, SingleFrame, FollowsForcedSpawnIndex);
DESCRIBE(ObjectSpawner, KeloComponent, Enabled, SpawnOnTap, delay, SpawnObjectTemplateReferences,
         WrapperObjectTemplateReferences, NumberOfObjects, UniqueItems, UseInstances, SpawnObjectInstances,
         SpawnTransform, RandomSpawnArea, ContainerDetectionArea, ContainerDetectionAreaMirrored,
         FillAllContainersInArea, ShakeOnFoundContainers, OnlyFillGrowers, Animator, IdleAnimationType, IdleAnimation,
         EmptyIdleAnimation, SpawnAnimation, EmptySpawnAnimation, EarlySpawnAudio, SpawnAudio, EmptySpawnAudio,
         SpawnParticles, EmptySpawnParticles, ParticlesAreInHierarchy, ParticleTransform, HideWhenEmptyTransform,
         ExtraHideWhenEmptyTransforms, ShowWhenEmptyTransforms);
PERSIST(ObjectSpawner::SerializableObjectSpawner, void, SerializableObjectSpawner, NumberOfObjects, ForcedSpawnIndex,
        SpawnedItemIndices, SpawnedItemIDs);

namespace {

constexpr float kSpawnParticleCooldown = 0.5f;

/// An instance has had its first frame long ago, in which a new item would start to fall.
Routine DropHandedOutInstance(Ref<Item> item) {
  co_await NextFrame();
  // The item may have been destroyed during the wait, so it is checked again.
  if (item && item->FallOnStart) item->BoxCastDown();
}

}  // namespace

void ObjectSpawner::OnCreate(Ref<ComponentContainer> container) {
  Owner = container.As<Item>();
  const Scale& scale = Owner->ScaleComponent;
  if (scale.Enabled && scale.ScaleTransform) resetAngle_ = scale.ScaleTransform->LocalEulerAngles().z;
  if (ShakeOnFoundContainers) {
    shakeAnimator_ = Owner->GetComponentInChildren<AnimationStateMachine>();
    if (!shakeAnimator_) {
      Log::Error("{} had ShakeOnFoundContainers true, but didn't have a child Animator!", Owner->NodeName());
    }
  }
  if (UseInstances &&
      (!SpawnObjectTemplateReferences.Empty() || !WrapperObjectTemplateReferences.Empty() || UniqueItems)) {
    Log::Warning(
        "{}'s Spawner has one or more settings that are currently incompatible with UseInstances. If you still want "
        "them, implement them.",
        Owner->NodeName());
  }
  for (Ref<ComponentContainer> instance : SpawnObjectInstances) {
    // The parent at creation serves as the instance's home. DropDepartedInstances later compares
    // against it to tell which ones have left the machine.
    if (instance) instanceHomes_.Set(instance, instance->transform()->Parent());
  }
  SubComponents.Clear();
  AddSubComponents(SpawnAudio, EarlySpawnAudio, EmptySpawnAudio);
  KeloComponent::OnCreate(container);
}

void ObjectSpawner::OnFirstFrame() {
  if (!Enabled) return;
  if (!SpawnTransform) SpawnTransform = MyTransform;
  RecountUniqueItems();
  if (UseInstances) Owner->StartRoutine(DropDepartedInstances());
  // A looping idle with stock left is not started here. The single-frame kinds need the frame that
  // fits the present count or index, and an empty spawner needs its empty idle.
  if (IdleAnimationType != IdleAnimationTypeEnum::Loop || IsEmpty()) TryAnimate();
  UpdateDummySpawnablesActiveAmount();
  ToggleHideTransform();
}

void ObjectSpawner::RecountUniqueItems() {
  // For unique items the count is derived, not kept: five templates with two handed out leave 3.
  // Whoever changes SpawnedItemIndices therefore changes the stock at the next recount.
  if (UniqueItems) NumberOfObjects = SpawnObjectTemplateReferences.Count() - SpawnedItemIndices.Count();
}

/// The authored list knows nothing of what was handed out before the scene was saved.
Routine ObjectSpawner::DropDepartedInstances() {
  auto drop = [this] {
    List<Ref<ComponentContainer>> seen;
    return SpawnObjectInstances.RemoveIf([&](Ref<ComponentContainer> instance) {
      // Removes destroyed entries and repeats, then those that hang under another parent than at
      // creation. An instance with no recorded home is compared with its own parent and so stays.
      if (!instance || !ListExtensions::AddDistinct(seen, instance)) return true;
      const Ref<Node> parent = instance->transform()->Parent();
      return parent != instanceHomes_.GetOr(instance, parent);
    });
  };
  drop();
  co_await NextFrame();  // Those that the loading destroyed are gone only now.
  if (drop() == 0) co_return;
  TryAnimate();
  UpdateDummySpawnablesActiveAmount();
  ToggleHideTransform();
}

void ObjectSpawner::Tick(float deltaTime) {
  if (!Enabled) return;
  delayTimer_ -= deltaTime;
  particleLockTime_ -= deltaTime;
  if (delayTimer_ > 0) return;
  // The step is cleared before it runs, so it happens once. Until the timer runs out it waits, and
  // a new animation started meanwhile resets that timer.
  switch (std::exchange(pendingStep_, PendingStep::None)) {
    case PendingStep::None: break;
    case PendingStep::Instantiate: DoInstantiation(); break;
    case PendingStep::EmptyIdle: AnimateEmptyIdle(); break;
  }
}

void ObjectSpawner::SpawnObject() {
  if (!Enabled || lockedTouch_) return;
  AmountOfTapsSinceLastSpawn = 0;
  RecountUniqueItems();
  if (IsEmpty()) {
    // StartAnimation sets the timer to the length of the empty animation, so the empty idle
    // follows when that has played. This path takes no lock, and another tap may start it over.
    if (EmptyIdleAnimation) pendingStep_ = PendingStep::EmptyIdle;
    StartAnimation(EmptySpawnAnimation);
    if (PlayRandomClip* sound = EmptySpawnAudio.Find()) sound->Play();
    return;
  }
  lockedTouch_ = true;
  for (Ref<ShakeBehaviour> shaker : ShakeBehaviours) shaker->ShakeForDuration();
  if (IdleAnimationType == IdleAnimationTypeEnum::Loop) StartAnimation(SpawnAnimation);
  if (IdleAnimationType == IdleAnimationTypeEnum::SingleFrame) {
    // The frame shows the stock before this spawn: with three left it is frame 2, with the last
    // one frame 0.
    StartAnimationSingleFrame(SpawnAnimation, GetRemainingSpawnCount() - 1);
  }
  // The item comes when both the animation and the delay are over. An animation of 0.8 seconds
  // with a delay of 0.5 gives 0.8; a delay of 1.2 gives 1.2.
  delayTimer_ = std::max(delayTimer_, delay);
  pendingStep_ = PendingStep::Instantiate;
  if (PlayRandomClip* sound = EarlySpawnAudio.Find()) sound->Play();
}

Ref<Item> ObjectSpawner::DoInstantiation() {
  // Entries destroyed since the request must go first, because DispenseInstance takes the first
  // one without a check.
  SpawnObjectInstances.RemoveIf([](auto instance) { return !instance; });
  if (IsEmpty()) {  // Pouring took the last one while the request waited.
    // This also releases the lock that SpawnObject took; otherwise the spawner would ignore later
    // taps.
    AnimateEmptyIdle();
    return {};
  }
  if (PlayRandomClip* sound = SpawnAudio.Find()) sound->Play();
  UseInstances ? DispenseInstance() : InstantiateObject();
  PlaySpawnParticles();
  TryAnimate();
  lockedTouch_ = false;
  UpdateDummySpawnablesActiveAmount();
  return latestSpawnedItem;
}

// A forced index comes first, wrapped to the list, so 7 with three templates gives 1; a negative
// one means no choice was forced. Ordered unique spawning ignores it and takes the lowest template
// not handed out: with 0 and 2 out of four gone, that is 1. Otherwise the pick is random among the
// candidates.
int ObjectSpawner::ChooseTemplate() {
  const int count = SpawnObjectTemplateReferences.Count();
  const bool inOrder = UniqueItems && OrderedSpawning;
  if (forcedSpawnIndex_ >= 0 && count > 0 && !inOrder) return forcedSpawnIndex_ % count;
  List<int> candidates;
  for (int i = 0; i < count; ++i) {
    if (!UniqueItems || !SpawnedItemIndices.Contains(i)) candidates.Add(i);
  }
  return inOrder ? candidates.First() : Extensions::GetRandom(candidates);
}

Vec2 ObjectSpawner::GetSpawnPosition() const {
  if (!RandomSpawnArea) return XY((SpawnTransform ? SpawnTransform : MyTransform)->Position());
  const CollisionArea& area = *RandomSpawnArea;
  // Both coordinates are drawn independently between the area's outermost points, so the result
  // lies in its bounding box.
  const float x = Random::Float(area.GetLeftmostVudizPoint().x, area.GetRightmostVudizPoint().x);
  return {x, Random::Float(area.GetBottomVudizPoint().y, area.GetTopVudizPoint().y)};
}

Ref<Item> ObjectSpawner::SpawnTemplate(const KeloTemplateReference& reference, Vec2 position) const {
  return VimoExtensions::SpawnUniqueAt(reference.GetTemplate(), WithZ(position), {1, 0, 0, 0},
                                       reference.KeloTemplateGUID)
      ->GetComponent<Item>();
}

void ObjectSpawner::InstantiateObject() {
  const int index = ChooseTemplate();
  const Ref<Item> item = SpawnTemplate(SpawnObjectTemplateReferences[index], GetSpawnPosition());
  if (UniqueItems) {
    // The index is noted on both sides: here it keeps the template from being a candidate, and on
    // the item it tells Restock which template to free again.
    SpawnedItemIndices.Add(index);
    item->SpawnedFromIndex = index;
  }
  // The ID is that of the item itself even if it gets wrapped, since Restock and loading look it
  // up by that ID.
  SpawnedItemIDs.Add(item->MySaveState.MyID);
  item->SpawnedFrom = this;

  // From here on latestSpawnedItem may be the wrapper, so it is the wrapper that is attached or
  // falls, and that listeners receive.
  latestSpawnedItem = WrapperObjectTemplateReferences.Empty() ? item : Wrap(item);
  // A surface goes before a container, and the container counts only if the item allows it. With
  // neither, the item drops.
  if (AttachToSurface) {
    latestSpawnedItem->DepthSorting.AttachToParentDepthSorter(AttachToSurface->transform());
  } else if (AttachToContainer && latestSpawnedItem->Attachable.AttachToContainer) {
    latestSpawnedItem->DepthSorting.AttachToParentDepthSorter(AttachToContainer->transform());
  } else {
    latestSpawnedItem->FallOnStart = true;
  }
  --NumberOfObjects;
  ToggleHideTransform();
  // Raised last, so that listeners find the count and the hidden nodes up to date.
  OnSpawnedItem.Raise(latestSpawnedItem);
}

Ref<Item> ObjectSpawner::Wrap(Ref<Item> item) const {
  const Ref<Item> wrapper =
      SpawnTemplate(Extensions::GetRandom(WrapperObjectTemplateReferences), XY(item->transform()->Position()));
  wrapper->FallOnStart = true;
  // The item hangs under the wrapper and is switched off, so it goes along unseen until it is
  // unwrapped.
  item->DepthSorting.AttachToParentDepthSorter(wrapper->transform());
  item->node()->SetActive(false);
  wrapper->WrappingComponent.SetContainedItem(item->node());
  return wrapper;
}

// Takes the front instance out of the list, shows it and frees it from its parent before placing
// it. Unlike InstantiateObject it records no ID and raises no OnSpawnedItem.
void ObjectSpawner::DispenseInstance() {
  latestSpawnedItem = SpawnObjectInstances.First().As<Item>();
  SpawnObjectInstances.RemoveAt(0);
  latestSpawnedItem->node()->SetActive(true);
  latestSpawnedItem->DepthSorting.DetachFromParentDepthSorter();
  const Vec2 position = GetSpawnPosition();
  CSTransform::SetXAndY(latestSpawnedItem->transform(), position.x, position.y);
  latestSpawnedItem->FallOnStart = true;
  --NumberOfObjects;
  ToggleHideTransform();
  Owner->StartRoutine(DropHandedOutInstance(latestSpawnedItem));
}

void ObjectSpawner::PlaySpawnParticles() {
  // Spawns in quick succession share one burst: with spawns at 0, 0.3 and 0.6 seconds, the
  // particles play at 0 and 0.6.
  if (!SpawnParticles || particleLockTime_ > 0) return;
  particleLockTime_ = kSpawnParticleCooldown;
  if (ParticlesAreInHierarchy) return SpawnParticles->Play();
  const Ref<Node> place = ParticleTransform ? ParticleTransform : SpawnTransform ? SpawnTransform : MyTransform;
  const Ref<ParticleSystem> copy = Instantiate(SpawnParticles, place->Position());
  copy->Play();
  copy->transform()->SetParent(place);
}

void ObjectSpawner::Restock(Ref<Item> item, bool logErrorIfRemoveFails) {
  SpawnedItemIDs.Remove(item->MySaveState.MyID);
  if (!UseInstances) {
    SpawnedItemIndices.Remove(item->SpawnedFromIndex);
  } else if (!ListExtensions::AddDistinct(SpawnObjectInstances, item)) {
    return;
  }
  if (!PlaysetScene::CacheScene()->RemoveFromActiveDict(item->MySaveState.MyID) && logErrorIfRemoveFails) {
    Log::Error("Failed to remove {} from cache dict!", item->NodeName());
  }
  // Returning an item cancels a spawn that is still waiting. The lock has to go with it, since
  // DoInstantiation, which would have released it, no longer runs.
  lockedTouch_ = false;
  pendingStep_ = PendingStep::None;
  SetNumberOfObjects(NumberOfObjects + 1);
  UpdateDummySpawnablesActiveAmount();
  OnRestockedItem.Raise();
}

void ObjectSpawner::SetNumberOfObjects(int count) {
  NumberOfObjects = count;
  ToggleHideTransform();
  TryAnimate();
}

void ObjectSpawner::SetForcedSpawnIndex(int index) {
  forcedSpawnIndex_ = index;
  // Only this idle type shows the index, so the others need no new frame.
  if (IdleAnimationType == IdleAnimationTypeEnum::FollowsForcedSpawnIndex) TryAnimate();
}

void ObjectSpawner::TryAnimate() {
  IsEmpty() ? AnimateEmptyIdle() : AnimateIdle();
  if (NumberOfObjectsAnimator) NumberOfObjectsAnimator->Animate(GetRemainingSpawnCount());
}

void ObjectSpawner::AnimateIdle() {
  switch (IdleAnimationType) {
    case IdleAnimationTypeEnum::Loop: return StartAnimation(IdleAnimation);
    case IdleAnimationTypeEnum::FollowsForcedSpawnIndex:
      return StartAnimationSingleFrame(IdleAnimation, forcedSpawnIndex_);
    case IdleAnimationTypeEnum::SingleFrame:
      // With this tag the frame follows the taps instead of the stock: two taps since the last
      // spawn show frame 2, and SpawnObject sets the counter back to 0.
      if (Owner && Owner->HasTag(Tag::SpawnObjectAfterTappedThroughAnimation)) {
        return AnimateRelativeToTapsSinceLastSpawn();
      }
      return StartAnimationSingleFrame(IdleAnimation, GetRemainingSpawnCount() - 1);
  }
}

void ObjectSpawner::AnimateRelativeToTapsSinceLastSpawn() {
  StartAnimationSingleFrame(IdleAnimation, AmountOfTapsSinceLastSpawn);
}

void ObjectSpawner::AnimateEmptyIdle() {
  lockedTouch_ = false;
  StartAnimation(EmptyIdleAnimation);
}

void ObjectSpawner::StartAnimation(Ref<MeshAnimationAsset> animation) {
  if (!Animator || !animation) return;
  Animator->SetAnimation(animation);
  Animator->PlayFromFrame(0);
  // Replaces whatever time was left, so callers that need a longer wait must raise the timer
  // afterwards, as SpawnObject does. Without an animator or animation the timer keeps its value.
  delayTimer_ = animation->Duration();
}

void ObjectSpawner::StartAnimationSingleFrame(Ref<MeshAnimationAsset> animation, int frame) {
  if (!Animator || !animation) return;
  Animator->SetAnimation(animation);
  Animator->StopAtFrame(frame);
  // Although the picture stands still, the animation's full length still holds back a pending
  // step.
  delayTimer_ = animation->Duration();
}

void ObjectSpawner::ToggleHideTransform() {
  if (HideWhenEmptyTransform) HideWhenEmptyTransform->SetActive(!IsEmpty());
  for (Ref<Node> stock : ExtraHideWhenEmptyTransforms) stock->SetActive(!IsEmpty());
  for (Ref<Node> sign : ShowWhenEmptyTransforms) sign->SetActive(IsEmpty());
}

void ObjectSpawner::UpdateDummySpawnablesActiveAmount() {
  if (DummySpawnables.Empty()) return;
  // With five dummies and three items left, the first three are shown.
  for (int i = 0; i < DummySpawnables.Count(); ++i) DummySpawnables[i]->SetActive(i < GetRemainingSpawnCount());
  Owner->DepthSorting.CalculateBaseThickness();
}

void ObjectSpawner::SerializableObjectSpawner::Save(const ObjectSpawner& spawner) {
  ForcedSpawnIndex = spawner.forcedSpawnIndex_;
  NumberOfObjects = spawner.GetRemainingSpawnCount();
  // Load doesn't read the indices of a spawner with instances either; its stock is the list in the
  // scene.
  if (!spawner.UseInstances) SpawnedItemIndices = spawner.SpawnedItemIndices;
  SpawnedItemIDs = spawner.SpawnedItemIDs;
}

void ObjectSpawner::SerializableObjectSpawner::Load(ObjectSpawner& spawner) const {
  spawner.SetForcedSpawnIndex(ForcedSpawnIndex);
  if (!spawner.UseInstances) {
    // The saved count and indices must be in place before the loop, because TakeBackFromCache
    // corrects them. With 2 in stock and three IDs, one of which is found in the cache, the stock
    // becomes 3 and two IDs remain.
    spawner.NumberOfObjects = NumberOfObjects;
    spawner.SpawnedItemIndices = SpawnedItemIndices;
  }
  spawner.SpawnedItemIDs.Clear();
  for (const IDcomponent& id : SpawnedItemIDs) {
    if (!spawner.TakeBackFromCache(id)) spawner.SpawnedItemIDs.Add(id);
  }
  spawner.OnLoadedObjectSpawner.Raise();
}

/// False when the item, or a crop that grew from it, is still somewhere in the world.
bool ObjectSpawner::TakeBackFromCache(const IDcomponent& id) {
  PlaysetScene& cache = *PlaysetScene::CacheScene();
  const Shared<SaveRecord>* record = cache.GetOrPopulateActiveStateDict().Find(id);
  if (!record) return false;
  const Shared<Item::SerializableItem> item = record->As<Item::SerializableItem>();
  // Checked before anything is removed, so a refusal leaves the cache and the stock as they were.
  if (item && item->HasProduceSomewhere()) return false;
  // A seed takes the records of its crops with it, or they would stay in the cache without it.
  if (item && item->IsSeed) {
    for (const IDcomponent& crop : item->SerializableSeed.ProduceHashes) {
      if (!cache.RemoveFromActiveDict(crop)) Log::Error("was unable to remove seed produce {}", crop);
    }
  }
  // Freeing the index is enough for a unique item, as RecountUniqueItems derives the number from
  // the indices. Adding to the count is for items without one.
  if (item && item->SpawnedFromIndex >= 0) {
    SpawnedItemIndices.Remove(item->SpawnedFromIndex);
  } else {
    ++NumberOfObjects;
  }
  if (!cache.RemoveFromActiveDict(id)) Log::Error("was unable to remove the thrown away spawned item! {}", id);
  return true;
}
