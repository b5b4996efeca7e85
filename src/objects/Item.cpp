/*
 * Runs the life of an item and passes each stage on to its parts. Creation and start do their work
 * once, activation and deactivation mirror each other, and two tick hooks drive the parts until
 * the item comes to rest. A touch first lifts the item out of its parent, then moves it, and ends
 * in a release that may count as a tap. On landing, the kind of surface decides whether the item
 * is thrown away, put into a container, or posed and possibly wrapped. Destruction returns items
 * to the spawner or seed packet they came from.
 */
#include "objects/Item.h"

#include "characters/MaskSpot.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/ErrorHandlingUtils.h"
#include "frame/Extensions.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetScene.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "objects/ActiveItemCounter.h"
#include "objects/Container.h"
#include "objects/IMoveInHandHandler.h"
#include "objects/ItemBeeper.h"
#include "objects/RecycleContainerSurface.h"
#include "objects/SaddleSpot.h"
#include "objects/ToggleableItemSurface.h"
#include "objects/Trash.h"
#include "online/WrappingSpot.h"
#include "persistence/VimoSerialization.h"
#include "placement/IceSurface.h"
#include "presentation/sound/AudioHelper.h"
#include "puzzles/CropCollector.h"

DESCRIBE(Item, PlaysetObject, TouchRotation, OnShelfRotation, Wrappable, ForceTransferableBetweenLocations,
         GoUpsideDown, Attachable, Trashable, TrashCounter, Tappable, StatelessTappable, StepTappable, Combine,
         LiquidHolder, HairDyeComponent, LightComponent, WrappingComponent, SpawnerComponent, ClothingComponent,
         CookableComponent, RandomizeFrameComponent, StainProducer, StainRemover, DiggerComponent, Seed, Shredder,
         OnTouchSound, OnHoldSound, OnReleaseSound, OnHitSurfaceSound, DoOnMoveInCharacterHands,
         DoOnHoldInCharacterHands, DoOnReleaseInCharacterHands, IncludeObscureChildrenInRemoteTouch,
         StartWrappedTemplateReference);

/// An item that starts within this many degrees of its shelf pose is standing on a shelf.
constexpr float kShelfSnapAngle = 5;

// Life.

void Item::OnEditorValidate() {
  PlaysetObject::OnEditorValidate();
  Attachable.OnEditorValidate();
}

void Item::OnCreate() {
  // A second call must not add the parts again.
  if (std::exchange(awakened_, true)) return;
  AddParts(Attachable, LightComponent, DispensedComponent, OnTouchSound, OnHoldSound, OnReleaseSound, OnHitSurfaceSound,
           StatelessTappable, SpawnerComponent, HairDyeComponent, Tappable, StepTappable, CookableComponent,
           StainProducer, StainRemover, LiquidHolder, WrappingComponent, Combine, RandomizeFrameComponent, Trashable,
           ClothingComponent, DiggerComponent, Seed);
  // Looked up once for NotifyMoveHandlers, so a handler added to the node later is not called.
  moveInHandHandlers_ = GetComponents<IMoveInHandHandler>();
  PlaysetObject::OnCreate();
}

void Item::OnActivate() {
  PlaysetObject::OnActivate();
  ActiveItemCounter::RegisterItem(this);
  Combine.OnActivate();
  LiquidHolder.OnActivate();
  LightComponent.OnActivate();
  CookableComponent.OnActivate();
  Tappable.OnActivate(TouchParser);
  // Ties the light to the item's switch. OnDeactivate removes the same two pairs, or each new
  // activation would add them once more.
  Tappable.PreTurnedOff.Add(&LightComponent, &LightSource::TurnOff);
  Tappable.PreTurnedOn.Add(&LightComponent, &LightSource::TurnOn);
  TrashCounter.OnActivate();
  StainProducer.OnActivate();
  StatelessTappable.OnActivate();
  StepTappable.OnActivate();
}

