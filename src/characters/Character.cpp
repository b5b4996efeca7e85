/*
 * Drives one playset character: its face, limbs, held items, touch responses, resting places and
 * time in water. OnCreate and OnFirstFrame find and set up the parts, and the managed ticks then
 * advance blinking, walking, health and floating. OnHold and OnMove start a pick-up through
 * Touching; OnRelease answers taps, while MiddleOnRelease looks for a seat or a bed.
 * ReplaceCharacter gives the same object the settings of another pooled character.
 * SetupForStartMenu lends it to the start screen, and LeaveStartMenu restores its walking, limbs
 * and float height.
 */
#include "characters/Character.h"

#include "characters/CharacterPartHelper.h"
#include "characters/CharacterPool.h"
#include "characters/ClothingSpot.h"
#include "characters/FaceAnimator.h"
#include "characters/FollowLimb.h"
#include "characters/HairSpot.h"
#include "characters/Hand.h"
#include "characters/HatSpot.h"
#include "characters/MaskSpot.h"
#include "characters/PooledCharacter.h"
#include "creator/SideWalkCharacterFloor.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/CSTransform.h"
#include "frame/PlaysetPlugin.h"
#include "frame/ResourcePackageGeneral.h"
#include "kit/reachkit/Facade.h"
#include "objects/Item.h"
#include "objects/ItemBeeper.h"
#include "objects/Mouth.h"
#include "placement/CollisionArea.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/AudioHelper.h"
#include "presentation/sound/AudioManager.h"
#include "startscreen/parade/ParadeDraw.h"

DESCRIBE(Character, SidewalkObj, FeatureSet, BlinkBehaviour, SleepParticles, SleepBubble, UseAdultSleepSound,
         RightLegAnimator, LeftLegAnimator, RightArmAnimator, LeftArmAnimator, FaceAnimator, SitDetectionArea, LeftHand,
         RightHand, HasArms, HasLegs, LowersHeadWhenSick);

namespace {

constexpr const char* kCharacterSelectedEvent = "[Vimo Wexo] Character Selected";
// A tap on a character on the toilet.
constexpr float kToiletPitchMin = 0.8f, kToiletPitchRange = 0.4f;
constexpr float kFlushChance = 0.4f;                         ///< Else it farts.
constexpr float kToiletFaceTime = 1;                         ///< Seconds.
constexpr float kTapFaceTime = 1.5f, kTapArmsUpTime = 0.7f;  ///< Seconds.
constexpr float kTapPitchRange = 0.08f;
// Where the start screen's parade walks.
constexpr float kParadeStepMin = 0.25f, kParadeStepMax = 0.35f;
constexpr float kSwimBobFrequencyMin = 3, kSwimBobFrequencyMax = 5;
constexpr float kSwimmerDepth = 0.5f;  ///< The share of a start-screen swimmer's height that is under water.
constexpr float kSwimRotationMultiplier = 6;
constexpr float kWaterProbeDistance = 1;

// Removes the mark wherever it stands and however often, searching from the start after each cut:
// "Cat(Clone)(Clone)" becomes "Cat".
std::string WithoutCloneSuffix(std::string name) {
  static constexpr std::string_view kClone = "(Clone)";
  for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
  return name;
}

}  // namespace

// Creation and hooks.

void Character::OnEditorValidate() {
  SidewalkObj::OnEditorValidate();
  Attachable.OnEditorValidate();
  CharacterPartHelper = GetComponent<::CharacterPartHelper>();
}

void Character::OnCreate() {
  AddParts(BlinkBehaviour, Health);
  for (Ref<LegAnimator> leg : {RightLegAnimator, LeftLegAnimator}) {
    if (leg) leg->SetOwner(this);
  }
  SidewalkObj::OnCreate();
  if (IsBaby()) UseAdultSleepSound = false;
  MyClothingSpot = GetComponentInChildren<ClothingSpot>(Search::IncludeInactive);
  FrontHairSpot = GetComponentInChildren<HairSpot>(Search::IncludeInactive);
  HatSpot = GetComponentInChildren<::HatSpot>(Search::IncludeInactive);
  MaskSpot = GetComponentInChildren<::MaskSpot>(Search::IncludeInactive);
  if (FaceAnimator) {
    FaceAnimator->SetupOwner(this);
    // A menu expression applied to a sleeper ends the sleep effects, so they don't go on beside
    // the new face.
    FaceAnimator->OnMenuExpressionApplied.Add(this, &Character::StopSleepEffects);
  }
  MyMouth = GetComponentInChildren<Mouth>(Search::IncludeInactive);
  if (MyMouth) MyMouth->owner = this;
  skinHelper_ = SkinHelper(transform());
}

