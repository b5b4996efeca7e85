#pragma once

#include "frame/KeloTemplateReference.h"
#include "graphics/GraphicsForward.h"
#include "persistence/IDcomponent.h"
#include "presentation/sound/PlayRandomClip.h"

class CollisionArea;
class Container;
class Item;
class NumberAnimationController;
class ShakeBehaviour;
struct VTouch;
class VudizSurface;
namespace engine {
class AnimationStateMachine;
class ParticleSystem;
}  // namespace engine

/// The part of an item that gives out other items, on request or by pouring. What it gave comes back to it when
/// that is destroyed, wherever in the world.
class ObjectSpawner : public KeloComponent {
 public:
  /// Whether the idle animation plays, shows the count, or shows the forced index.
  enum class IdleAnimationTypeEnum { Loop, SingleFrame, FollowsForcedSpawnIndex };

  /// Copy it to clone it.
  struct SerializableObjectSpawner {
    int NumberOfObjects = 0;
    int ForcedSpawnIndex = 0;
    List<int> SpawnedItemIndices;
    List<IDcomponent> SpawnedItemIDs;

    void Save(const ObjectSpawner& spawner);
    /// Takes back what was destroyed while the spawner was not in play.
    void Load(ObjectSpawner& spawner) const;
  };

  static constexpr float TILT_ANGLE = 45;
  static constexpr float POUR_TIME = 0.4f;

  bool Enabled = false;
  bool SpawnOnTap = true;
  float delay = 0;  ///< The least seconds from a request to the item.

  List<KeloTemplateReference> SpawnObjectTemplateReferences;
  List<KeloTemplateReference> WrapperObjectTemplateReferences;  ///< If any, items come wrapped in one of them.
  int NumberOfObjects = 10;                                     ///< How many are left.
  bool UniqueItems = false;                                     ///< One of each template.
  bool UseInstances = false;  ///< Hands out `SpawnObjectInstances`, in order, and uses no templates.
  List<Ref<ComponentContainer>> SpawnObjectInstances;
  Ref<Node> SpawnTransform;  ///< By default the owner.
  Ref<CollisionArea> RandomSpawnArea;

  Ref<CollisionArea> ContainerDetectionArea;  ///< With one, it pours into the containers that it is held over.
  Ref<CollisionArea> ContainerDetectionAreaMirrored;
  bool FillAllContainersInArea = false;  ///< All at once, without tilting.
  bool ShakeOnFoundContainers = false;   ///< Sets "Shake" on its state machine while it does so.
  bool OnlyFillGrowers = false;

  Ref<MeshAnimator> Animator;
  IdleAnimationTypeEnum IdleAnimationType = IdleAnimationTypeEnum::Loop;
  Ref<MeshAnimationAsset> IdleAnimation, EmptyIdleAnimation, SpawnAnimation, EmptySpawnAnimation;
  OnDemand<PlayRandomClip> EarlySpawnAudio;  ///< At the request.
  OnDemand<PlayRandomClip> SpawnAudio, EmptySpawnAudio;
  Ref<ParticleSystem> SpawnParticles, EmptySpawnParticles;
  bool ParticlesAreInHierarchy = false;  ///< Otherwise `SpawnParticles` is a template.
  Ref<Node> ParticleTransform;           ///< By default `SpawnTransform`.
  Ref<Node> HideWhenEmptyTransform;
  List<Ref<Node>> ExtraHideWhenEmptyTransforms, ShowWhenEmptyTransforms;

  // From an `ObjectSpawnerExtender`.
  bool OrderedSpawning = false;
  Ref<Container> AttachToContainer;
  Ref<VudizSurface> AttachToSurface;
  Ref<NumberAnimationController> NumberOfObjectsAnimator;
  List<Ref<Node>> DummySpawnables;
  List<Ref<ShakeBehaviour>> ShakeBehaviours;

  Ref<Item> Owner;
  int AmountOfTapsSinceLastSpawn = 0;
  List<int> SpawnedItemIndices;      ///< The unique templates that are out.
  List<IDcomponent> SpawnedItemIDs;  ///< The items that are out.
  Ref<Item> latestSpawnedItem;

  Event<Ref<Item>> OnSpawnedItem;  ///< Not for instances.
  Event<> OnRestockedItem, OnLoadedObjectSpawner;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnFirstFrame();
  void Tick(float deltaTime);

  /// Asks for an item, which comes after the animation and the delay. Ignored while one is on its way.
  void SpawnObject();
  void Restock(Ref<Item> item, bool logErrorIfRemoveFails = true);
  int GetRemainingSpawnCount() const { return UseInstances ? SpawnObjectInstances.Count() : NumberOfObjects; }
  int GetNumberOfObjects() const { return NumberOfObjects; }
  void SetNumberOfObjects(int count);
  /// The template of the next items; -1 for any.
  int GetForcedSpawnIndex() const { return forcedSpawnIndex_; }
  void SetForcedSpawnIndex(int index);

  void TryAnimate();
  void AnimateRelativeToTapsSinceLastSpawn();
  void ToggleHideTransform();

  /// In every frame in which the owner is held.
  void OnTouching();
  void OnRelease();
  void OnTouchingFromTouch(const VTouch&, bool /*inside*/) { OnTouching(); }
  void OnReleaseFromTouch(const VTouch&, bool /*inside*/) { OnRelease(); }

 private:
  enum class PendingStep { None, Instantiate, EmptyIdle };

  struct TrackedContainer {
    Ref<Container> container;
    float timeTracked;
  };

  bool IsEmpty() const { return GetRemainingSpawnCount() < 1; }
  void RecountUniqueItems();
  Routine DropDepartedInstances();
  bool TakeBackFromCache(const IDcomponent& id);
  /// Empty when nothing was left.
  Ref<Item> DoInstantiation();
  int ChooseTemplate();
  Ref<Item> SpawnTemplate(const KeloTemplateReference& reference, Vec2 position) const;
  void InstantiateObject();
  Ref<Item> Wrap(Ref<Item> item) const;
  void DispenseInstance();
  Vec2 GetSpawnPosition() const;
  void PlaySpawnParticles();
  void AnimateIdle();
  void AnimateEmptyIdle();
  void StartAnimation(Ref<MeshAnimationAsset> animation);
  void StartAnimationSingleFrame(Ref<MeshAnimationAsset> animation, int frame);
  void UpdateDummySpawnablesActiveAmount();

  Ref<Item> NextSpawnable() const;
  bool HasRoomForAnySpawnable(Ref<Container> container) const;
  bool CanPourIntoContainer(Ref<Container> container) const;
  void TrackContainers(Ref<CollisionArea> area);
  void PourInto(Ref<Container> container);
  Routine TiltThenPour(Ref<Container> container);
  Routine PourEnMasse();
  void Tilt(float angle, float seconds, bool inWorld);
  void Stop(Routine& routine);
  void ResetAngle();

  PendingStep pendingStep_ = PendingStep::None;
  float delayTimer_ = 0;
  bool lockedTouch_ = false;
  int forcedSpawnIndex_ = -1;
  float particleLockTime_ = 0;                               ///< Seconds left.
  Table<Ref<ComponentContainer>, Ref<Node>> instanceHomes_;  ///< Their authored parents.

  List<TrackedContainer> currentContainers_;
  Routine pourRoutine_, tiltRoutine_;
  std::optional<float> heldSince_;
  Ref<AnimationStateMachine> shakeAnimator_;
  float resetAngle_ = 0;
};
