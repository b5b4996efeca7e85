/*
 * Keeps track of what a hand holds and poses it there. Attaching an object to the hand's depth
 * sorting leads to TakeItem, which places the object, records it in CurrentObject and tells the
 * listeners; detaching leads through PreRemove, which frees a carried character's record from its
 * carrier, to RemoveItem, which undoes the held state. Placement picks an angle and a pivot by the
 * hand's side and by whether its owner is a baby. During play the object's own routine moves it
 * there, while outside play it is put in place at once.
 */
#include "characters/Hand.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "characters/FollowLimb.h"
#include "creator/SidewalkCategorySign.h"
#include "frame/CSTransform.h"
#include "frame/PlaysetPlugin.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "persistence/VimoSerialization.h"
#include "placement/CollisionArea.h"
#include "presentation/sound/AudioManager.h"
#include "puzzles/Pet.h"
#include "rides/AmusementRideCar.h"

DESCRIBE(Hand, ComponentContainer, HandOrientation, HandArea, Owner);
DESCRIBE_ENUM(Hand::Orientation, Right, Left);

namespace {

/// Something that has only just appeared in the hand was spawned there, and is not grabbed audibly.
constexpr float kSilentGrabTime = 0.1f;  ///< Seconds.
constexpr float kHeldPetJoyTime = 1;     ///< Seconds.

/// Holding changes the arm's pose, so every ride's riders take up their reactions to its speed afresh.
void ResetRideCars() {
  // The loop runs over a copy, so the list itself may change while the cars are reset.
  for (Ref<AmusementRideCar> car : AmusementRideCar::AmusementRideCars.Copy())
    if (car) car->ResetLastFrameBools();
}

// Only a filled container of the stackable type counts; missing entries and other filled
// containers do not.
bool HasStackedContent(const Item& item) {
  return item.MyContainers.FindIndex([](Ref<Container> container) {
    return container && container->Type == Container::ContainerType::Stackable && container->HasContent;
  }) >= 0;
}

/// A baby's hand has poses of its own, where the item asks for them.
struct HoldPose {
  float angle = 0;
  Ref<Node> pivot;
};

// Angle and pivot are chosen independently: a baby's hand holding an item with UseBabyRotation but
// not UseBabyTransform gets the baby angle with the ordinary pivot. Only the angle differs between
// left and right.
HoldPose HoldPoseIn(const AttachableComponent& attachable, bool babysHand, bool leftHand) {
  const bool babyAngle = babysHand && attachable.UseBabyRotation;
  const float angle = babyAngle
                          ? (leftHand ? attachable.BabyHeldRotationLeftHand : attachable.BabyHeldRotationRightHand)
                          : (leftHand ? attachable.HeldRotationLeftHand : attachable.HeldRotationRightHand);
  const bool babyPivot = babysHand && attachable.UseBabyTransform;
  return {angle, babyPivot ? attachable.BabyHoldingPivotTransform : attachable.HoldingPivotTransform};
}

/// Puts an object at once where its pivot is on the hand's origin, for the placement outside play.
void MoveHeldPivotToOrigin(PlaysetObject& object, Ref<Node> pivot) {
  const Ref<Node> node = object.transform();
  if (!pivot) return CSTransform::SetLocalXAndY(node, 0, 0);
  const Ref<Node> hand = node->Parent();
  // The pivot moves along with its object, so subtracting its offset in the hand brings it to
  // zero. An object at (1, 1) whose pivot is at (0.5, 0.2) goes to (0.5, 0.8). This holds only if
  // rotation and mirroring are already done.
  const Vec2 pivotInHand = XY(hand ? hand->InverseTransformPoint(pivot->Position()) : pivot->Position());
  CSTransform::SetLocalXAndYVector(node, XY(node->LocalPosition()) - pivotInHand);
}

}  // namespace