void Character::OnFirstFrame() {
  // Kept in a local so that it lives until the method returns and spans the base class's work too.
  // Both managed ticks do the same.
  const auto aside = ParadeDraw::Aside();
  SidewalkObj::OnFirstFrame();
  if (FrontHairSpot) FrontHairSpot->Setup(this);
  BlinkBehaviour.OnFirstFrame();
  WalkingComponent.OnFirstFrame(this);
  if (!SitDetectionArea) Log::Error("{} is missing SitDetectionArea", NodeName());
  SetSleepBubble(false);
  if (SleepBubble) {
    if (auto bubble = SleepBubble->GetComponent<SpriteRenderer>()) bubble->Sprite = ResourcePackageGeneral::SleepBubble;
  }
  VudizCollisionDetector.ModifyLayermask(SurfaceCollider::LayerFlags::CharacterFloor, true, true);
}

void Character::OnActivate() {
  SidewalkObj::OnActivate();
  if (!HasArms) return;
  // OnDeactivate undoes these subscriptions under the same HasArms test, so HasArms and the two
  // hands must not change while the character is active, or handlers would stay behind on a hand.
  for (Ref<Hand> hand : {LeftHand, RightHand}) {
    if (!hand) continue;
    hand->OnRecieveObject.Add(this, &Character::OnHandRecieveItem);
    hand->OnRemoveObject.Add(this, &Character::OnHandRemoveItem);
  }
}

void Character::OnDeactivate() {
  // A fall still under way is finished at once, so an inactive character is not left in mid-air.
  // One that was falling onto a bed is also put to bed, facing by the bed's head side.
  if (IsFalling) {
    CSTransform::SetXAndY(transform(), MoveToX, MoveToY);
    if (MovingToSurface && MovingToSurface->Type == SurfaceCollider::SurfaceType::Bed) {
      if (Ref<VudizSurface> bed = MovingToSurface->GetVudizSurface()) GoToBed(bed->BedHeadSide);
    }
  }
  SidewalkObj::OnDeactivate();
  if (HasArms) {
    for (Ref<Hand> hand : {LeftHand, RightHand}) {
      if (!hand) continue;
      hand->OnRecieveObject.Remove(this, &Character::OnHandRecieveItem);
      hand->OnRemoveObject.Remove(this, &Character::OnHandRemoveItem);
    }
  }
  HandsDown();
  if (FaceAnimator) FaceAnimator->SetExpressionAndStay(CharacterExpression::Neutral, true, false);
}

void Character::ManagedTick() {
  const auto aside = ParadeDraw::Aside();
  SidewalkObj::ManagedTick();
  BlinkBehaviour.Tick(Time::Delta());
  if (IsOnSideWalk) WalkingComponent.Tick(Time::Delta());
}

void Character::ManagedLateTick() {
  const auto aside = ParadeDraw::Aside();
  // Runs every frame, so a scale set directly on the node lasts only until the next late tick. A
  // lasting change has to go into originalRootObjectScale.
  transform()->SetLocalScale(originalRootObjectScale);
  if (Health._Enabled_()) Health.LateTick();
  if (FeatureSet.IsFloating) Bob();
  SidewalkObj::ManagedLateTick();
}

/// Floats up and down about where it was put, wherever that is now.
void Character::Bob() {
  // The last offset is taken off before the new one is added, so offsets don't pile up. With a
  // rest height of 2 and an old offset of 0.1, the node is at 2.1; a new offset of 0.15 gives 2.1
  // - 0.1 + 0.15 = 2.15.
  const Vec2 rest = XY(transform()->LocalPosition()) - Vec2{0, bobOffset_};
  bobOffset_ = std::sin(Time::Now() * FeatureSet.FloatingBobSpeed) * FeatureSet.FloatingBobHeight;
  CSTransform::SetLocalXAndYVector(transform(), rest + Vec2{0, bobOffset_});
}