void Item::OnDeactivate() {
  PlaysetObject::OnDeactivate();
  ActiveItemCounter::RemoveItem(this);
  Combine.OnDeactivate();
  LiquidHolder.OnDeactivate();
  LightComponent.OnDeactivate();
  CookableComponent.OnDeactivate();
  Tappable.OnDeactivate();
  Tappable.PreTurnedOff.Remove(&LightComponent, &LightSource::TurnOff);
  Tappable.PreTurnedOn.Remove(&LightComponent, &LightSource::TurnOn);
  TrashCounter.OnDeactivate();
  StainProducer.OnDeactivate();
  StatelessTappable.OnDeactivate();
  StepTappable.OnDeactivate();
}

void Item::OnFirstFrame() {
  PublicStart();
  CheckForEventAreas();
  Ref<Node> parent = transform()->Parent();
  if (!parent) return;
  const bool parentIsMirrored = parent->WorldScale().x < 0;
  // On a mirrored mask or saddle spot the item keeps its own direction. Under other parents it is
  // mirrored exactly when the parent's world scale is negative in x.
  if (parentIsMirrored && (parent->GetComponent<MaskSpot>() || parent->GetComponent<SaddleSpot>())) return;
  ScaleComponent.Mirror(parentIsMirrored);
}

void Item::PublicStart() {
  // The flag makes repeated calls harmless. IsAtRest reads it too, so an item cannot leave the
  // ticks before it has started.
  if (std::exchange(started_, true)) return;
  if (TouchParser && IsOnStartScreen()) TouchParser->TouchBusy = true;
  StartParts();
  if (FallOnStart) {
    BoxCastDown();
  } else if (Drag.Enabled && !IsTransferableBetweenLocations()) {
    StartCountedRoutine(TryStartInWater());
  }
  WrapOnStart();
  // With a shelf rotation of 90, an item saved at 87 is 3 degrees off and counts as standing on a
  // shelf, so its containers are turned off; at 84 it does not. A shelf rotation of 0 is no
  // different from upright and needs no handling.
  if (OnShelfRotation != 0 && std::abs(DeltaAngle(transform()->EulerAngles().z, OnShelfRotation)) < kShelfSnapAngle) {
    SurfaceRotation = OnShelfRotation;
    SetContainerEnabled(false);
  }
}

void Item::StartParts() {
  Trashable.OnFirstFrame(Attachable.AttachDetectionArea);
  Tappable.OnFirstFrame();
  LiquidHolder.OnFirstFrame();
  // Find gives null for an item without this part, hence the test here and wherever else it is
  // used this way.
  if (HairDyer* dyer = HairDyeComponent.Find()) dyer->OnFirstFrame();
  SpawnerComponent.OnFirstFrame();
  CookableComponent.OnFirstFrame();
  Attachable.OnFirstFrame();
  ClothingComponent.OnFirstFrame(Attachable.AttachDetectionArea);
  StatelessTappable.OnFirstFrame();
  RandomizeFrameComponent.OnFirstFrame();
  StepTappable.OnFirstFrame();
  Combine.OnFirstFrame();
  PlaysetObject::OnFirstFrame();
  LightComponent.OnFirstFrame();
}

void Item::WrapOnStart() {
  if (!StartWrappedTemplateReference.HasReference()) return;
  // Emptied while it is read, so a further call finds nothing left to wrap.
  const KeloTemplateReference wrapper = std::exchange(StartWrappedTemplateReference, {});
  Ref<Item> wrapperItem = wrapper.GetTemplate()->GetComponent<Item>();
  if (!wrapperItem || !wrapperItem->WrappingComponent.Enabled) {
    Log::Error("{}'s WrapIntoThisOnStart is not a wrapper!", NodeName());
  }
  WrappingSpot::CreateWrapperWithTemplate(this, wrapper, /*delayed=*/Combine.Enabled && Combine.IsSliceCombo,
                                          /*useItemRotation=*/true, /*playFx=*/false);
}

void Item::ManagedTick() {
  PlaysetObject::ManagedTick();
  if (Tappable.IsEnabled()) Tappable.Tick(Time::Delta());
  if (SpawnerComponent.Enabled) SpawnerComponent.Tick(Time::Delta());
  if (LightComponent.isTurnedOn) LightComponent.Tick();
  if (WrappingComponent.Enabled) WrappingComponent.Tick();
}