void Hand::OnActivate() {
  ComponentContainer::OnActivate();
  AllHands.Add(this);
  // Both flags are cleared first because ReadOwnerKind returns without touching them when the
  // owner is not a character.
  IsCharactersHand = IsBabysHand = false;
  ReadOwnerKind();
  DepthSorting.OnAttachPost.Add(this, &Hand::TakeItem);
  DepthSorting.OnDetachPost.Add(this, &Hand::RemoveItem);
  DepthSorting.OnDetachPre.Add(this, &Hand::PreRemove);
}

void Hand::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (!HandArea) Log::Error("{} is missing it's hand area!", NodeName());
  if (!Owner) Log::Error("{} is missing it's owner reference!", NodeName());
}

void Hand::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  AllHands.Remove(this);
  DepthSorting.OnAttachPost.Remove(this, &Hand::TakeItem);
  DepthSorting.OnDetachPost.Remove(this, &Hand::RemoveItem);
  DepthSorting.OnDetachPre.Remove(this, &Hand::PreRemove);
}

void Hand::OnDestroyed() {
  ComponentContainer::OnDestroyed();
  // The stack pivot is parented beside the held item's pivot, not under the hand, so the hand has
  // to destroy it itself.
  Destroy(tmpStackTransform_);
}

void Hand::ReadOwnerKind() {
  auto character = Owner.As<Character>();
  if (!character) return;
  IsCharactersHand = true;
  IsBabysHand = character->IsBaby();
}

// Null means that there is no arm to straighten or lower; TakeItem then skips those steps.
Ref<FollowLimb> Hand::GetFollowLimb() const {
  if (!IsCharactersHand || !transform()->Parent() || !Arm()) return nullptr;
  return Arm()->GetComponent<FollowLimb>();
}

void Hand::TakeItem(Ref<ComponentContainer> objectToBeHeld) {
  if (Owner.Is<Character>()) {
    CurrentObject = objectToBeHeld.As<Item>();  // So that event areas that look at held items see it.
    AnnounceChange();
    // Emptied again until the object has been placed. For anything that is not an item the cast
    // has already left it null.
    CurrentObject = nullptr;
  }
  const Ref<FollowLimb> limb = GetFollowLimb();
  // The pose is measured with the arm in its start pose.
  float armAngle = 0;
  if (IsCharactersHand && limb) {
    armAngle = Arm()->LocalEulerAngles().z;
    CSTransform::SetVudizEulerAngleZ(Arm(), limb->StartAngleVudiz);
  }

  if (auto object = objectToBeHeld.As<PlaysetObject>()) {
    // An object enabled at 20.00 and attached at 20.05 stays silent; attached at 20.30 it is
    // heard.
    if (Time::Now() - object->TimeEnabled > kSilentGrabTime) {
      if (Ref<ResourcePackageGeneral> sounds = ResourcePackageGeneral::Instance()) {
        AudioManager::Play(AudioParams::Create(sounds->Sfx_CharacterGrabObject, object->transform()));
      }
    }
    object->HeldBy = this;
    auto item = object.As<Item>();
    auto character = object.As<Character>();
    // Before loading has finished, an item gets no pose, animation or sound from here, yet it is
    // still recorded as held and announced to the listeners below.
    if (item && VimoSerialization::IsLoaded) {
      HoldItem(item);
    } else if (character && IsCharactersHand) {
      if (!character->IsLoading()) PlaceObject(character);
      // The search starts at the parent, since the carried object is itself a Character and must
      // not be taken for its own holder. The carried one then shares the holder's place in the
      // sidewalk's row.
      auto holder = character->transform()->Parent()->GetComponentInParent<Character>();
      if (holder && holder->MySICC() && character->MySICC())
        character->MySICC()->SidewalkIndex = holder->MySICC()->SidewalkIndex;
    }
    if (auto pet = object.As<Pet>(); pet && pet->FaceAnimator) {
      pet->FaceAnimator->SetExpressionTemporarily(CharacterExpression::Happy, kHeldPetJoyTime);
    }
    // Set before the event is raised, so that listeners already find the object in the hand.
    CurrentObject = object;
    if (limb) limb->SetHandsUp(false);
    OnRecieveObject.Raise(object, this);
    ResetRideCars();
  }

  // Repeats the condition under which the angle was saved; without it an arm that was never
  // measured would be turned to 0.
  if (IsCharactersHand && limb) CSTransform::SetLocalEulerAngleZ(Arm(), armAngle);
}