// Queries.

bool Character::HasVacantHand() const {
  if (!HasArms) return false;
  // An item that occupies both hands makes the other hand unusable too, though that hand holds
  // nothing itself.
  for (Ref<Hand> hand : {LeftHand, RightHand}) {
    if (hand && hand->CurrentObject && hand->CurrentObject->HasTag(Tag::OccupyBothHands)) return false;
  }
  return (RightHand && RightHand->IsVacant()) || (LeftHand && LeftHand->IsVacant());
}

bool Character::BothHandsVacant() const {
  return HasArms && RightHand && LeftHand && RightHand->IsVacant() && LeftHand->IsVacant();
}

// The right hand is preferred. This looks at the hands alone; HasVacantHand is the one that weighs
// HasArms and two-handed items.
Ref<Hand> Character::GetVacantHand() const {
  if (RightHand && RightHand->IsVacant()) return RightHand;
  if (LeftHand && LeftHand->IsVacant()) return LeftHand;
  return nullptr;
}

Ref<Node> Character::GetHead() const { return FaceAnimator ? FaceAnimator->transform()->Parent() : nullptr; }

// Climbs until it meets highestParent (true) or another character (false). The parent is compared
// first, so highestParent may itself be a character. If the climb runs out at the root, the answer
// is true only when no highestParent was given; one that isn't an ancestor gives false.
bool Character::IsTopLevelCharacter(Ref<Node> highestParent) const {
  for (Ref<Node> parent = transform()->Parent(); parent; parent = parent->Parent()) {
    if (parent == highestParent) return true;
    if (parent->GetComponent<Character>()) return false;
  }
  return !highestParent;
}

// Orders the latest touched first: with a stamp of 5 here and 8 on the other, the result is 1 and
// this character comes after it.
int Character::CompareTo(const Character& other) const {
  if (other.InteractedWithTimeStamp == InteractedWithTimeStamp) return 0;
  return other.InteractedWithTimeStamp > InteractedWithTimeStamp ? 1 : -1;
}

// Touch.

void Character::OnHold(const VTouch& touch, bool inside) {
  if (FrontHairSpot) FrontHairSpot->TryCleanHair();
  // HoldTime is a moment on the clock, not a length. Until it has passed, a still finger doesn't
  // count as a pick-up, so a short press can still end as a tap. Hair cleaning doesn't wait for
  // it.
  if (Time::Now() > HoldTime) {
    Touching();
    if (HasArms) PublicOnHold(touch);
  }
  SidewalkObj::OnHold(touch, inside);
}

/// Once in each pick-up, when the drag begins.
void Character::Touching() {
  // OnHold and OnMove both call this, and whichever comes first does the work. OnRelease reads the
  // same flag: still false means a tap.
  if (HoldStart) return;
  Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance();
  // A character listed on the sidewalk keeps its pose and its parent sorter unless another object
  // controls the row. Without a floor, or when not listed on it, the character always lets go of
  // both.
  const bool othersRow = SidewalkObjControllingSideWalk && !ControlsSidewalk();
  if (othersRow || !floor || !floor->SidewalkObjsOnSidewalk.Contains(this)) {
    ResetLimbAnimationsAndItemsInThem();
    DepthSorting.DetachFromParentDepthSorter();
  }
  if (Ref<ResourcePackageGeneral> sounds = ResourcePackageGeneral::Instance())
    PlaySound(sounds->Sfx_CharacterPickUp, 1, true);
  ResetStates();
}

void Character::OnMove(const VTouch& touch, bool inside) {
  Touching();
  if (HasArms) {
    for (Ref<Hand> hand : {RightHand, LeftHand}) {
      if (hand) hand->OnMove();
    }
    PublicOnMove(touch);
  }
  if (HasLegs) BendLegsOverSeats();
  CheckForEventAreas(false);
  CheckForBeepers();
  SidewalkObj::OnMove(touch, inside);
}

