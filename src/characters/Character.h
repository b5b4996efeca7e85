#pragma once

#include <optional>

#include "behaviours/Blinking.h"
#include "characters/ArmAnimator.h"
#include "characters/CharacterFeatureSet.h"
#include "characters/HealthComponent.h"
#include "characters/LegAnimator.h"
#include "characters/SkinHelper.h"
#include "creator/SidewalkObj.h"
#include "frame/QuickList.h"

class CharacterFeatureHairAsset;
class CharacterPartHelper;
class ClothingSpot;
class FaceAnimator;
class HairSpot;
class HatSpot;
class Item;
class MaskSpot;
class Mouth;
struct AvatarFeatureSet;
struct KeloTemplateReference;
struct PooledCharacter;

/// A person to carry about, seat, put to bed, dress and feed. In play, its body is one of `CharacterPool`'s.
class Character : public SidewalkObj {
 public:
  class SerializableCharacter;

  /// The pool keeps this list.
  static inline List<Ref<Character>> AllInScene;

  CharacterFeatureSet FeatureSet;
  Blinking BlinkBehaviour;
  Ref<ParticleSystem> SleepParticles;
  Ref<Node> SleepBubble;
  bool UseAdultSleepSound = false;
  Ref<LegAnimator> RightLegAnimator, LeftLegAnimator;
  Ref<ArmAnimator> RightArmAnimator, LeftArmAnimator;
  Ref<::FaceAnimator> FaceAnimator;
  Ref<CollisionArea> SitDetectionArea;  ///< Tested against chairs, beds and the sidewalk. Its top rests on the seat.
  Ref<Hand> LeftHand, RightHand;
  bool HasArms = true, HasLegs = true;
  bool LowersHeadWhenSick = true;

  // Found in the body.
  Ref<Mouth> MyMouth;
  Ref<HairSpot> FrontHairSpot;
  Ref<::HatSpot> HatSpot;
  Ref<::MaskSpot> MaskSpot;
  Ref<ClothingSpot> MyClothingSpot;
  Ref<::CharacterPartHelper> CharacterPartHelper;

  HealthComponent Health;
  QuickListNode<Ref<Character>> VacancyListNode{this};
  bool HasBeenReplaced = false;  ///< The pool took its body for another, so it is saved to the sidewalk.
  bool SittingOnToilet = false;
  Color32 SkinColor = Color::White();
  Color32 LastAssignedSkinColor;
  Event<> GoToSleep, WakeUp;
  Event<> OnFart;

  void OnEditorValidate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void ManagedLateTick() override;
  void OnDeactivate() override;
  void PostLoad() override;
  void WearOwnClothes();
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  AgeSetting GetAge() const { return FeatureSet.Age; }
  bool IsBaby() const { return GetAge() == AgeSetting::Baby; }
  bool IsUserCreated() const { return MySaveState.SideWalkCategory == SidewalkCategoryID::UserCreated; }
  bool IsFantasy() const { return MySaveState.SideWalkCategory == SidewalkCategoryID::FantasyCharacters; }
  bool HasVacantHand() const;
  bool BothHandsVacant() const;
  /// The right one first.
  Ref<Hand> GetVacantHand() const;
  Ref<Node> GetHead() const;
  /// Whether it is below `highestParent`, or anywhere for an empty one, with no other character in between.
  bool IsTopLevelCharacter(Ref<Node> highestParent = {}) const;
  /// Negative when this one was played with more recently.
  int CompareTo(const Character& other) const;

  // Touch.
  void OnHold(const VTouch& touch, bool inside) override;
  void OnMove(const VTouch& touch, bool inside) override;
  void OnRelease(const VTouch& touch, bool inside) override;
  bool MiddleOnRelease(const VTouch& touch) override;
  /// These pass a drag on to what the hands hold.
  void PublicOnHold(const VTouch& touch);
  void PublicOnMove(const VTouch& touch);
  void PublicOnRelease();

  // Sitting and sleeping.
  bool OverlapsWithVacantSitSurface(Ref<SurfaceCollider> seat);
  void SitReact(Ref<VudizSurface> surface, bool react);
  Vec2 GetSitPos(Ref<Collider> collider, Vec2 point, SurfaceCollider::SurfaceType type) override;
  Vec2 GetBedPos(Ref<Collider> collider, Vec2 point, DirectionX bedDirection) override;
  void GoToBed(DirectionX bedDirection) override;
  void BedReact(DirectionX bedDirection, bool animateFace, bool rotate, bool animateArms,
                bool playSoundAndParticles) override;
  /// Wakes it, lowers its hands and turns it upright.
  void ResetStates();
  void ResetLimbAnimationsAndItemsInThem();
  void WakeUpRemotely();
  /// Only lets its hands and spots take things again.
  void ForceWakeUp();
  void SetSleepBubble(bool shown);
  void ForceSleepBubble() { SetSleepBubble(true); }
  Ref<Node> GetSleepBubbleSceneObject() const { return SleepBubble; }

  // Limbs.
  /// Poses the arms by what the hands hold, and the legs by what the character is on.
  void SetArmAnimation();
  void SetLegAnimation();
  void ResetArmAndLegAnimations();
  void HandsUp();
  void HandsDown();
  /// A tap's answer, by age: a happy face and a sound, and from a kid up, the arms up for a moment.
  void AnswerTap();
  void FreezeAllLimbs();
  void UnFreezeAllLimbs();
  void OnAttachTo(Ref<ComponentContainer> newParent) override;
  void OnDetachFrom(Ref<ComponentContainer> oldParent) override;