void Item::ManagedLateTick() {
  if (CookableComponent.Enabled) CookableComponent.Tick(Time::Delta());
  if (HairDyeComponent->Enabled) HairDyeComponent.Find()->Tick(Time::Delta());
  if (MassTapper* digger = DiggerComponent.Find()) digger->LateTick();
  Attachable.LateTick();
  // Passing from parent to parent leaves it scaled.
  if (Host().LocalScale() != originalRootObjectScale) Host().SetLocalScale(originalRootObjectScale);
  PlaysetObject::ManagedLateTick();
  // A thing at rest leaves the walks, in its places, until it moves or something starts in it.
  if (IsAtRest()) {
    // Comes before Rest, so that the next move of the host can bring the item back into the ticks.
    Host().HearNextMove(*this);
    Rest();
  }
}

bool Item::IsAtRest() const {
  const LightSource& light = LightComponent;
  // A light that is on counts as still if it is disabled, or if it sits on the item's own node and
  // has not moved since its last tick. One on another node could move by itself, so it keeps the
  // item ticking.
  const bool lightStill =
      !light.isTurnedOn || !light.Enabled || (light.MyTransform == transform() && light.IsWhereLastTicked());
  // Covers the work done in ManagedTick and ManagedLateTick. A part that gains work there needs a
  // condition here, or that work stops when the item rests. The exact type is compared because a
  // derived class may tick things that this test does not know.
  return started_ && typeid(*this) == typeid(Item) && PartsAtRest() && !Tappable.IsWaitingToLoop() &&
         !SpawnerComponent.Enabled && lightStill && WrappingComponent.IsIdle() && CookableComponent.IsIdle() &&
         !HairDyeComponent->Enabled && !DiggerComponent->Enabled &&
         !(Attachable.AttachToFace && Attachable.shouldCenterOnMouth) && Host().LocalScale() == originalRootObjectScale;
}

// Fetches the flags that the coming hook will test. This affects speed only, but the lists should
// follow the two tick methods when those change.
void Item::PrefetchFor(ManagedHook hook) const {
  PlaysetObject::PrefetchFor(hook);
  if (hook == &CountedBehaviour::ManagedTick)
    Prefetch(Tappable.Enabled, SpawnerComponent.Enabled, LightComponent.isTurnedOn, WrappingComponent.Enabled);
  if (hook == &CountedBehaviour::ManagedLateTick) {
    Prefetch(CookableComponent.Enabled, HairDyeComponent->Enabled, Attachable.AttachToFace);
    if (const MassTapper* digger = DiggerComponent.Find()) __builtin_prefetch(digger->LateTickData());
  }
}

void Item::OnDestroyed() {
  if (HairDyer* dyer = HairDyeComponent.Find()) dyer->OnDestroyed();
  LiquidHolder.OnDestroyed();
  // When the game quits or a scene loads, nothing is restocked and the base is not told. The hair
  // dyer and the liquid holder above are notified in every case.
  if (ApplicationQuitting || LoadingManager::IsLoadingScene) return;
  PlaysetObject::OnDestroyed();
  if (DestroyedBySidewalk) return;

  // Only an item that came from another one has its record moved to the cache.
  if (auto record = MySICC().As<SerializableItem>(); record && IsSpawnedFromOther()) record->MoveToCache();
  if (GrownFromSeed_ID) RestockSeedSpawner();
  // A seed that still has produce listed does not go back to its spawner now. RestockSeedSpawner
  // handles it when a crop is destroyed and no other is left.
  const bool isStillGrowing = Seed.Enabled && !Seed.ProduceHashes.Empty();
  if (SpawnedFrom && !isStillGrowing) SpawnedFrom->Restock(this);
  DispensedComponent.OnDestroyed();
}

/// A seed comes back to its packet when the last of its crops is gone.
void Item::RestockSeedSpawner() {
  // Looked up by its saved record, since the seed itself need not be in play any more.
  auto seed =
      PlaysetScene::CacheScene()->GetOrPopulateActiveStateDict().GetOr(*GrownFromSeed_ID).As<SerializableItem>();
  if (!seed) {
    return ErrorHandlingUtils::SendDiagnosticsEvent(
        "Missing seed", fmt::format("{} could not find seed SICC with ID: {}", transform()->Path(), *GrownFromSeed_ID));
  }
  // While another crop exists, or if the seed came from no packet, there is nothing to give back.
  if (seed->HasProduceSomewhere() || !seed->SpawnedFrom) return;
  auto packet = VimoSerialization::Instance()->ComponentContainersInPlay.GetOr(*seed->SpawnedFrom).As<Item>();
  // A packet that is not in play is simply not restocked.
  if (packet) packet->SpawnerComponent.Restock(this);
}