void Character::BendLegsOverSeats() {
  // Loops over a copy, so the shared list may change while legs are being animated. The first
  // vacant seat touched is enough; the choice among several is left to TrySit.
  for (Ref<SurfaceCollider> seat : VudizSurface::ChairColliders.Copy()) {
    if (seat && OverlapsWithVacantSitSurface(seat)) return AnimateLegs(LegAnimator::LegStateEnum::Sitting);
  }
  const auto standing = LegAnimator::LegStateEnum::Standing;
  // This runs on every move, so standing is requested only when a leg is in some other state.
  if ((RightLegAnimator && RightLegAnimator->LegState != standing) ||
      (LeftLegAnimator && LeftLegAnimator->LegState != standing)) {
    AnimateLegs(standing);
  }
}

void Character::CheckForBeepers() {
  Ref<CollisionArea> area = Attachable.AttachDetectionArea;
  if (!area) return;
  for (Ref<ItemBeeper> beeper : ItemBeeper::AllItemBeepers.Copy()) {
    if (beeper && beeper->BeepOnCharacters && beeper->BeepArea && beeper->BeepArea->Touches(area)) {
      beeper->BeepForObject(this);
    }
  }
}

void Character::OnRelease(const VTouch& touch, bool inside) {
  // The toilet is tried first and answers even when the finger has left the character. An ordinary
  // tap must end inside it and is ignored on the sidewalk.
  if (!HoldStart && SittingOnToilet) {
    UseToilet();
  } else if (!HoldStart && inside && !IsOnSideWalk) {
    AnswerTap();
  }
  Attachable.OnRelease();
  if (HasArms) {
    for (Ref<Item> item : HeldItems()) {
      if (item->DoOnReleaseInCharacterHands) item->DoComponentsOnRelease();
    }
  }
  SidewalkObj::OnRelease(touch, inside);
}

void Character::UseToilet() {
  Ref<ResourcePackageGeneral> sounds = ResourcePackageGeneral::Instance();
  if (sounds) {
    const float pitch = kToiletPitchMin + Random::Float(0, kToiletPitchRange);
    // This clip is the default. A draw above 0.4 replaces it with a fart, about six times in ten,
    // provided there are at least two, since index 0 is left out and the range would otherwise be
    // empty.
    Ref<SoundClip> clip = sounds->Sfx_PutInToilet;
    // The first of the farts is never chosen here.
    if (Random::Value() > kFlushChance && sounds->Sfx_Farts.Count() > 1) {
      clip = sounds->Sfx_Farts[Random::Int(1, sounds->Sfx_Farts.Count())];
    }
    AudioHelper::StopEventSound(transform(), AudioParams::SoundEvents::Custom);
    PlaySound(clip, pitch, false);
  }
  if (FaceAnimator) {
    const float v = Random::Value();
    using enum CharacterExpression;
    // Three nearly equal shares: 0.7 gives Surprised, 0.5 gives Happy and 0.2 gives Sleepy.
    FaceAnimator->SetExpressionTemporarily(v > 0.66f ? Surprised : v > 0.33f ? Happy : Sleepy, kToiletFaceTime);
  }
  // Raised for every use of the toilet, whichever clip was chosen and even when there are no
  // sounds.
  OnFart.Raise();
}

void Character::AnswerTap() {
  if (const Ref<ResourcePackageGeneral> sounds = ResourcePackageGeneral::Instance()) {
    // The adult clip also serves any age the switch doesn't name.
    Ref<SoundClip> clip = sounds->Sfx_TapAdult;
    switch (GetAge()) {
      case AgeSetting::Baby: clip = sounds->Sfx_TapBaby; break;
      case AgeSetting::Kid: clip = sounds->Sfx_TapKid; break;
      case AgeSetting::Old: clip = sounds->Sfx_TapOld; break;
      default: break;
    }
    if (clip) PlaySound(clip, 1 + Random::Float(-kTapPitchRange, kTapPitchRange), false);
  }
  if (FaceAnimator) FaceAnimator->SetExpressionTemporarily(CharacterExpression::Happy, kTapFaceTime);
  // Babies and armless characters answer with sound and face alone. For the others the arms come
  // down after 0.7 seconds, while the smile is asked to last 1.5.
  if (IsBaby() || !HasArms) return;
  HandsUp();
  StartCountedRoutine(PutArmsBack());
}

