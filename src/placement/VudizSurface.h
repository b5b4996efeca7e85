#pragma once

#include <array>
#include <optional>

#include "frame/KeloTemplateReference.h"
#include "objects/ComponentContainer.h"
#include "placement/DirectionX.h"
#include "placement/SurfaceCollider.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

class Character;
class Item;
class Liquid;
class TouchInputParser;
struct VTouch;
namespace engine {
class ParticleSystem;
}

/// A place where things stand, lie or sit: a floor, a shelf, a bed, a chair, a cooking plate, water, ice.
/// Its node needs a collider. Things come and go through its sorter.
class VudizSurface : public ComponentContainer {
 public:
  using SurfaceType = ::SurfaceCollider::SurfaceType;
  /// Where particles appear: at `ParticleTransform`, or on the ground box of what arrived.
  enum class MoveParticlesEnum { None, AttachedCenter, AttachedBottom };

  // Of the active surfaces. The first has those that count as ground.
  static inline List<Ref<::SurfaceCollider>> VudizColliders, ChairColliders, WaterColliders, BedColliders;
  static inline bool SceneContainsIceSurface = false;

  ::SurfaceCollider SurfaceCollider;
  bool AllowFoodCombining = true;
  bool AllowItems = true;
  bool AllowPets = true;
  bool AllowWiderObjects = false;

  bool CharacterReact = true;  ///< Their faces show that they sit or lie here.
  DirectionX LegToHide = DirectionX::None;
  DirectionX ArmToRaise = DirectionX::None;
  DirectionX BedHeadSide = DirectionX::Left;
  /// On an item: characters may stand here only if they may stand on what the item stands on.
  bool InheritParentsCharacterFloorFlags = true;

  // What is locked while something is here.
  Ref<ComponentContainer> ToggleLid;
  Ref<TouchInputParser> TouchParserToLockWhenHasItems;
  Ref<Item> AttachableToDisable;

  PlaySoundLoop OnAttachedSound;
  PlayRandomClip OnHitSurfaceSound;
  PlaySoundLoop OnLiquidHolderSound;        ///< While something boils.
  Ref<ParticleSystem> OnAttachedParticles;  ///< A template.
  bool PlayParticlesOnHitSurface = false;   ///< On landing, and not on attaching.
  Ref<Node> ParticleTransform;              ///< By default the surface.
  MoveParticlesEnum MoveParticlesTo = MoveParticlesEnum::AttachedCenter;
  float ParticleOffsetY = 0;

  float WaterDepth = 1;
  Shared<Liquid> WaterContents;  ///< Only water has one.
  List<KeloTemplateReference> FishableItemTemplateReferences;
  bool CookingOn = true;  ///< Change it with `TurnOnCooking`.

  bool OwnerPOIsMirrored = false;
  Ref<Character> attachedCharacter;
  Ref<PlaysetObject> sleepingPlaysetObject;
  Ref<Item> ownerItem;  ///< The nearest at or above the surface.

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

  bool Is(SurfaceType type) const { return SurfaceCollider.Type == type; }
  /// Without an object, whether anything could.
  bool IsAllowedToAttach(Ref<PlaysetObject> object, AgeSetting ageOverride = {}) const;
  bool CanHaveCharacterOnIt() const;
  bool AllowsItems() const { return AllowItems; }
  bool AllowsPets() const { return AllowPets; }
  void SetIsEnabled(bool enabled) { isEnabled_ = enabled; }
  /// In order of arrival.
  const List<Ref<ComponentContainer>>& GetAttachedThings() const { return attachedThings_; }
  int AttachedThingsCount() const { return attachedThings_.Count(); }
  void TurnOnCooking(bool on);

  // These pass the drag of whatever carries the surface on to its character.
  void PublicOnMove(const VTouch& touch);
  void PublicOnHold(const VTouch& touch);
  void PublicOnRelease();

  // The sorter calls these at the end of the frame.
  virtual void AttachThing(Ref<ComponentContainer> thing);
  virtual void DetachThing(Ref<ComponentContainer> thing);
  /// The thing's fall has ended.
  void OnReachedCollider(Ref<ComponentContainer> thing);
  virtual void OnOwnerItemAttachedToCC(Ref<ComponentContainer> parent);
  virtual void OnOwnerItemDetachedFromCC(Ref<ComponentContainer> parent);

  Ref<Node> GetOverrideSortTransform() const;

 private:
  void AttachPre(Ref<ComponentContainer> thing);
  bool IsSeat() const { return Is(SurfaceType::Chair) || Is(SurfaceType::Sofa); }
  bool PosesLimbs() const { return LegToHide != DirectionX::None || ArmToRaise != DirectionX::None; }
  bool IsOccupied() const;
  bool AcceptsTagsOf(Ref<PlaysetObject> object) const;
  bool WeighsDownOwner(Ref<ComponentContainer> thing) const;
  void OnCharacterWasAttachedOrDetached(bool attached);
  void PutToBed(Ref<PlaysetObject> sleeper);
  void PlayAttachEffects(Ref<PlaysetObject> object);
  void AwaitLanding(Ref<PlaysetObject> object);
  void LockWhileOccupied();
  void Unlock();
  void ApplyMud(Ref<ComponentContainer> thing, bool silently) const;
  bool ShouldPlaySound() const;
  Ref<ParticleSystem> TrySpawnNewParticles(Ref<PlaysetObject> object);

  void OnMirroredOwner(bool mirrored);
  void PoseOnAttach(Ref<Character> character);
  void PoseOnLanding(Ref<Character> character);
  void Pose(Ref<Character> character, bool flipped);
  void Unpose(Ref<Character> character);
  static void HideLegs(Ref<Character> character, DirectionX hidden);
  static void RaiseArms(Ref<Character> character, DirectionX arm);
  static void UpdateSortOverrides(Ref<Character> character, Ref<Node> sortParent, DirectionX side);

  void Cook(Ref<ComponentContainer> thing);
  void StopCooking(Ref<ComponentContainer> thing);
  void StopIdleCookingSounds();
  void DestroyCookingParticlesForItem(Ref<Item> item);

  List<Ref<ComponentContainer>> attachedThings_;
  Ref<ParticleSystem> spawnedParticles_;
  Table<Ref<Item>, Ref<ParticleSystem>> cookingParticlesForItem_;
  /// The abilities of `AttachableToDisable`, while they are switched off.
  std::optional<std::array<bool, 7>> originalAbilities_;
  bool isEnabled_ = true;
};
