#pragma once

#include "characters/Clothing.h"
#include "characters/HairDyer.h"
#include "food/Combineable.h"
#include "food/Cookable.h"
#include "food/LiquidContainer.h"
#include "frame/KeloTemplateReference.h"
#include "objects/AttachableComponent.h"
#include "objects/MassTapper.h"
#include "objects/PlaysetObject.h"
#include "objects/RandomizeFrame.h"
#include "objects/StainProducer.h"
#include "objects/StainRemover.h"
#include "objects/TrashableComponent.h"
#include "online/Wrapping.h"
#include "online/WrappingTrashCounter.h"
#include "presentation/light/LightSource.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"
#include "puzzles/SeedComponent.h"
#include "tappables/DispenseObject.h"
#include "tappables/ObjectSpawner.h"
#include "tappables/StatelessTappableObject.h"
#include "tappables/StepTappableObject.h"
#include "tappables/TappableObject.h"

class Container;
class CropCollector;
class IMoveInHandHandler;
class ItemBeeper;
class ToggleableItemSurface;
class Trash;

/// Every thing that can be carried and is no character. All items have all parts; a template enables those it needs.
class Item : public PlaysetObject {
 public:
  class SerializableItem;

  /// After every release.
  static inline Event<Ref<Item>> GlobalOnItemPlaced;

  float TouchRotation = 0;    ///< Degrees, while it is dragged.
  float OnShelfRotation = 0;  ///< 0 when it has no pose for shelves.
  bool Wrappable = true;
  bool ForceTransferableBetweenLocations = false;
  bool GoUpsideDown = false;

  AttachableComponent Attachable;
  TrashableComponent Trashable;
  WrappingTrashCounter TrashCounter;
  TappableObject Tappable;
  StatelessTappableObject StatelessTappable;
  StepTappableObject StepTappable;
  Combineable Combine;
  LiquidContainer LiquidHolder;
  OnDemand<HairDyer> HairDyeComponent;
  LightSource LightComponent;
  Wrapping WrappingComponent;
  ObjectSpawner SpawnerComponent;
  Clothing ClothingComponent;
  Cookable CookableComponent;
  DispenseObject DispensedComponent;
  RandomizeFrame RandomizeFrameComponent;
  ::StainProducer StainProducer;
  ::StainRemover StainRemover;
  OnDemand<MassTapper> DiggerComponent;
  SeedComponent Seed;

  Ref<Trash> Shredder;  ///< Switched off while the item's holder sleeps.
  PlayRandomClip OnTouchSound;
  OnDemand<PlaySoundLoop> OnHoldSound;
  PlayRandomClip OnReleaseSound;
  OnDemand<PlayRandomClip> OnHitSurfaceSound;
  // Whether the item acts as if dragged itself when the character that holds it is.
  bool DoOnMoveInCharacterHands = false;
  bool DoOnHoldInCharacterHands = false;
  bool DoOnReleaseInCharacterHands = false;
  bool IncludeObscureChildrenInRemoteTouch = false;  ///< Works a `CropCollector` among its children.
  KeloTemplateReference StartWrappedTemplateReference;

  Ref<ObjectSpawner> SpawnedFrom;
  int SpawnedFromIndex = -1;
  std::optional<IDcomponent> GrownFromSeed_ID;

  // These register themselves.
  List<Ref<Container>> MyContainers;
  List<Ref<VudizSurface>> MyVudizSurfaces;
  Ref<ItemAnimator> Animator;
  Ref<ToggleableItemSurface> ItemSurface;
  Ref<ItemBeeper> ChildItemBeeper;

  void OnEditorValidate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void ManagedLateTick() override;
  void PrefetchFor(ManagedHook hook) const override;
  /// Whether its managed ticks and late ticks would do nothing until something wakes it: it is no kind of item
  /// with ticks of its own, nothing of it moves, animates, counts down or follows, and it has not moved since.
  bool IsAtRest() const;
  void OnDeactivate() override;
  void OnDestroyed() override;
  void SyncLoadStateWhenInstantiated() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;
  /// Starts the item and its parts now, if its first frame has not yet done so.
  void PublicStart();

  void OnHold(const VTouch& touch, bool inside) override;
  void OnMove(const VTouch& touch, bool inside) override;
  void OnRelease(const VTouch& touch, bool inside) override;
  void OnForceRelease(const VTouch& touch, bool inside) override;
  bool MiddleOnRelease(const VTouch& touch) override;
  void OnTap();
  // What its parts do under a finger, or in the hand of a character that is.
  void DoComponentsOnHold();
  void DoComponentsOnMove(const VTouch& touch);
  void DoComponentsOnRelease();
  void NotifyMoveHandlers(const VTouch& touch);
  void CheckForBeepers();