Routine Character::PutArmsBack() {
  co_await Seconds{kTapArmsUpTime};
  SetArmAnimation();
}

bool Character::MiddleOnRelease(const VTouch& touch) {
  // Read before the base class handles the release, because the answer may differ afterwards. A
  // character that was dragging the row must not sit or lie down on furniture it happens to
  // overlap.
  const bool wasDraggingRow = ControlsSidewalk();
  if (SidewalkObj::MiddleOnRelease(touch)) return true;
  if (IsInWater()) return false;
  if (!wasDraggingRow && (TrySit() || TryLieDown())) return true;
  // Reached only when no place took the character, so legs bent over a seat during the drag are
  // straightened again.
  if (HasLegs) {
    for (Ref<LegAnimator> leg : {LeftLegAnimator, RightLegAnimator}) {
      if (leg) leg->Animate(LegAnimator::LegStateEnum::Standing);
    }
  }
  return false;
}

/// On the free seat nearest the camera.
bool Character::TrySit() {
  // The two lists run in parallel: the owner at index i belongs to the seat at index i, so both
  // must be filled together. IndexOf finds the first match: with owners A, B, B and B nearest,
  // index 1 is taken, the earlier of B's two seats.
  List<Ref<ComponentContainer>> chairCandidates;
  List<Ref<SurfaceCollider>> seats;
  for (Ref<SurfaceCollider> seat : VudizSurface::ChairColliders.Copy()) {
    if (!seat || !seat->Owner || !OverlapsWithVacantSitSurface(seat)) continue;
    chairCandidates.Add(seat->Owner);
    seats.Add(seat);
  }
  if (chairCandidates.Empty()) return false;
  Ref<SurfaceCollider> seat = seats[chairCandidates.IndexOf(GetComponentContainerWithLowestZ(chairCandidates))];
  DepthSorting.AttachToParentDepthSorter(seat->GetVudizSurface()->transform());
  MoveToCollider(XY(transform()->Position()), seat);
  return true;
}

bool Character::TryLieDown() {
  // Takes the first bed in the list that touches SitDetectionArea and allows this character, not
  // the nearest one. Without that area no bed is ever found.
  for (Ref<SurfaceCollider> bed : VudizSurface::BedColliders.Copy()) {
    if (!bed || !bed->OverlapDetectionArea || !SitDetectionArea ||
        !bed->OverlapDetectionArea->Touches(SitDetectionArea))
      continue;
    Ref<VudizSurface> surface = bed->GetVudizSurface();
    if (!surface || !surface->IsAllowedToAttach(this)) continue;
    MoveToCollider(XY(transform()->Position()), bed);
    return true;
  }
  return false;
}

// Left hand first. Missing hands, empty hands and objects that aren't an Item are left out, so
// callers need no null checks. The list is a separate one, so an item may leave its hand while a
// caller loops.
List<Ref<Item>> Character::HeldItems() const {
  List<Ref<Item>> items;
  for (Ref<Hand> hand : {LeftHand, RightHand}) {
    if (auto item = hand ? hand->CurrentObject.As<Item>() : nullptr) items.Add(item);
  }
  return items;
}

void Character::PublicOnHold(const VTouch& /*touch*/) {
  for (Ref<Item> item : HeldItems()) {
    if (item->node()->IsActiveInHierarchy() && item->DoOnHoldInCharacterHands) item->DoComponentsOnHold();
  }
}

void Character::PublicOnMove(const VTouch& touch) {
  for (Ref<Item> item : HeldItems()) {
    if (!item->node()->IsActiveInHierarchy() || !item->DoOnMoveInCharacterHands) continue;
    item->DoComponentsOnMove(touch);
    item->NotifyMoveHandlers(touch);
  }
}