  // The sidewalk and the pool.
  void BeginSidewalkDrag() override;
  void EndSidewalkDrag() override;
  void RemoveFromSidewalk(const VTouch& touch) override;
  void PostAddToSidewalk() override;
  void ReturnToPool() override;
  /// The feet, which the child sees on the pavement; the seat without them.
  Ref<CollisionArea> SidewalkDetectionArea() const override { return GroundBox() ? GroundBox() : SitDetectionArea; }
  void DoPendingReleaseEvent() override;
  /// Becomes that character, once the pool has reshaped the body's nodes.
  void ReplaceCharacter(const PooledCharacter& pooled);

  // Colours.
  void SetBodyShaderColor(Color color, SkinHelper::ColorTypeEnum type);
  void SetBodyShaderFloat(SkinHelper::ColorTypeEnum type, float value);
  void TrySetUpBodySVGs();
  void UpdateSVGColors();

  // The start screen, and water.
  void SetupForStartMenu(bool swimming);
  /// Undoes `SetupForStartMenu`, before the body goes back to the pool.
  void LeaveStartMenu();
  /// In the water to the waist, as the start screen's swimmers are, where a character in a location floats on it.
  void AttachToWaterForStartScreenHack(Ref<SurfaceCollider> water);
  Routine TryStartInWater();

  // A character from the creator keeps what it wears in its avatar. For any other, these do nothing.
  std::optional<AvatarFeatureSet> GetAvatarSaveData() const;
  void UpdateCurrentHairID(Ref<CharacterFeatureHairAsset> hair);
  void UpdateCurrentHairColor(Color color);
  void UpdateCurrentHatID(Ref<Item> hat);
  void UpdateCurrentMaskID(Ref<Item> mask);
  void UpdateCurrentClothesID(Ref<Item> clothes);
  /// -1 for no item, and for one that is no feature.
  static int GetItemAssetID(Ref<Item> item);
  static void PreventWrappingItem(Ref<Item> item);

 private:
  /// An arm with what belongs to it.
  struct Arm {
    Ref<ArmAnimator> animator;
    Ref<Hand> hand;
  };

  /// The left, then the right; none without arms.
  List<Arm> Arms() const;
  List<Ref<FollowLimb>> Limbs() const;
  List<Ref<Item>> HeldItems() const;
  void AnimateLegs(LegAnimator::LegStateEnum state, DirectionX bedDirection = DirectionX::None);
  void SetArmRaised(const Arm& arm, bool raised);
  bool SeatKeepsArmRaised(Ref<Hand> hand) const;
  void OnHandRecieveItem(Ref<PlaysetObject> object, Ref<Hand> hand);
  void OnHandRemoveItem(Ref<PlaysetObject> object, Ref<Hand> hand);
  Routine AllowCarryingNextFrame();
  Routine PutArmsBack();

  void Touching();
  void BendLegsOverSeats();
  void CheckForBeepers();
  void UseToilet();
  bool TrySit();
  bool TryLieDown();
  void PutArmsToSleep(DirectionX bedDirection);
  void Snore();
  void StopSleepEffects();
  void Bob();
  void PlaySound(Ref<SoundClip> clip, float pitch, bool allowDuplicates);
  void ReshapeLegs(const PooledCharacter& pooled);
  static Ref<Item> SkiUnder(Ref<ComponentContainer> container);

  void WearAvatar(AvatarFeatureSet avatar);
  void ChangeAvatar(const std::function<void(AvatarFeatureSet&)>& change);
  Ref<Item> SpawnWorn(const KeloTemplateReference& reference, Ref<ComponentContainer> spot);
  Ref<Item> SpawnClothes(const KeloTemplateReference& reference);

  SkinHelper skinHelper_;
  bool hasSetupBodySVGs_ = false;
  Ref<AudioParams> sleepAP_;
  std::optional<float> floatHeightOnLand_;  ///< What `WaterFloatHeight` was before it swam on the start screen.
  float bobOffset_ = 0;
};

class Character::SerializableCharacter : public SidewalkObj::SerializableSidewalkObj {
 public:
  HealthComponent::SerializableHealthComponent serializableHealthComponent;
  double InteractedWithTimeStamp = 0;
  bool ShouldSpawnDefaultClothes = false;  ///< Once, at the next load.
  AgeSetting Age = AgeSetting::None;

  Record Clone(Record target = {}) const override;
  bool ShouldSpawn() override;
  Ref<Node> SpawnInstance() override;
  Ref<Node> TemplateToCopy() override { return {}; }  ///< Characters come from their pool.
  void Save() override;
  void Load() override;
  void UpdateSceneAndSideWalkCategory() override;
  double PriorityForSorting() const override { return InteractedWithTimeStamp; }
  AgeSetting GetSilhouetteAge() const override;

  bool IsUserCreated() const { return serializableSaveState.SideWalkCategory == SidewalkCategoryID::UserCreated; }
  /// Its avatar has been deleted, or was never made.
  bool IsUserCreatedWithoutSaveData() const;
  /// Puts the character, with what it carries, where the shipped state has it.
  void MoveBackToOrigin();

 private:
  std::optional<AgeSetting> AvatarAge() const;
  bool IsInOpenElevator() const;
  bool IsCarriedByCharacter() const;
  void ChooseScene(Character& character);
  void MoveToSidewalk(Character& character);
};
