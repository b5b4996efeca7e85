/*
 * Takes items into a container and lets them go again. AddContentPre notes where an item was let
 * go; AddContent uses that note to work out the resting place, start the arc and list the item.
 * PostArc runs on landing and sets off sound, particles, cooking, mud, a chute's drop or the use
 * of fertilizer. Leaving goes through RemoveContent, a destroyed item through OnContentDestroyed,
 * and both use Forget. The list of contents, HasContent and the collider, which is off while the
 * container is full, have to change together.
 */
#include "characters/Hand.h"
#include "engine/physics/Collider.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/TrialPose.h"
#include "objects/VimoDestroyer.h"
#include "presentation/sound/AudioManager.h"
#include "puzzles/CropGrower.h"
#include "puzzles/Pet.h"

constexpr float kContainerArcHeight = 1.5f;
constexpr float kContainerArcSortPoint = 0.5f;
/// The share of an item's height by which its middle stays below the rim.
constexpr float kSinkBehindRim = 0.1f;

// Arriving.

void Container::AddContentPre(Ref<ComponentContainer> object) {
  auto item = object.As<Item>();
  if (!item) return;
  // Kept in the container's own space, so the arc still starts at the right spot if the container
  // moves before AddContent runs.
  pendingContent_.Set(item, transform()->InverseTransformPoint(item->transform()->Position()));
  if (item->IsLoading()) return;
  if (IsCookingContainer && item->Combine.Enabled && item->Combine.SliceInCookingContainer) item->Combine.JustSliceIt();
  if (Type == ContainerType::Stackable) item->SurfaceRotation = item->Attachable.StackedRotationAngle;
}

void Container::AddContent(Ref<ComponentContainer> object) {
  if (auto item = object.As<Item>()) AddContentItem(item, kContainerArcHeight, kContainerArcSortPoint);
}

void Container::AddContentItem(Ref<Item> item, float heightOffset, float instantSortAtLerptime) {
  // Without a note from AddContentPre the arc starts at the item's present local position.
  const Vec3 start = pendingContent_.GetOr(item, item->transform()->LocalPosition());
  pendingContent_.Remove(item);
  if (!item->IsLoading()) FlyIn(item, start, heightOffset, instantSortAtLerptime);
  if (IsHopper) RefillHopper(item);

  // What a chute drops or fertilizing uses up is not listed and so takes no place. The last check
  // keeps an item that is added twice from being listed and subscribed twice.
  if (!DropContentOnRecieve && !IsFertilizer(*item) && !content_.Contains(item)) {
    content_.Add(item);
    if (IsCrashHuntingContainer()) diagnosticsStrings_.Add(item->NodeName());
    item->OnDestroyDelegate.Add(this, &Container::OnContentDestroyed);
  }
  // Asked after the listing, so that the item that takes the last place switches the collider off.
  // Forget switches it on again.
  if (!HasRoomForSomething()) GetComponent<Collider>()->SetEnabled(false);
  HasContent = !content_.Empty();
  if (auto carrier = Owner.As<PlaysetObject>()) carrier->RotationLockedValue = carrier->SurfaceRotation;
  if (auto holder = Owner.As<Item>(); holder && holder->IsShut() && !myEnabled)
    StartRoutine(SetItemActiveDelayed(false, item));
  // A loading item does not fly in, so no landing would start the cooking for it.
  if (item->IsLoading() && IsCookingContainer && CookingOn) TurnOnCooking(true);
  OnAddContent.Raise(item);
  // FlyIn sets the item straight down on such a surface, with no arc to call PostArc, so the
  // landing is handled here, once the item is listed.
  if (!item->IsLoading() && HasTag(Tag::NoArcSurface)) PostArc(item);
}

void Container::FlyIn(Ref<Item> item, Vec3 start, float heightOffset, float instantSortAtLerptime) {
  const bool turns = !item->RotationLocked();
  Vec2 place;
  float angle;
  {
    // The place is worked out with the owner upright, however it is held or lies now.
    TrialPose ownerTrial(Owner->transform());
    TrialPose itemTrial(item->transform());
    auto carrier = Owner.As<PlaysetObject>();
    Owner->transform()->SetEulerAngles({0, 0, carrier ? carrier->OnGroundRotation : 0});
    if (turns) TurnAsContained(*item);
    place = CalculateContainedPosition(item);
    if (auto pet = item.As<Pet>()) pet->SitReact(transform());
    // Angle and place are made relative to the container while the trial pose lasts, so they hold
    // for whatever pose the owner really has. With the container at 90 degrees and the item at
    // 120, the item gets 30.
    angle = item->transform()->EulerAngles().z - transform()->EulerAngles().z;
    place = XY(transform()->InverseTransformPoint(WithZ(place)));
  }
  if (turns) item->TurnTo(angle);
  item->SetContainerEnabled(true);

  if (HasTag(Tag::NoArcSurface)) {
    CSTransform::SetLocalXAndYVector(item->transform(), place);
    CSTransform::SetZ(item->transform(), transform()->Position().z - 0.001f);
    return;
  }
  // Nothing bounces that PostArc will drop further or destroy as soon as it lands.
  const bool bounces = !HasTag(Tag::NoBounceSurface) && !DropContentOnRecieve && !IsFertilizer(*item);
  item->PostArc.Add(this, &Container::PostArc);
  item->StartCountedRoutine(item->ArcToGoal(this, start, WithZ(place), ArcToContainerTime, heightOffset, bounces, true,
                                            HasTag(Tag::InstantSortOnAttachToThis) ? 0 : instantSortAtLerptime));
}