void Character::PublicOnRelease() {
  for (Ref<Item> item : HeldItems()) {
    if (item->node()->IsActiveInHierarchy() && item->DoOnReleaseInCharacterHands) item->DoComponentsOnRelease();
  }
}

void Character::PlaySound(Ref<SoundClip> clip, float pitch, bool allowDuplicates) {
  // An empty clip is silently skipped, so callers may pass on a sound that isn't set.
  if (clip) AudioManager::Play(AudioParams::Create(clip, transform(), 1, true, false, 0, pitch), allowDuplicates);
}

// The sidewalk and the pool.

void Character::BeginSidewalkDrag() {
  FreezeAllLimbs();
  DepthSorting.UpdateInternalHierarchy(DepthSort::SortOrder::Front);
  if (IsBaby()) Attachable.AttachToHand = false;  // No one takes it while it drags the row.
}

void Character::EndSidewalkDrag() {
  DepthSorting.UpdateInternalHierarchy(DepthSort::SortOrder::AheadParent);
  // Carrying comes back one frame late, so whatever else runs in this frame still finds the baby
  // impossible to take in hand.
  StartCountedRoutine(AllowCarryingNextFrame());
  UnFreezeAllLimbs();
}

Routine Character::AllowCarryingNextFrame() {
  co_await NextFrame();
  if (IsBaby()) Attachable.AttachToHand = true;
}

List<Ref<FollowLimb>> Character::Limbs() const {
  List<Ref<FollowLimb>> limbs;
  // Generic because legs and arms have different animator types. Missing animators and animators
  // without a limb are skipped, so the loops over Limbs() can use each entry directly.
  auto add = [&](auto animator) {
    if (Ref<FollowLimb> limb = animator ? animator->GetFollowLimb() : nullptr) limbs.Add(limb);
  };
  if (HasLegs) {
    add(RightLegAnimator);
    add(LeftLegAnimator);
  }
  if (HasArms) {
    add(RightArmAnimator);
    add(LeftArmAnimator);
  }
  return limbs;
}

void Character::FreezeAllLimbs() {
  for (Ref<FollowLimb> limb : Limbs()) limb->FreezeAtOriginalRotation();
}

void Character::UnFreezeAllLimbs() {
  for (Ref<FollowLimb> limb : Limbs()) limb->UnFreeze();
}

void Character::RemoveFromSidewalk(const VTouch& touch) {
  // The check keeps the character from being entered twice when it leaves the sidewalk repeatedly.
  // PostAddToSidewalk takes it off the list again.
  if (!CharacterPool::CharactersAvailableForReplace.Contains(this))
    CharacterPool::CharactersAvailableForReplace.Add(this);
  DepthSorting.DetachFromParentDepthSorter();
  // Has to be set before Sort for this sort to take it into account.
  DepthSorting.ForceToFront = true;
  DepthSorting.Sort();
  SidewalkObj::RemoveFromSidewalk(touch);
}

void Character::PostAddToSidewalk() {
  if (FaceAnimator) FaceAnimator->SetExpressionAndStay(CharacterExpression::Neutral, true, false);
  CharacterPool::CharactersAvailableForReplace.Remove(this);
  SidewalkObj::PostAddToSidewalk();
}

void Character::ReturnToPool() {
  CharacterPool::Instance()->ReturnCharacter(this, false, true);
  SidewalkObj::ReturnToPool();
}

void Character::DoPendingReleaseEvent() {
  SidewalkObj::DoPendingReleaseEvent();
  Kelo::ReachKit::Facade::TrackEvent(
      kCharacterSelectedEvent,
      {{"Location Name", PlaysetPlugin::CurrentSceneName()},
       {"Character Name", WithoutCloneSuffix(NodeName())},
       {"Original Vimo App", PlaysetPlugin::GetOriginalAppNameOfScene(MySaveState.MyID.OriginalScene)}},
      !PlaysetPlugin::HasCustomTrackingPrefix());
}

