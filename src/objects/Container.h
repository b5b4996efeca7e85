#pragma once

#include "objects/PlaysetObject.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

class Item;
namespace engine {
class BoxCollider;
}

/// The inside of a box, pot or suitcase, or the top of an item that the next one is stacked on. It flies in and
/// keeps the items that are attached to its sorter. Its node needs a `BoxCollider`, on which they rest.
class Container : public ComponentContainer {
 public:
  enum class ContainerType { Container, Stackable };
  enum class OnTopOrderEnum { Messy, Centered };
  enum class EnabledState { Disabled, EnabledOnce, Enabled };

  class SerializableContainer;

  static inline List<Ref<Container>> AllContainers;

  bool myEnabled = true;          ///< Change it with `SetEnabled`.
  Ref<ComponentContainer> Owner;  ///< By default the nearest base object.
  ContainerType Type = ContainerType::Container;
  OnTopOrderEnum OnTopOrder = OnTopOrderEnum::Messy;
  SurfaceCollider Surface;
  Ref<CollisionArea> ContainerArea;       ///< The opening.
  Ref<CollisionArea> VisualBlockingArea;  ///< The front rim, which items are lifted to peep over.
  int MaxStackCount = 1;
  int MaxContainedCount = 10;
  bool ReceiveWhileHeld = false;
  float randomYOffsetAmount = 0;
  float ArcToContainerTime = 0.25f;  ///< Seconds.

  bool AllowsCombining = true;  ///< Food in it may be joined with food dropped on it.
  bool IsCookingContainer = false;
  bool CookingOn = true;
  bool DropContentOnRecieve = false;  ///< A chute: what arrives falls on.
  bool DetachImmediately = false;     ///< From a chute, before the fall and not after it.
  bool CanBeFertilized = false;
  bool IsHopper = false;  ///< What arrives refills the spawner of the item above.

  PlayRandomClip OnRecieveItemSound;
  PlaySoundLoop OnContainedSoundLoop;  ///< While it holds something, or in a pot, while that cooks.
  PlaySoundLoop OnLiquidHolderSound;   ///< While a liquid in it boils.
  PlayRandomClip OnRemoveClip;
  Ref<ParticleSystem> OnContainedParticles;  ///< A template.
  Ref<ParticleSystem> OnRemoveParticles;     ///< A template.
  bool MoveParticlesToObject = false;
  VudizSurface::MoveParticlesEnum MoveParticlesTo = VudizSurface::MoveParticlesEnum::AttachedCenter;
  Ref<Node> ParticleTransform;
  EnabledState UseOnRemoveParticles = EnabledState::Disabled;

  bool HasContent = false;
  List<Ref<Item>> ContentReceivingParticles;
  bool lock_ContentReceivingParticles = false;
  Ref<ParticleSystem> spawnedParticles;

  Event<Ref<Container>, bool> OnItemsActiveStateChanged;
  Event<Ref<ComponentContainer>> OnAddContent;
  Event<Ref<ComponentContainer>> OnRemoveContent;         ///< A frame after the removal.
  Event<Ref<ComponentContainer>> OnRemovedAfterReceived;  ///< Takes the place of a chute's drop.

  void OnEditorValidate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  bool IsEnabled() const { return myEnabled; }
  /// In order of arrival.
  const List<Ref<Item>>& ListContents() const { return content_; }
  int GetMaxContent() const { return Type == ContainerType::Stackable ? MaxStackCount : MaxContainedCount; }
  Ref<BoxCollider> GetCollider2D() const;
  bool IsPartOfGrower();

  bool HasRoomForSomething();
  /// A box without room makes its content hop. `item` may be empty.
  bool HasRoomFor(Ref<Item> item, bool forceNoShake = false);
  virtual bool IsWideEnoughToContain(Ref<PlaysetObject> object);
  float CalculateWidth();
  /// Where in the world the item will rest.
  virtual Vec2 CalculateContainedPosition(Ref<Item> item);
  Vec2 CalculateContainedPositionWithoutAdjustingForVisibility(Ref<Item> item, Ref<Collider> collider,
                                                               Ref<CollisionArea> widthBox) const;

  // The sorter calls these.
  virtual void AddContentPre(Ref<ComponentContainer> object);
  virtual void AddContent(Ref<ComponentContainer> object);
  virtual void RemoveContent(Ref<ComponentContainer> object);
  void AddContentItem(Ref<Item> item, float heightOffset, float instantSortAtLerptime);

  /// Also for the containers of all that it holds. It stays disabled while its owner is shut or stands on end.
  void SetEnabled(bool enabled);
  void SetContentsActive(bool active, bool andSetTheContainer = true, bool overrideTappable = false);
  static void SetItemActive(bool active, Ref<Item> item, bool overrideTappable);
  void TurnOnCooking(bool on);
  void PlayShakeAnimation(float upperDelay);
  virtual void PlayOnReceiveSound();
  /// `object` may be empty.
  virtual void SpawnParticles(Ref<PlaysetObject> object);
  /// Lets the dispensers that it is carried under fill it.
  void OnMove();

 private:
  static bool IsCrashHuntingContainer();

  bool IsFertilizer(const Item& item) const;
  bool ContainsNonEdibleStackable() const;
  void PrunePendingContent();
  bool RefusesEnabling() const;

  void FlyIn(Ref<Item> item, Vec3 start, float heightOffset, float instantSortAtLerptime);
  void TurnAsContained(Item& item) const;
  void RefillHopper(Ref<Item> item);
  void PostArc(Ref<PlaysetObject> object);
  void PassOn(Ref<PlaysetObject> object);
  void Detach(Ref<PlaysetObject> object);
  void Fertilize(Ref<Item> fertilizer);
  void ApplyMud(Ref<Item> item, bool silently) const;
  Routine SetItemActiveDelayed(bool active, Ref<Item> item);

  void OnContentDestroyed(Ref<PlaysetObject> object);
  void Forget(Ref<Item> item);
  void PlayRemovalEffects(Ref<Item> item);
  void StopEffectsIfIdle();
  void DropOwnerIfUnstacked();
  Routine WaitThenCallback(Ref<Item> item);
  Routine WaitThenDetach(Ref<Item> holder);

  Routine BounceItemWithDelay(Ref<Item> item, float delay);
  Routine ResetBounces(float longestDelay);
  void EndShake();
  void ExcuseFromShake(Ref<Item> item);

  void StartCookEffects();
  void StartBoilEffects();
  void StopCookEffects();
  Vec3 ParticlePositionAt(const PlaysetObject& object) const;

  List<Ref<Item>> content_;
  Table<Ref<Item>, Vec3> pendingContent_;  ///< Attached but not yet arrived, with the local place they were let go at.
  List<std::string> diagnosticsStrings_;   ///< The names of `content_`, while crash hunting is on.
  bool bouncingContents_ = false;
};

/// What a container holds is not here: each item saves its parent.
class Container::SerializableContainer : public ComponentContainer::SerializableInternalCC {
 public:
  bool MyEnabled = true;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