// Later settings win: first the angle for the container's type, then a rotation forced by the
// surface, and last the shelf rotation for edible items in a cooking container.
void Container::TurnAsContained(Item& item) const {
  const AttachableComponent& attachable = item.Attachable;
  if (item.ScaleComponent.Mirrored) item.ScaleComponent.Mirror(false);
  CSTransform::SetVudizEulerAngleZ(item.transform(), Type == ContainerType::Stackable
                                                         ? attachable.StackedRotationAngle
                                                         : attachable.ContainedRotationAngle);
  if (auto forced = item.ForcedRotation(Surface.ForceRotation))
    CSTransform::SetLocalEulerAngleZ(item.transform(), *forced);
  if (IsCookingContainer && item.Trashable.Edible)
    CSTransform::SetVudizEulerAngleZ(item.transform(), item.OnShelfRotation);
}

Vec2 Container::CalculateContainedPosition(Ref<Item> item) {
  Ref<CollisionArea> box = item->VudizCollisionDetector.GetWidthTestArea();
  Vec2 place = CalculateContainedPositionWithoutAdjustingForVisibility(item, GetComponent<Collider>(), box);
  if (Type == ContainerType::Container && VisualBlockingArea) {
    // An item that would rest below the rim is lifted until its middle is just under it. With the
    // rim at 2, a place at 1.5 and an item 1 high, y becomes 1.9.
    const float rim = VisualBlockingArea->GetTopVudizPoint().y;
    if (rim > place.y) place.y = rim - kSinkBehindRim * box->GetVudizHeight();
  }
  return place;
}

Vec2 Container::CalculateContainedPositionWithoutAdjustingForVisibility(Ref<Item> item, Ref<Collider> collider,
                                                                        Ref<CollisionArea> widthBox) const {
  const CollisionDetector& detector = item->VudizCollisionDetector;
  const Bounds opening = collider->WorldBounds();
  const Vec2 top{item->transform()->Position().x, opening.Max().y};
  const auto holder = Owner.As<Item>();
  const bool mirrored = holder && holder->ScaleComponent.Enabled && holder->ScaleComponent.Mirrored;

  Vec2 place;
  // An item at least as wide as the opening cannot fit inside it, so a messy order lets it stick
  // out by a tenth of the distance between the two centres: 2 apart gives 0.2, passed as -0.2.
  if (OnTopOrder == OnTopOrderEnum::Messy && widthBox->GetVudizWidth() >= opening.Size().x) {
    const float overhang = 0.1f * std::abs(opening.center.x - widthBox->GetVudizCenter().x);
    place = XY(detector.GetNonStrictClampedPosition(collider, top, -overhang, widthBox, mirrored));
  } else {
    place = XY(detector.GetClampedPosition(collider, top, widthBox, mirrored));
    if (OnTopOrder == OnTopOrderEnum::Centered) place.x = opening.center.x;
  }
  // Where the rim lies above the result, CalculateContainedPosition sets y anew and this shift is
  // lost.
  if (randomYOffsetAmount > 0) place.y += Random::Float(-randomYOffsetAmount, randomYOffsetAmount);
  return place;
}

void Container::RefillHopper(Ref<Item> item) {
  auto machine = GetComponentInParent<Item>();
  // A hopper needs an item above it whose spawner is enabled and uses instances. Anything else is
  // a setup mistake and throws, before the item gets into the list of contents.
  if (!machine || !machine->SpawnerComponent.Enabled || !machine->SpawnerComponent.UseInstances) {
    throw Fault(
        fmt::format("{}/{} has IsHopper set to true, but is not parented to a correctly set up ObjectSpawner! Shame! ",
                    transform()->Parent() ? transform()->Parent()->Name : "", NodeName()));
  }
  machine->SpawnerComponent.Restock(item, false);
}

void Container::PostArc(Ref<PlaysetObject> object) {
  // One landing, one call: FlyIn adds the handler again for the next flight.
  object->PostArc.Remove(this, &Container::PostArc);
  const auto item = object.As<Item>();
  if (DropContentOnRecieve) {
    PassOn(item);
  } else if (IsFertilizer(*item)) {
    Fertilize(item);
  }

  // While the lock is set, arrivals are not listed and so get no removal particles when they
  // leave.
  if (!lock_ContentReceivingParticles) ContentReceivingParticles.Add(item);
  if (IsCookingContainer && CookingOn) TurnOnCooking(true);
  // The check keeps a second arrival from starting the loop over. A cooking container leaves its
  // loop and particles to TurnOnCooking, since not all that lands in it cooks.
  if (!IsCookingContainer && !OnContainedSoundLoop.IsPlaying) OnContainedSoundLoop.Play();
  PlayOnReceiveSound();
  if (!IsCookingContainer && OnContainedParticles) SpawnParticles(item);
  ApplyMud(item, false);
  OnObjectLandedOnThis.Raise(item);
}