void Character::ReplaceCharacter(const PooledCharacter& pooled) {
  FeatureSet = pooled.FeatureSet;
  if (!CharacterPartHelper) CharacterPartHelper = GetComponent<::CharacterPartHelper>();
  // Only logged: the replacement goes on, but UpdateSVGColors does nothing while the helper is
  // missing.
  if (!CharacterPartHelper) Log::Error("{} doesn't have a CharacterPartHelper!", NodeName());
  UseAdultSleepSound = pooled.UseAdultSleepSound;
  if (pooled.HasArms) {
    for (Ref<ArmAnimator> arm : {RightArmAnimator, LeftArmAnimator}) {
      if (arm && arm->GetFollowLimb()) arm->GetFollowLimb()->RecalibratePivots();
    }
    if (RightArmAnimator) RightArmAnimator->SleepPosition = pooled.RightArmSleepPos;
    if (LeftArmAnimator) LeftArmAnimator->SleepPosition = pooled.LeftArmSleepPos;
  }
  if (pooled.HasLegs) ReshapeLegs(pooled);
  LowersHeadWhenSick = pooled.LowersHeadWhenSick;
  if (MyClothingSpot) {
    MyClothingSpot->DontRenderTag = pooled.DontRenderTag;
    MyClothingSpot->CanRecieveClothes = pooled.CanRecieveClothes;
  }
  // Set afresh from the new age, since the object may have been a baby before and an adult now, or
  // the reverse.
  Attachable.AttachToHand = IsBaby();
  if (MaskSpot) MaskSpot->UpdateHatSpotToRaiseOriginalPosition();
  Health.SetupCharacterSpecifics();
  if (FaceAnimator) FaceAnimator->SetExpressionAndStay(CharacterExpression::Neutral, true, false);
  // The body drawings gathered for the previous character no longer count. Cleared before the
  // colour is set, because SetBodyShaderColor gathers them again only when this flag is false.
  hasSetupBodySVGs_ = false;
  SetBodyShaderColor(SkinColor, SkinHelper::ColorTypeEnum::SkinColor);
}

void Character::ReshapeLegs(const PooledCharacter& pooled) {
  // Both legs get their pivots recalibrated before either records its original positions, so those
  // are taken from the new shape. The poses of the pooled character are written last.
  for (Ref<LegAnimator> leg : {RightLegAnimator, LeftLegAnimator}) {
    if (leg && leg->GetFollowLimb()) leg->GetFollowLimb()->RecalibratePivots();
  }
  for (Ref<LegAnimator> leg : {RightLegAnimator, LeftLegAnimator}) {
    if (leg) leg->InitOriginalPositions();
  }
  if (RightLegAnimator) {
    RightLegAnimator->SleepingX = pooled.RightLegSleepPosX;
    RightLegAnimator->SleepingY = pooled.RightLegSleepPosY;
    RightLegAnimator->SittingX = pooled.RightLegSittingPosX;
    RightLegAnimator->SittingY = pooled.RightLegSittingPosY;
  }
  if (LeftLegAnimator) {
    LeftLegAnimator->SleepingX = pooled.LeftLegSleepPosX;
    LeftLegAnimator->SleepingY = pooled.LeftLegSleepPosY;
    LeftLegAnimator->SittingX = pooled.LeftLegSittingPosX;
    LeftLegAnimator->SittingY = pooled.LeftLegSittingPosY;
  }
}

// Colours.

void Character::TrySetUpBodySVGs() {
  // Gathers the drawings on first use and then keeps them until ReplaceCharacter clears the flag.
  if (hasSetupBodySVGs_) return;
  skinHelper_.TrySetupBodySVGs(false);
  skinHelper_.TrySetupFreckleSVGs(false);
  hasSetupBodySVGs_ = true;
}

void Character::SetBodyShaderColor(Color color, SkinHelper::ColorTypeEnum type) {
  TrySetUpBodySVGs();
  LastAssignedSkinColor = color;
  SkinHelper::SetBodyShaderColor(skinHelper_.BodySVGs(), color, type);
}

void Character::SetBodyShaderFloat(SkinHelper::ColorTypeEnum type, float value) {
  TrySetUpBodySVGs();
  SkinHelper::SetBodyShaderFloat(type, SkinHelper::FloatPurposeEnum::Gradient, skinHelper_.BodySVGs(), value);
  // The gradient goes to the freckles as well as the body, while SetBodyShaderColor paints the
  // body drawings only.
  SkinHelper::SetBodyShaderFloat(type, SkinHelper::FloatPurposeEnum::Gradient, skinHelper_.FreckleSVGs(), value);
}

