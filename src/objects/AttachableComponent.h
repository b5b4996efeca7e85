#pragma once

#include <string>

#include "objects/ItemAnimator.h"
#include "objects/PlaysetObject.h"
#include "presentation/sound/PlayRandomClip.h"

class Character;
class Container;
class Hook;
class Item;
class Magnet;
class Trash;
class WrappingSpot;

/// The part that decides where a released object goes, and holds the settings that each kind of receiver reads to
/// place it. Angles are in degrees.
class AttachableComponent : public KeloComponent {
 public:
  enum class ThingsToShow { Nothing, Hair, Ears, Both };

  Ref<CollisionArea> AttachDetectionArea;

  Ref<ParticleSystem> OnAttachedParticles;
  bool OnlyPlayInHand = false;
  bool TurnOffParticlesWhenRemoved = false;
  bool CanBeTurnedOffByMusicSetting = false;

  bool AttachToHand = false;
  bool OnlyWhenStacked = false;
  OnDemand<PlayRandomClip> InHandSound;
  Ref<Node> ToggleObject;
  bool ToggleObjectTrue = true;  ///< Whether `ToggleObject` shows while it is in a hand, or while it is not.
  bool ResetMirroringWhenHeld = false;
  bool MoveToHandInDragDirection = false;
  float HeldRotationRightHand = 0, HeldRotationLeftHand = 0;
  bool UseBabyRotation = false;
  float BabyHeldRotationRightHand = 0, BabyHeldRotationLeftHand = 0;
  int CharactersAllowedToHoldFlags = -1;  ///< Of `SurfaceCollider::CharacterFloorFlags`.
  bool MoveHoldTransformToKeepItemGrounded = false;
  Ref<Node> HoldingPivotTransform;
  bool UseBabyTransform = false;
  Ref<Node> BabyHoldingPivotTransform;
  ItemAnimator::StateEnum HeldState = ItemAnimator::StateEnum::Held;
  bool ForceLimbMovementFrozen = false;

  bool AttachToHead = false;
  float HatRotation = 0;
  Ref<Node> HatPivotTransform;
  Ref<MeshAnimator> HatAnimator;
  bool ShouldHatShowHairAndEars = true;

  bool AttachToFace = false;
  float MaskRotation = 0;
  Ref<Node> MaskPivotTransform, MaskHideTransform, MaskShowTransform;
  ThingsToShow ShowWhenMaskIsOn = ThingsToShow::Both;
  bool shouldCenterOnMouth = false;

  bool AttachToSaddleSpot = false;
  Ref<Node> SaddleTransform, StrapTransform;
  Ref<MeshAnimator> StrapAnimator;

  bool Hangable = false;
  float HangRotation = 0;
  Ref<Node> HangTransform;

  bool Magnetic = false;
  float MagnetRotation = 0;
  bool DetachPreviouslyAttached = false;
  Ref<Node> MagnetTransform;
  Ref<MeshAnimator> MagnetAnimator;

  bool AttachToContainer = false;
  float ContainedRotationAngle = 0, StackedRotationAngle = 0;

  bool AttachToTv = false;
  std::string VideoFileName;

  Ref<PlaysetObject> owner;
  Event<Ref<Container>> OnAttachToContainer, OnDetachFromContainer;

  /// That of an item or a character; empty for anything else.
  static Ref<AttachableComponent> Of(Ref<ComponentContainer> object);

  void OnEditorValidate() const;
  void OnCreate(Ref<ComponentContainer> container) override;
  void OnFirstFrame();
  void LateTick();
  /// Makes the free hands nearby reach for the object.
  void OnMove();
  void OnRelease();
  void OnAttachTo(Ref<ComponentContainer> newParent);
  void OnDetachedFrom(Ref<ComponentContainer> oldParent);

  /// Gives the object to the frontmost receiver that takes it. False when there is none, and it should fall.
  bool Attach();
  /// True when a container among the hits of a fall took the object.
  bool FindSpecialSurfaces(const PlaysetObject::CollisionHits& hits, bool goingUp);

  /// A full container shakes when asked.
  bool FailedContainerTest(Ref<Container> container) const;
  bool CanPutInContainer(Ref<CollisionArea> area, Ref<Container> container) const;
  bool IsContainerSurfaceBigEnough(Ref<Container> container) const;
  /// Whether scenery would hide the object where it would lie in the container.
  bool IsBlockedByScene(Ref<Container> container, Ref<CollisionArea> groundBox) const;
  bool CanAttachToHand() const;
  bool CanBeHeldByCharacter(Ref<Character> character) const;
  bool HasAllowingTagSet(Ref<ComponentContainer> target) const;
  /// Whether it is a receiver, as opposed to a surface.
  static bool ComponentContainerIsAttachableType(Ref<ComponentContainer> container);

  /// Sets the item's look, a frame later if it has not been loaded, and not at all if that would spill its content.
  void SafeAnimate(ItemAnimator::StateEnum state);
  void Hatimate(ItemAnimator::StateEnum state) const;
  void Magnimate(ItemAnimator::StateEnum state) const;
  void Saddlemate(ItemAnimator::StateEnum state) const;
  void StopArmHovering(Ref<Hand> hand, bool forceStop) const;

 private:
  List<Ref<ComponentContainer>> FindReceivers() const;
  bool Reaches(Ref<CollisionArea> area) const;
  bool IsBehindScenery(const ComponentContainer& target) const;
  bool HandTakesIt(Ref<Hand> hand) const;
  bool CanHang() const;
  bool HookTakesIt(Ref<Hook> hook) const;
  bool MagnetTakesIt(Ref<Magnet> magnet) const;
  bool AttachTo(Ref<ComponentContainer> target);
  void FlyToWrappingSpot(Ref<WrappingSpot> spot);
  bool ThrowInTrash(Ref<Item> item) const;
  bool TrashTakesIt(Ref<Trash> trash, Ref<Item> item) const;
  float ContainedAngle(const Container& container) const;

  void OnTakenByHand(Ref<Hand> hand);
  void KeepGrounded(Ref<Hand> hand, Ref<Character> character);
  void PlayAttachedParticles(bool inHand) const;
  void OnHandOwnerChangeDragDirection(Draggable::HorizontalDirection direction);
  Routine AnimateNextFrame(ItemAnimator::StateEnum state);
  void Animate(ItemAnimator::StateEnum state);
};