void Container::PassOn(Ref<PlaysetObject> object) {
  const bool wasEnabled = myEnabled;
  SetEnabled(false);  // Or it would catch the object again.
  // Listeners replace the drop entirely: the object is then neither detached nor made to fall
  // here.
  if (!OnRemovedAfterReceived.Empty()) {
    OnRemovedAfterReceived.Raise(object);
  } else {
    if (DetachImmediately) Detach(object);
    object->BoxCastDown();
    if (!DetachImmediately) object->PostBounce.Set(this, &Container::Detach);
  }
  // Restores the earlier state, so a chute that was already disabled stays so.
  SetEnabled(wasEnabled);
}

/// Unless the surface that it fell to has taken it over.
void Container::Detach(Ref<PlaysetObject> object) {
  if (object->transform()->Parent() == transform()) object->DepthSorting.DetachFromParentDepthSorter();
}

void Container::Fertilize(Ref<Item> fertilizer) {
  // Without a grower around the container, the fertilizer is used up with no effect.
  if (auto grower = ParentContainer().As<CropGrower>()) {
    grower->hasBeenFertilized = true;
    auto general = ResourcePackageGeneral::Instance();
    Instantiate(general->Pfx_PoopyPoof, transform()->Position() - Vec3(0, 0, 5));
    Ref<AudioParams> poof = AudioParams::Create(general->Sfx_Poof);
    poof->Pitch = 0.85f;
    AudioManager::Play(poof);
    Ref<AudioParams> sparkle = AudioParams::Create(general->Sfx_Sparkle);
    sparkle->Delay = 0.5f;
    AudioManager::Play(sparkle);
  }
  VimoDestroyer::Destroy(fertilizer->node());
}

void Container::ApplyMud(Ref<Item> item, bool silently) const {
  const auto pet = item.As<Pet>();
  // Mud wins if a container has both tags. Only pets get dirty, while cleaning also reaches the
  // children of other items, unless it is silent.
  if (HasTag(Tag::Mud)) {
    if (pet) pet->Dirtiness.MakeDirty(silently);
  } else if (HasTag(Tag::RemoveMud)) {
    if (pet) pet->Dirtiness.MakeClean(silently);
    if (!silently) item->CleanMudFromChildren();
  }
}

// Leaving.

void Container::RemoveContent(Ref<ComponentContainer> object) {
  auto item = object.As<Item>();
  if (!item) return;
  item->PostBounce.Clear();
  ExcuseFromShake(item);
  // This has to come before StopEffectsIfIdle, which judges by the updated contents.
  Forget(item);
  PlayRemovalEffects(item);
  StopEffectsIfIdle();
  if (auto machine = IsHopper ? GetComponentInParent<Item>() : nullptr)
    machine->SpawnerComponent.SpawnObjectInstances.Remove(item);
  if (!OnRemoveContent.Empty()) StartCountedRoutine(WaitThenCallback(item));
  DropOwnerIfUnstacked();
}

void Container::OnContentDestroyed(Ref<PlaysetObject> object) {
  // A destroyed item gets no removal particles or sound, and OnRemoveContent is not raised for it.
  Forget(object.As<Item>());
  StopEffectsIfIdle();
}

void Container::Forget(Ref<Item> item) {
  // Asked before the removal, because a container that is full now has its collider off. Asked
  // afterwards, it would find room and leave the collider off for good.
  if (!HasRoomForSomething()) GetComponent<Collider>()->SetEnabled(true);
  item->OnDestroyDelegate.Remove(this, &Container::OnContentDestroyed);
  // The names stand at the same indexes as the items, so the index is needed before the item goes.
  // An unlisted item, or an empty list of names, is skipped.
  if (const int index = content_.IndexOf(item); diagnosticsStrings_.HasIndex(index))
    diagnosticsStrings_.RemoveAt(index);
  content_.Remove(item);
  HasContent = !content_.Empty();
}

Routine Container::WaitThenCallback(Ref<Item> item) {
  co_await NextFrame();
  OnRemoveContent.Raise(item);
}

/// An item that can be held only with something stacked on it leaves the hand.
void Container::DropOwnerIfUnstacked() {
  auto holder = Owner.As<Item>();
  if (!holder || Type != ContainerType::Stackable || !holder->ParentContainer().Is<Hand>()) return;
  if (holder->Attachable.AttachToHand && holder->Attachable.OnlyWhenStacked)
    StartCountedRoutine(WaitThenDetach(holder));
}

Routine Container::WaitThenDetach(Ref<Item> holder) {
  // The wait lets RemoveContent finish with the stacked item before its holder is detached too.
  co_await NextFrame();
  holder->DepthSorting.DetachFromParentDepthSorter();
  holder->BoxCastDown();
}