  void FindRelevantSurface(const CollisionHits& hits, bool goingUp) override;
  void MoveToCollider(Vec2 point, Ref<SurfaceCollider> surface) override;
  float GetShelfRotation() const override { return OnShelfRotation; }
  float GetStackRotation() const override { return Attachable.StackedRotationAngle; }
  /// The angle that a surface asks for. Nothing for `None`.
  std::optional<float> ForcedRotation(SurfaceCollider::ForceRotationEnum kind) const;
  void OnAttachTo(Ref<ComponentContainer> newParent) override;
  void OnDetachFrom(Ref<ComponentContainer> oldParent) override;
  void OnAttachToWater(Ref<VudizSurface> water, bool immediate) override;

  /// With `recurse`, it also travels when the item that carries it does.
  bool IsTransferableBetweenLocations(bool recurse = true) const;
  bool IsTransferableBetweenLocationsThroughCharacter() const;
  bool HasOnlyWrappableChildren() const;
  bool IsShelfRotated() const { return OnShelfRotation != 0 && SurfaceRotation == OnShelfRotation; }
  float DraggedRotation() const { return ScaleComponent.Mirrored ? -TouchRotation : TouchRotation; }
  /// Whether one of its containers holds something.
  bool HasContent() const;
  /// It has a switch, such as a lid, and that is off.
  bool IsShut() const { return Tappable.Enabled && Tappable.State == TappableObject::StateEnum::Off; }
  /// It came from a seed, a spawner or a dispenser.
  bool IsSpawnedFromOther() const;

  /// There items are only for show.
  static bool IsOnStartScreen();

  void SetContainerEnabled(bool enabled);
  void EnableThings(bool enabled);
  void AwakeReact() { EnableThings(true); }
  void SleepReact() { EnableThings(false); }
  void SetRendererEnabled(bool enabled);

 private:
  void StartParts();
  void WrapOnStart();
  void Touching();
  void OnLifted();
  void SpawnFromTap();
  Ref<CropCollector> ChildCropCollector() const;
  void PoseFor(Ref<SurfaceCollider> surface);
  void RestockSeedSpawner();
  void AttachToRecycleContainer();

  bool awakened_ = false;
  bool started_ = false;
  List<Ref<IMoveInHandHandler>> moveInHandHandlers_;
};

class Item::SerializableItem : public PlaysetObject::SerializablePlaysetObject {
 public:
  LightSource::SerializableLightSource serializableLightSource;
  ObjectSpawner::SerializableObjectSpawner serializableObjectSpawner;
  TappableObject::SerializableTappableObject serializableTappable;
  StepTappableObject::SerializableStepTappableObject serializableStepTappableObject;
  Cookable::SerializableCookable serializableCookable;
  LiquidContainer::SerializableLiquidContainer serializableLiquidContainer;
  Combineable::SerializableCombineable serializableCombineable;
  RandomizeFrame::SerializableRandomizeFrame serializableRandomizeFrame;
  TrashableComponent::SerializableTrashableComponent serializableTrashableComponent;
  Scale::SerializableScale serializableScale;
  SeedComponent::SerializableSeed SerializableSeed;
  Clothing::SerializableClothing SerializableClothing;
  DispenseObject::SerializableDispenseObject serializableDispenseObject;
  std::optional<IDcomponent> SpawnedFrom;
  int SpawnedFromIndex = 0;
  bool IsTransferableBetweenLocations = false;
  bool HasUsedStartWrapping = false;
  bool IsSeed = false;
  std::optional<IDcomponent> GrownFromSeed_ID;
  bool GoUpsideDown = false;

  void Migrate(int fromVersion, Record original, Shared<PlaysetScene> scene, StateTable& activeState) override;
  Record Clone(Record target = {}) const override;
  bool ShouldSpawn() override;
  Ref<Node> SpawnInstance() override;
  Ref<Node> TemplateToCopy() override;
  void Save() override;
  void Load() override;
  void UpdateSceneAndSideWalkCategory() override;
  void Reset() override;

  /// For a seed: whether any of its crops is still out in the world.
  bool HasProduceSomewhere() const;
  bool IsSpawnedFromOther() const;
  /// Keeps the record in the cache, so that whatever made the item can account for it.
  void MoveToCache();

 private:
  bool ShouldSpawn(List<IDcomponent>& asked) const;
  bool ShouldSpawnFromOtherScene() const;
  void SaveParts(Item& item);
  void LoadParts(Item& item);
  void LoadOrigin(Item& item) const;
  void RecycleIfOrphaned(Item& item);
};