void Hand::HoldItem(Ref<Item> item) {
  AttachableComponent& attachable = item->Attachable;
  if (!item->IsLoading()) {  // One that is being loaded keeps its saved pose.
    // An item with things stacked in it keeps whatever mirroring it had.
    if (!HasStackedContent(*item)) SetMirroringForHeldObject(item, HandOrientation);
    PlaceObject(item);
  }
  attachable.SafeAnimate(attachable.HeldState);
  // The music setting silences only items that opt in to it; the others sound in the hand
  // regardless.
  if (!attachable.CanBeTurnedOffByMusicSetting || AudioManager::AllowedToPlayMusic()) {
    if (PlayRandomClip* sound = attachable.InHandSound.Find()) sound->Play(-1);
  }
  // ToggleObjectTrue is the active state while held, and RemoveItem sets the opposite. With false,
  // the object is hidden in the hand and shown on release.
  if (attachable.ToggleObject) attachable.ToggleObject->SetActive(attachable.ToggleObjectTrue);
}

void Hand::PreRemove(Ref<ComponentContainer> itemGonnaBeRemoved) {
  auto character = itemGonnaBeRemoved.As<Character>();
  if (!character) return;
  auto record = character->MySICC().As<PlaysetObject::SerializablePlaysetObject>();
  // Only a character whose record names a carrier needs this. Its parent IDs and carrier are
  // dropped together, and its save state is assigned to the current scene.
  if (!record || !record->HoldingCharacter) return;
  record->NullifyParentIDs();
  record->HoldingCharacter.reset();
  character->MySaveState.CurrentScene = PlaysetPlugin::CurrentSceneName();
}

void Hand::RemoveItem(Ref<ComponentContainer> itemPreviouslyHeld) {
  if (auto item = itemPreviouslyHeld.As<Item>()) {
    AttachableComponent& attachable = item->Attachable;
    if (PlayRandomClip* sound = attachable.InHandSound.Find()) sound->Stop();
    if (attachable.ToggleObject) attachable.ToggleObject->SetActive(!attachable.ToggleObjectTrue);
  }
  auto object = itemPreviouslyHeld.As<PlaysetObject>();
  if (object) object->HeldBy = nullptr;
  // The sound, the toggled object and HeldBy are reset for whatever is detached, but the events
  // and announcements below are only for the object recorded as held.
  if (!object || object != CurrentObject) return;
  OnRemoveObject.Raise(object, this);
  // Listeners of OnRemoveObject still see the old object in CurrentObject, whereas the event
  // areas, told afterwards, must find the hand empty.
  CurrentObject = nullptr;
  ResetRideCars();
  if (Owner.Is<Character>()) AnnounceChange();
  // One carried by someone in the sidewalk's row and taken out of the arm by a finger has left the sidewalk.
  auto carrier = Owner.As<Character>();
  auto carried = object.As<Character>();
  if (!carrier || !carrier->IsOnSideWalk || !carried || !carried->IsBeingTouched()) return;
  if (Ref<VimoSerialization> store = VimoSerialization::Instance()) store->TakeCarriedOffSidewalk(carried);
  if (SidewalkCategorySign::Instance) SidewalkCategorySign::Instance->UpdateCategoriesAfterRemove();
}

void Hand::AnnounceChange() const {
  if (auto character = Owner.As<Character>()) character->CheckForEventAreas(false);
}