void Character::UpdateSVGColors() {
  if (CharacterPartHelper) CharacterPartHelper->ApplyFeatureSet(FeatureSet, true);
}

// The start screen, and water.

void Character::SetupForStartMenu(bool swimming) {
  for (Ref<FollowLimb> limb : Limbs()) limb->IsOnStartMenu = true;
  WalkingComponent.WalkStepLengthMin = kParadeStepMin;
  WalkingComponent.WalkStepLengthMax = kParadeStepMax;
  if (TouchParser) TouchParser->TouchBusy = true;
  WalkingComponent.IsStartScreenSwimming = swimming;
  if (swimming) {
    // Each swimmer draws its own frequency between 3 and 5, so a group doesn't bob in step.
    SetBobFrequency(Random::Float(kSwimBobFrequencyMin, kSwimBobFrequencyMax));
    FloatRotationMultiplier = kSwimRotationMultiplier;
  }
  Health.LoadDiseases();
}

void Character::LeaveStartMenu() {
  for (Ref<FollowLimb> limb : Limbs()) limb->IsOnStartMenu = false;
  WalkingComponent.WalkStepLengthMin = Walking::kStepLengthMin;
  WalkingComponent.WalkStepLengthMax = Walking::kStepLengthMax;
  SetDefaultWalkSpeed();
  WalkingComponent.IsStartScreenSwimming = false;
  SetBobFrequency(0);
  // The exchange empties the saved value, so a second call leaves WaterFloatHeight alone. Nothing
  // is restored if the character was never attached to the start screen's water.
  if (floatHeightOnLand_) WaterFloatHeight = *std::exchange(floatHeightOnLand_, std::nullopt);
}

void Character::AttachToWaterForStartScreenHack(Ref<SurfaceCollider> water) {
  // How deep a floating thing lies goes by its ground box, which is a character's feet.
  const Ref<CollisionArea> body = GetComponent<CollisionArea>(), feet = GroundBox();
  // The feet's height is the divisor below, so zero must be kept out.
  if (body && feet && feet->GetVudizHeight() > 0) {
    // Saved only the first time; a second attachment would otherwise store the swimming height as
    // the one on land.
    if (!floatHeightOnLand_) floatHeightOnLand_ = WaterFloatHeight;
    // Expressed in heights of the ground box: a body 4 high with feet 0.5 high gives 0.5 * 4 / 0.5
    // = 4, and four boxes of 0.5 make 2, half the body.
    WaterFloatHeight = kSwimmerDepth * body->GetVudizHeight() / feet->GetVudizHeight();
  }
  AttachToWater(water, true);
}

Routine Character::TryStartInWater() {
  co_await EndOfFrame();
  // Inside another container only the water sorted within it is considered, and the search through
  // all waters below is skipped.
  if (transform()->Parent() && transform()->Parent()->GetComponent<ComponentContainer>()) {
    TryStartInInternallySortedWater();
    co_return;
  }
  Ref<CollisionArea> foot = GroundBox();
  for (Ref<SurfaceCollider> water : VudizSurface::WaterColliders.Copy()) {
    Ref<Collider> collider = water ? water->GetCollider2D() : nullptr;
    if (!collider) continue;
    const bool standsIn = foot && (collider->Contains(foot->GetBottomLeftVudizPoint()) ||
                                   collider->Contains(foot->GetBottomRightVudizPoint()));
    // Either bottom corner of the feet in the water is enough. Failing that, a ray goes 1 unit up
    // from the character's position: from height 2 it meets water starting at 2.8 but not at 3.2.
    // The first water that passes wins.
    if (standsIn || Physics::CastRayAt(collider, XY(transform()->Position()), {0, 1}, kWaterProbeDistance)) {
      AttachToWater(water, true);
      co_return;
    }
  }
}

// The item is used unchecked, so it must exist.
void Character::PreventWrappingItem(Ref<Item> item) { item->StartWrappedTemplateReference = {}; }