void Item::SyncLoadStateWhenInstantiated() {
  Tappable.SyncLoadStateWhenInstantiated();
  Clothing::SerializableClothing::SyncLoadStateWhenInstantiated(ClothingComponent);
}

Shared<ComponentContainer::SerializableInternalCC> Item::ConstructSerializableObject() {
  return MakeShared<SerializableItem>();
}

void Item::AttachToRecycleContainer() {
  // Removes its own listener first, so the attachment happens once and not at every later load.
  VimoSerialization::Instance()->OnLoadedAll.Remove(this, &Item::AttachToRecycleContainer);
  DepthSorting.AttachToParentDepthSorter(RecycleContainerSurface::Instance()->transform());
}

// Touch.

void Item::OnHold(const VTouch& touch, bool inside) {
  // HoldTime is a moment, not a length: until it is reached, a hold does nothing.
  if (HoldTime > Time::Now()) return;
  Touching();
  DoComponentsOnHold();
  if (HairDyer* dyer = HairDyeComponent.Find()) dyer->OnHold();
  if (ChildItemBeeper) ChildItemBeeper->TryBeep();
  PlaysetObject::OnHold(touch, inside);
}

void Item::OnMove(const VTouch& touch, bool inside) {
  if (!Drag.Enabled) return;
  PreMove();
  Touching();
  DoComponentsOnMove(touch);
  Attachable.OnMove();
  CheckForEventAreas();
  CheckForBeepers();
  PlaysetObject::OnMove(touch, inside);
}

void Item::Touching() {
  // As long as HoldStart is unset, a touch counts as lifting the item. After that, further holds
  // and moves only unfold clothing and inform the item's own surface.
  if (!HoldStart) return OnLifted();
  ClothingComponent.UnFold();
  if (ItemSurface) ItemSurface->Touching();
}

void Item::OnLifted() {
  if (Combine.IsSliced && Combine.IsInSliceCombo) Combine.DetachSlice();
  // The general pickup sound is the fallback, used when the item has no touch sound of its own,
  // has an audio type and is out of the water.
  if (OnTouchSound.Enabled || AudioType == AudioTypeEnum::None || IsInWater()) {
    OnTouchSound.Play();
  } else {
    AudioHelper::PlayEventSound(transform(), AudioParams::SoundEvents::Pickup, AudioType);
  }
  // An item that cannot be dragged is lifted anew in every frame of a hold.
  if (PlaySoundLoop* sound = OnHoldSound.Find(); sound && !sound->IsPlaying) sound->Play();
  DispensedComponent.OnFirstTouch();

  if (Animator && Animator->State != ItemAnimator::StateEnum::Default)
    Animator->Animate(ItemAnimator::StateEnum::Default);
  Attachable.Hatimate(ItemAnimator::StateEnum::Default);
  StepTappable.BecomeActiveAnimation();
  StatelessTappable.BecomeActiveAnimation();
  Tappable.BecomeActiveAnimation();
  // Turns the containers on again, which a shelf pose or a forced rotation may have turned off.
  EnableThings(true);

  if (Drag.Enabled && transform()->Parent()) DepthSorting.DetachFromParentDepthSorter();
  StopAllRoutinesAndCleanDelegates();
  // Follows the stopping of all routines, so no earlier motion works against the turn. In water
  // the item keeps its angle.
  if (!IsInWater()) TurnTo(DraggedRotation());
}

void Item::DoComponentsOnHold() {
  LiquidHolder.OnHold();
  SpawnerComponent.OnTouching();
  if (MassTapper* digger = DiggerComponent.Find()) digger->OnHold();
  if (auto collector = ChildCropCollector()) collector->OnHold();
}