void Hand::PlaceObject(Ref<PlaysetObject> object) {
  ReadOwnerKind();  // Also for hands that were never activated.
  // Items are placed in any hand, characters only in the hand of another character. A character is
  // always held upright at angle 0, so only the pivot of its pose is used.
  if (auto item = object.As<Item>()) return PlaceItem(item);
  auto character = object.As<Character>();
  if (!character || !IsCharactersHand) return;
  const Ref<Node> pivot = HoldPoseIn(character->Attachable, IsBabysHand, HandOrientation == Orientation::Left).pivot;
  if (App::IsPlaying()) {
    character->StartCountedRoutine(character->MoveToPivotAndRotate(0, pivot));
  } else {
    CSTransform::SetVudizEulerAngleZ(character->transform(), 0);
    MoveHeldPivotToOrigin(*character, pivot);
  }
}

void Hand::PlaceItem(Ref<Item> item) {
  const HoldPose pose = HoldPoseIn(item->Attachable, IsBabysHand, HandOrientation == Orientation::Left);
  if (App::IsPlaying()) {
    item->StartCountedRoutine(item->MoveToPivotAndRotate(pose.angle, StackPivot(item, pose.pivot)));
    return;
  }
  // The order matters: turning and mirroring both shift the pivot, so the move that brings it to
  // the hand's origin comes after them.
  CSTransform::SetVudizEulerAngleZ(item->transform(), pose.angle);
  SetMirroringForHeldObject(item, HandOrientation);
  MoveHeldPivotToOrigin(*item, pose.pivot);
  if (item->Animator) item->Animator->Animate(ItemAnimator::StateEnum::Held);
}

Ref<Node> Hand::StackPivot(Ref<Item> item, Ref<Node> pivot) {
  auto container = item->GetComponentInChildren<Container>();
  // The ordinary pivot is kept unless the item has a filled container and carries the tag.
  if (!pivot || !container || !container->HasContent || !item->HasTag(Tag::StackPivotFix)) return pivot;
  // A stack stands on its lowest thing, not on its own bottom.
  if (!tmpStackTransform_) tmpStackTransform_ = Instantiate(pivot, pivot->Parent());
  // One copy serves each stack this hand takes up, so it is moved next to the current item's pivot
  // every time.
  tmpStackTransform_->SetParent(pivot->Parent(), Keep::LocalPose);
  const Ref<Node> itemParent = item->transform()->Parent();
  const Vec2 bottom = item->GroundBox()->GetBottomCenterVudizPoint();
  const Vec3 bottomInParent = itemParent ? itemParent->InverseTransformPoint(WithZ(bottom)) : WithZ(bottom);
  // Both heights are in the space of the item's parent: an origin at 1.0 and a ground box bottom
  // at 0.7 give 0.3. The other two coordinates stay those of the ordinary pivot.
  const float height = item->transform()->LocalPosition().y - bottomInParent.y;
  const Vec3 local = pivot->LocalPosition();
  tmpStackTransform_->SetLocalPosition({local.x, height, local.z});
  return tmpStackTransform_;
}

void Hand::SetMirroringForHeldObject(Ref<Item> item, Orientation side) {
  using Mirror = PlaysetObject::MirrorInHand;
  const Mirror setting = item->MirrorWhenHeldInHand;
  if (setting == Mirror::None) return;
  // With the setting Left the result is true in the left hand and false in the right; with the
  // opposite setting it is the reverse. The value is passed for both hands, so an item changing
  // hands is also turned back.
  item->ScaleComponent.Mirror((side == Orientation::Left) == (setting == Mirror::Left));
}

void Hand::OnMove() {
  if (auto item = CurrentObject.As<Item>()) item->CheckForBeepers();
}

void Hand::SetForceItemToSortBack(bool forceItemToSortBack) {
  const DepthSort::SortOrder order = forceItemToSortBack ? DepthSort::SortOrder::Back : DepthSort::SortOrder::Front;
  DepthSorting.SortKidsInto = order;
  if (!CurrentObject) return;
  // The object already in the hand has its own order, which is changed and sorted here at once.
  CurrentObject->DepthSorting.SortInHierarchy = order;
  CurrentObject->DepthSorting.Sort();
}