void Item::DoComponentsOnMove(const VTouch& /*touch*/) {
  CookableComponent.OnMove();
  LiquidHolder.OnMove();
  LiquidHolder.OnHold();
  StainRemover.OnMove();
  SpawnerComponent.OnTouching();
  if (MassTapper* digger = DiggerComponent.Find()) digger->OnHold();
  CheckForEventAreas();
  if (VudizSurface::SceneContainsIceSurface) IceSurface::TryPushingPushables(this);
  for (Ref<Container> container : MyContainers) container->OnMove();
  if (auto collector = ChildCropCollector()) collector->OnHold();
}

void Item::DoComponentsOnRelease() {
  LiquidHolder.OnRelease();
  if (MassTapper* digger = DiggerComponent.Find()) digger->OnRelease();
  if (auto collector = ChildCropCollector()) collector->OnRelease();
}

// Gives null unless the item passes touches on to its children, so callers need only one test.
Ref<CropCollector> Item::ChildCropCollector() const {
  return IncludeObscureChildrenInRemoteTouch ? GetComponentInChildren<CropCollector>() : nullptr;
}

void Item::NotifyMoveHandlers(const VTouch& touch) {
  for (Ref<IMoveInHandHandler> handler : moveInHandHandlers_) handler->OnMove(touch);
}

void Item::CheckForBeepers() {
  if (!GroundBox()) return;
  // Works on a copy, so a beep that adds or removes beepers cannot upset the loop.
  for (Ref<ItemBeeper> beeper : ItemBeeper::AllItemBeepers.Copy()) {
    // Here it is the item that moves, so beepers that answer only to their own movement are left
    // out.
    if (beeper->ShouldOnlyBeepWhenSelfMoved || !beeper->BeepOnItems) continue;
    if (GroundBox()->Touches(beeper->BeepArea)) beeper->BeepForObject(this);
  }
}

void Item::OnRelease(const VTouch& touch, bool inside) {
  // An item that cannot be dragged takes a release only if the finger is lifted inside it and
  // within the camera view. Otherwise the hold sound stops and nothing else happens, not even a
  // tap.
  if (!Drag.Enabled && !(inside && Extensions::IsScreenPosInsideCameraView(Camera::Main(), XY(touch.Position)))) {
    if (PlaySoundLoop* sound = OnHoldSound.Find()) sound->Stop();
    return;
  }
  PlaysetObject::OnRelease(touch, inside);
  // TapWindow is the moment until which a release counts as a tap. After a longer hold, the
  // clothing that Touching unfolded is folded again.
  if (Time::Now() < TapWindow) {
    OnTap();
    // Whatever else a tap does, the thing itself answers the finger: a small squash with its put-down sound.
    if (!ScaleComponent.IsAnimating()) ScaleComponent.Squash(OriginalScale, kTapSquashTime);
  } else {
    ClothingComponent.Fold();
  }
  OnReleaseSound.Play();
  if (PlaySoundLoop* sound = OnHoldSound.Find()) sound->Stop();
  Attachable.OnRelease();
  DoComponentsOnRelease();
  SpawnerComponent.OnRelease();
  GlobalOnItemPlaced.Raise(this);
}

// Ends a touch without OnTap, the release sound or GlobalOnItemPlaced. HoldStart is read before
// the base handles the release, so that only a thing that was really held is folded.
void Item::OnForceRelease(const VTouch& touch, bool inside) {
  if (HoldStart) ClothingComponent.Fold();
  if (PlaySoundLoop* sound = OnHoldSound.Find()) sound->Stop();
  Attachable.OnRelease();
  if (MassTapper* digger = DiggerComponent.Find()) digger->OnRelease();
  PlaysetObject::OnRelease(touch, inside);
}

bool Item::MiddleOnRelease(const VTouch& /*touch*/) {
  // The order is a priority: dressing comes before attaching, and attaching before combining. The
  // first that succeeds keeps the rest from being tried, and in water none of them is.
  return !IsInWater() && (ClothingComponent.Dress() || Attachable.Attach() || Combine.Combine());
}

void Item::OnTap() {
  Tappable.SwitchState();
  StatelessTappable.OnTap();
  StepTappable.OnTap();
  // A successful unwrapping uses up the tap, so the spawner and the trash part do not get it. At
  // any count other than 1, unwrapping is not tried.
  if (GetComponentsInChildren<PlaysetObject>().Count() == 1 && WrappingComponent.UnWrap()) return;
  if (SpawnerComponent.SpawnOnTap) SpawnFromTap();
  Trashable.OnTap();
}

void Item::SpawnFromTap() {
  ObjectSpawner& spawner = SpawnerComponent;
  // Without the tag, or with nothing left to spawn, taps are not counted and the spawner is called
  // at once.
  if (spawner.GetRemainingSpawnCount() <= 0 || !HasTag(Tag::SpawnObjectAfterTappedThroughAnimation)) {
    return spawner.SpawnObject();
  }
  // If the counter starts at 0 and the idle animation has four frames, three taps only advance the
  // animation and the fourth spawns. The animation is updated afterwards, so it shows the counter
  // as the spawning left it.
  if (++spawner.AmountOfTapsSinceLastSpawn >= spawner.IdleAnimation->frameReferences.Count()) spawner.SpawnObject();
  spawner.AnimateRelativeToTapsSinceLastSpawn();
}

// Landing.

void Item::FindRelevantSurface(const CollisionHits& hits, bool goingUp) {
  // Surfaces that the attachable or trash part claims come before ordinary ones. If the attachable
  // part finds one, the trash part is not asked.
  if (Attachable.FindSpecialSurfaces(hits, goingUp) || Trashable.FindSpecialSurface(hits, goingUp)) return;
  PlaysetObject::FindRelevantSurface(hits, goingUp);
}

void Item::MoveToCollider(Vec2 point, Ref<SurfaceCollider> surface) {
  using enum SurfaceCollider::SurfaceType;
  const Ref<Node> target = surface->GetCollider2D()->transform();
  // ThrowAway takes over from here, so the item gets no pose and the base does not move it.
  if (surface->Type == Trash || surface->Type == CashSpot) {
    StopAllRoutinesAndCleanDelegates();
    return Trashable.ThrowAway(target);
  }
  // The item is attached directly, again without a pose or a move by the base.
  if (surface->Type == Container) {
    StopAllRoutinesAndCleanDelegates();
    return DepthSorting.AttachToParentDepthSorter(target);
  }

  PoseFor(surface);
  if (surface->Type == WrappingArea && HasOnlyWrappableChildren()) {
    // Set before the base call at the end, which starts the landing that this action has to
    // follow.
    PostBounce.Set(target->GetComponent<WrappingSpot>(), &WrappingSpot::CreateWrapper);
  }
  if (surface->Type == Normal && surface->ForceRotation == SurfaceCollider::ForceRotationEnum::None && ItemSurface) {
    auto tags = surface->Owner->TagBehaviour;
    // A surface whose owner has no tags cannot be excluded, so the item's own surface toggles
    // there.
    if (!tags || !tags->MatchesTagInSet(ItemSurface->dontToggleOnTag)) {
      PostBounce.Set(ItemSurface, &ToggleableItemSurface::OnLanded);
    }
  }
  PlaysetObject::MoveToCollider(point, surface);
}

/// An item that holds something stays upright wherever it lands.
void Item::PoseFor(Ref<SurfaceCollider> surface) {
  const std::optional<float> forced = ForcedRotation(surface->ForceRotation);
  // Without a forced angle, any surface but a shelf gives the ground pose. Content overrules both
  // the shelf and a forced angle, and the containers stay on.
  if ((!forced && surface->Type != SurfaceCollider::SurfaceType::Shelf) || HasContent()) {
    SurfaceRotation = OnGroundRotation;
    SetContainerEnabled(true);
    return;
  }
  // A forced angle goes before the shelf angle. At 90 the containers are turned off; at 0 they
  // stay as they were.
  SurfaceRotation = forced.value_or(OnShelfRotation);
  if (!Approximately(SurfaceRotation, 0)) SetContainerEnabled(false);
}

// An empty result means that the surface forces nothing, which differs from 0, a forced upright
// pose. An unknown kind is logged and treated as forcing nothing.
std::optional<float> Item::ForcedRotation(SurfaceCollider::ForceRotationEnum kind) const {
  using enum SurfaceCollider::ForceRotationEnum;
  switch (kind) {
    case None: return std::nullopt;
    case ShelfRotation: return OnShelfRotation;
    case StackRotation: return Attachable.StackedRotationAngle;
    case ContainerRotation: return Attachable.ContainedRotationAngle;
  }
  Log::Error("{} hasn't been properly setup!", EnumName(kind));
  return std::nullopt;
}

void Item::OnAttachTo(Ref<ComponentContainer> newParent) {
  PlaysetObject::OnAttachTo(newParent);
  Attachable.OnAttachTo(newParent);
  if (newParent && RecursiveCheckParentCanCleanMud(newParent->transform())) CleanMudFromChildren();
  // Surfaces carried by the item are told about its new parent too, just as OnDetachFrom tells
  // them about the old one.
  for (Ref<VudizSurface> surface : MyVudizSurfaces) surface->OnOwnerItemAttachedToCC(newParent);
}

void Item::OnDetachFrom(Ref<ComponentContainer> oldParent) {
  PlaysetObject::OnDetachFrom(oldParent);
  Attachable.OnDetachedFrom(oldParent);
  for (Ref<VudizSurface> surface : MyVudizSurfaces) surface->OnOwnerItemDetachedFromCC(oldParent);
}

/// Only a holder put into the water fills, and a fishing jar dips: one that starts its visit there keeps what it
/// holds, as it was saved.
void Item::OnAttachToWater(Ref<VudizSurface> water, bool immediate) {
  PlaysetObject::OnAttachToWater(water, immediate);
  if (!immediate) LiquidHolder.FillAndFish(*water->WaterContents, water->FishableItemTemplateReferences);
}

// Queries and switches.

bool Item::IsOnStartScreen() { return Scenes::ActiveName().find("Start") != std::string::npos; }

bool Item::IsTransferableBetweenLocationsThroughCharacter() const {
  // An item without tags may hang anywhere. One marked as strictly hangable needs another way of
  // being carried to count.
  const bool hangsAnywhere = Attachable.Hangable && !(TagBehaviour && TagBehaviour->StrictHangable);
  return Drag.Enabled && (Attachable.AttachToContainer || Attachable.AttachToFace || Attachable.AttachToSaddleSpot ||
                          Attachable.AttachToHand || Attachable.AttachToHead || hangsAnywhere);
}

bool Item::IsTransferableBetweenLocations(bool recurse) const {
  if ((Drag.Enabled && ForceTransferableBetweenLocations) || IsTransferableBetweenLocationsThroughCharacter())
    return true;
  if (!recurse || !transform()->Parent()) return false;
  // Asks only the nearest item above, since the inner call does not recurse. A toy in a box in a
  // bag is judged by itself and the box, never by the bag.
  Ref<Item> carrier = transform()->Parent()->GetComponentInParent<Item>(Search::IncludeInactive);
  return carrier && carrier->IsTransferableBetweenLocations(false);
}

bool Item::HasOnlyWrappableChildren() const {
  // A single unwrappable item below, even an inactive one, rules out wrapping.
  return std::ranges::all_of(GetComponentsInChildren<Item>(Search::IncludeInactive),
                             [](Ref<Item> item) { return item->Wrappable; });
}

bool Item::HasContent() const {
  // One filled container is enough to make PoseFor keep the item upright.
  return std::ranges::any_of(MyContainers, [](Ref<Container> container) { return container->HasContent; });
}

bool Item::IsSpawnedFromOther() const {
  // Any one of these traces is enough, whether it points to a seed, a spawner, a dispenser or the
  // saved state.
  return GrownFromSeed_ID || SpawnedFrom || DispensedComponent.DispensedFrom || MySaveState.SpawnedFrom;
}

void Item::SetContainerEnabled(bool enabled) {
  for (Ref<Container> container : MyContainers) container->SetEnabled(enabled);
}

void Item::EnableThings(bool enabled) {
  SetContainerEnabled(enabled);
  if (Shredder) Shredder->node()->SetActive(enabled);
}

void Item::SetRendererEnabled(bool enabled) {
  // Things attached below the item are hidden or shown along with it.
  for (auto sprite : GetComponentsInChildren<SpriteRenderer>()) sprite->SetEnabled(enabled);
  for (auto mesh : GetComponentsInChildren<MeshRenderer>()) mesh->SetEnabled(enabled);
}
