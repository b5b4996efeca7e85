/*
 * Decides where a released object goes. `Attach` gathers the frontmost willing receiver of each
 * kind and takes the one with the lowest z among them; a bin is tried only if no receiver is left.
 * `FindSpecialSurfaces` serves a falling object instead, and takes the first container among its
 * hits that passes. Both routes share the container tests, several of which turn or move the
 * object under a `TrialPose` to judge it as it would lie there.
 */
#include "characters/Character.h"
#include "characters/Hand.h"
#include "characters/HatSpot.h"
#include "characters/MaskSpot.h"
#include "engine/physics/Collider.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "homedesigner/interior/HDTrashArea.h"
#include "machines/DiscSpot.h"
#include "objects/AttachableComponent.h"
#include "objects/Container.h"
#include "objects/HitSurface.h"
#include "objects/Hook.h"
#include "objects/Item.h"
#include "objects/Magnet.h"
#include "objects/SaddleSpot.h"
#include "objects/ToggleableItemSurface.h"
#include "objects/Trash.h"
#include "objects/TrialPose.h"
#include "online/WrappingSpot.h"
#include "placement/SceneBlocker.h"
#include "puzzles/CropGrower.h"
#include "rides/PaperShredder.h"

namespace {

template <class T, class Test>
Ref<T> FrontmostThat(List<Ref<T>> receivers, Test takesIt) {
  // The list is a parameter by value, so the filter does not empty shared registries such as
  // `Hand::AllHands`.
  receivers.RemoveIf([&](Ref<T> receiver) { return !takesIt(receiver); });
  return ComponentContainer::GetComponentContainerWithLowestZ(receivers);
}

bool IsHeldBySleeper(Ref<PlaysetObject> object) { return object && object->HeldBy && object->HeldBy->Sleeping; }

bool HasSunk(Ref<ComponentContainer> receiver) {
  // One sunken object anywhere above the receiver is enough, for example a hook on a bag that lies
  // under water.
  return std::ranges::any_of(receiver->GetComponentsInParent<PlaysetObject>(),
                             [](Ref<PlaysetObject> object) { return object->IsInWater() && !object->ShouldIFloat(); });
}

}  // namespace

bool AttachableComponent::Attach() {
  if (owner->IsInWater()) return false;
  const auto item = owner.As<Item>();
  // The item's own `Trashable` is asked before any receiver.
  if (item && item->Trashable.Attach()) return true;

  List<Ref<ComponentContainer>> receivers = FindReceivers();
  // Each kind has offered one candidate by now, so a sunken one takes its kind out of the choice.
  receivers.RemoveIf(HasSunk);
  // A refusal by `AttachTo` is the final answer; no second candidate and no bin is tried after it.
  if (!receivers.Empty()) return AttachTo(ComponentContainer::GetComponentContainerWithLowestZ(receivers));
  return item && item->Trashable.Enabled && ThrowInTrash(item);
}

/// The frontmost of each kind.
List<Ref<ComponentContainer>> AttachableComponent::FindReceivers() const {
  List<Ref<ComponentContainer>> found;
  // The order of the kinds below gives no priority, because `Attach` compares their depth
  // afterwards.
  auto consider = [&](const auto& receivers, auto takesIt) {
    if (auto frontmost = FrontmostThat(receivers, takesIt)) found.Add(frontmost);
  };

  if (AttachToFace) {
    consider(MaskSpot::AllMaskSpots, [&](Ref<MaskSpot> spot) {
      return Reaches(spot->MaskArea) && !IsBehindScenery(*spot) && HasAllowingTagSet(spot) &&
             !IsHeldBySleeper(spot->Owner);
    });
  }
  if (AttachToSaddleSpot) {
    consider(SaddleSpot::AllSaddleSpots,
             [&](Ref<SaddleSpot> spot) { return Reaches(spot->SaddleArea) && !IsBehindScenery(*spot); });
  }
  if (CanAttachToHand()) consider(Hand::AllHands, [&](Ref<Hand> hand) { return HandTakesIt(hand); });
  if (AttachToHead) {
    consider(HatSpot::AllHatSpots, [&](Ref<HatSpot> spot) {
      // The spot has to be empty, its owner awake and not held by a sleeper. The last test keeps a
      // character from being put on its own head.
      return !spot->IsOwnerAsleep() && spot->transform()->ChildCount() == 0 && Reaches(spot->HatArea) &&
             !IsBehindScenery(*spot) && !IsHeldBySleeper(spot->Owner) && spot->Owner != owner;
    });
  }
  if (CanHang()) consider(Hook::AllHooks, [&](Ref<Hook> hook) { return HookTakesIt(hook); });
  if (AttachToContainer) {
    consider(Container::AllContainers, [&](Ref<Container> container) {
      return container->Owner != owner && CanPutInContainer(AttachDetectionArea, container);
    });
  }
  if (Magnetic) consider(Magnet::AllMagnets, [&](Ref<Magnet> magnet) { return MagnetTakesIt(magnet); });
  if (AttachToTv) consider(DiscSpot::AllDiscSpots, [&](Ref<DiscSpot> spot) { return Reaches(spot->DiscArea); });
  // No setting of this component governs wrapping; the item's children and the spot decide.
  if (auto item = owner.As<Item>(); item && item->HasOnlyWrappableChildren()) {
    consider(WrappingSpot::AllWrappingSpots,
             [&](Ref<WrappingSpot> spot) { return Reaches(spot->WrappingArea) && spot->IsAllowedToAttach(owner); });
  }
  // A receiver below the object itself, such as a hook on the bag being released, would make the
  // object its own ancestor.
  found.RemoveIf([&](Ref<ComponentContainer> receiver) { return receiver->transform()->IsChildOf(MyTransform); });
  return found;
}

bool AttachableComponent::AttachTo(Ref<ComponentContainer> target) {
  // The spot does not become the parent here: the object starts its flight, and the release
  // already counts as successful.
  if (auto spot = target.As<WrappingSpot>()) {
    FlyToWrappingSpot(spot);
    return true;
  }
  const bool hasRider = owner.Is<Item>() && owner->GetComponentInChildren<Character>();
  // An item with a character in it does not go onto anything that belongs to an item.
  if (hasRider && target->GetComponentInParent<Item>()) return false;

  // `MagnetTakesIt` let an occupied magnet through for this setting, so its earlier object has to
  // come off before the new one goes on.
  if (target.Is<Magnet>() && DetachPreviouslyAttached) {
    for (Ref<Node> child : target->transform()->Children()) {
      if (auto previous = child->GetComponent<ComponentContainer>())
        previous->DepthSorting.DetachFromParentDepthSorter();
    }
  }
  owner->DepthSorting.AttachToParentDepthSorter(target->transform());
  return true;
}

void AttachableComponent::FlyToWrappingSpot(Ref<WrappingSpot> spot) {
  Vec3 goal = spot->SurfaceCollider.GetCollider2D()->WorldBounds().center;
  // The goal is for the object's origin, so the offset is taken off to put its bottom at the
  // centre. With the centre at y 4 and an offset of -1 the origin goes to 5.
  goal.y -= owner->GroundBox()->GetOffsetToBottom().y;
  owner->StartCountedRoutine(owner->ArcToGoal(spot, MyTransform->Position(), goal, /*flyTime=*/0.25f,
                                              /*heightOffset=*/1.5f,
                                              /*bounce=*/true, /*playSound=*/true, /*instantSortAtLerptime=*/1));
  owner->PostBounce.Set(spot, &WrappingSpot::CreateWrapper);
}

bool AttachableComponent::ComponentContainerIsAttachableType(Ref<ComponentContainer> container) {
  return container.Is<Hand>() || container.Is<Container>() || container.Is<HatSpot>() || container.Is<MaskSpot>() ||
         container.Is<Hook>() || container.Is<Magnet>() || container.Is<SaddleSpot>() || container.Is<DiscSpot>();
}

bool AttachableComponent::Reaches(Ref<CollisionArea> area) const {
  // An object without a detection area reaches nothing.
  return AttachDetectionArea && AttachDetectionArea->Touches(area);
}

bool AttachableComponent::IsBehindScenery(const ComponentContainer& target) const {
  return SceneBlocker::DoesOverlapWithSceneBlockers(owner->GroundBox(), target.transform()->Position().z, MyTransform);
}

bool AttachableComponent::HasAllowingTagSet(Ref<ComponentContainer> target) const {
  const Ref<Vimo::TagBehaviour> tags = owner->TagBehaviour;
  const auto refused = target->UnAcceptableTagsBehaviour;
  // A refused tag outweighs any accepted one.
  if (refused && tags && tags->MatchesTagInSet(refused->UnAcceptableTags)) return false;

  const auto wanted = target->AcceptableTagsBehaviour;
  const bool isWanted = wanted && tags && tags->MatchesTagInSet(wanted->AcceptableTags);
  // A strict object needs a matching tag on a hook, but elsewhere only a receiver that has a list
  // of accepted tags, whatever that list holds.
  if (tags && tags->StrictHangable) return target.Is<Hook>() ? isWanted : static_cast<bool>(wanted);
  // Other objects pass when they match or when the receiver asks for nothing. An untagged object
  // is therefore turned away by a list with entries.
  return isWanted || !wanted || wanted->AcceptableTags.Empty();
}

// Hands.

bool AttachableComponent::CanAttachToHand() const {
  if (!AttachToHand) return false;
  for (auto surface : owner->GetComponentsInChildren<VudizSurface>()) {
    // Anything on a surface meant for characters keeps the whole object out of hands.
    if (surface->CanHaveCharacterOnIt() && surface->AttachedThingsCount() > 0) return false;
  }
  if (!OnlyWhenStacked) return true;
  auto stack = owner->GetComponentInChildren<Container>();
  // With `OnlyWhenStacked`, an object without a container, or with an empty one, cannot be held.
  return stack && stack->HasContent;
}

bool AttachableComponent::CanBeHeldByCharacter(Ref<Character> character) const {
  // The character's age gives a flag that the mask has to cover. The default of -1 has all bits
  // set and so admits every age.
  return SurfaceCollider::AreCharacterFloorFlagsCoveredByLayermask(
      SurfaceCollider::GetCharacterFloorFlagFromCharacterAge(character->GetAge()), CharactersAllowedToHoldFlags);
}

bool AttachableComponent::HandTakesIt(Ref<Hand> hand) const {
  if (hand->Sleeping || !hand->IsVacant() || !Reaches(hand->HandArea)) return false;
  if (hand->Owner == owner || IsBehindScenery(*hand)) return false;
  if (auto character = hand->Owner.As<Character>()) {
    // An object for both hands needs the second hand free as well, though only one becomes its
    // parent.
    if (owner->HasTag(Tag::OccupyBothHands) && !character->BothHandsVacant()) return false;
    if (!CanBeHeldByCharacter(character) || !character->HasVacantHand()) return false;
  }
  auto carried = owner.As<Character>();
  // A baby goes only into a character's hand that is not a baby's. Everything else has passed by
  // now.
  return !carried || !carried->IsBaby() || (hand->IsCharactersHand && !hand->IsBabysHand);
}

// Hooks and magnets.

/// Not while something stands on it.
bool AttachableComponent::CanHang() const {
  if (!Hangable) return false;
  auto container = owner->GetComponentInChildren<Container>();
  if (container && container->Type == Container::ContainerType::Stackable && container->HasContent) return false;
  auto surface = owner->GetComponentInChildren<ToggleableItemSurface>();
  return !surface || surface->AttachedThingsCount() == 0;
}

bool AttachableComponent::HookTakesIt(Ref<Hook> hook) const {
  // A hook without an area counts as a single point, which has to lie inside the object's
  // detection area.
  const bool isOver = hook->hangArea
                          ? Reaches(hook->hangArea)
                          : AttachDetectionArea && AttachDetectionArea->Contains(hook->transform()->Position());
  if (!isOver || !hook->CanHangMoreStuff() || (!hook->doesIgnoreBlockerAreas && IsBehindScenery(*hook))) return false;
  if (auto carrier = hook->GetComponentInParent<PlaysetObject>(); carrier && carrier->IsInWater()) return false;
  auto item = owner.As<Item>();
  const bool isClothing = item && item->ClothingComponent.Enabled;
  // Clothing and other things have separate permissions, and the tags have to agree in both cases.
  return (isClothing ? hook->canHangClothes : hook->CanHangMisc) && HasAllowingTagSet(hook);
}

bool AttachableComponent::MagnetTakesIt(Ref<Magnet> magnet) const {
  if (!magnet->IsVacant()) {
    // An occupied magnet is considered only if the object may replace what is there, and then only
    // with a single child that is not an item still falling.
    if (!DetachPreviouslyAttached) return false;
    if (magnet->transform()->ChildCount() > 1) {
      Log::Warning(
          "this part of the attach-code was made for tractor tools and might break with more than 1 child. Please fix "
          "me.");
      return false;
    }
    if (auto previous = magnet->GetComponentInChildren<Item>(); previous && previous->IsFalling) return false;
  }
  return Reaches(magnet->MagnetArea) && HasAllowingTagSet(magnet);
}

// Containers.

bool AttachableComponent::FindSpecialSurfaces(const PlaysetObject::CollisionHits& hits, bool goingUp) {
  if (!AttachToContainer || owner->IsInWater()) return false;
  for (const auto& [container, collider, point] : HitsInOrder<Container>(hits, goingUp)) {
    if (HasSunk(container) || FailedContainerTest(container)) continue;
    float bottom;
    {
      // The bottom is measured at the angle the object would have inside, since turning it moves
      // its lowest point. The block ends the trial before the next test.
      TrialPose trial(MyTransform, ContainedAngle(*container));
      bottom = owner->GroundBox()->GetBottomVudizPoint().y;
    }
    // The distance counts both ways. With a limit of 2, a bottom at y 5 and a hit at y 2.5 are 2.5
    // apart, and the search goes on to the next hit.
    if (std::abs(bottom - point.y) > owner->MaxDropDistance || IsBlockedByScene(container, owner->GroundBox()))
      continue;
    owner->MoveToCollider(point, &container->Surface);
    return true;
  }
  return false;
}

bool AttachableComponent::CanPutInContainer(Ref<CollisionArea> area, Ref<Container> container) const {
  // The container test comes last because it can make a full container shake, which should not
  // happen to one that is out of reach or hidden.
  return area && area->Touches(container->ContainerArea) && !IsBlockedByScene(container, owner->GroundBox()) &&
         !FailedContainerTest(container);
}

bool AttachableComponent::FailedContainerTest(Ref<Container> container) const {
  const auto item = owner.As<Item>();
  // Only items go into containers, and not into one that is part of the item itself.
  if (!item || !container->IsEnabled() || container->transform()->IsChildOf(MyTransform)) return true;
  if (!container->HasRoomFor(item) || !IsContainerSurfaceBigEnough(container)) return true;
  if (auto holder = container->Owner.As<Item>()) {
    // Food that serves as a container takes only food.
    if (holder->Trashable.Edible && !item->Trashable.Edible) return true;
    // Clothing does not take things while it is touched. The exact class is compared, so types
    // derived from `Item` are exempt.
    if (&holder->Class() == &TypeOf<Item>() && holder->ClothingComponent.Enabled && holder->IsBeingTouched())
      return true;
  }
  if (!HasAllowingTagSet(container)) return true;
  auto grower = container->GetComponentInParent<CropGrower>();
  // A grower that is switched off takes only seeds and fertilizer; one that is on has no such
  // limit.
  return grower && !grower->Tappable.IsOn() && !item->Seed.Enabled && !item->Seed.IsFertilizer;
}

bool AttachableComponent::IsContainerSurfaceBigEnough(Ref<Container> container) const {
  // Fertilizer, and a hat put on a hat, go in without regard to width.
  if (auto item = owner.As<Item>(); item && container->CanBeFertilized && item->Seed.IsFertilizer) return true;
  if (auto holder = container->Owner.As<Item>(); holder && AttachToHead && holder->Attachable.AttachToHead) return true;
  // The width is judged at the angle the object would take inside.
  TrialPose trial(MyTransform, ContainedAngle(*container));
  return container->IsWideEnoughToContain(owner);
}

/// The local angle that the object would take inside.
float AttachableComponent::ContainedAngle(const Container& container) const {
  // A locked rotation comes first, so such an object keeps its present angle even in a cooking
  // container.
  if (owner->RotationLocked()) return MyTransform->LocalEulerAngles().z;
  if (auto item = owner.As<Item>(); item && item->Trashable.Edible && container.IsCookingContainer)
    return item->OnShelfRotation;
  return container.Type == Container::ContainerType::Stackable ? StackedRotationAngle : ContainedRotationAngle;
}

bool AttachableComponent::IsBlockedByScene(Ref<Container> container, Ref<CollisionArea> groundBox) const {
  Ref<Collider> collider = container->GetComponent<Collider>();
  TrialPose trial(MyTransform);
  // Tries the object at its own x and at the top of the container's collider: x 3 over a collider
  // that ends at y 2 gives the point (3, 2), which is then clamped to the collider.
  const Vec2 top{MyTransform->Position().x, collider->WorldBounds().Max().y};
  MyTransform->SetPosition(owner->VudizCollisionDetector.GetClampedPosition(collider, top));
  return SceneBlocker::DoesOverlapWithSceneBlockers(groundBox, container->transform()->Position().z, MyTransform);
}

// Bins.

bool AttachableComponent::ThrowInTrash(Ref<Item> item) const {
  // In the home's edit mode a visible trash area under the object takes it straight away, before
  // the detection area and the contents are looked at.
  if (auto home = HDSceneManager::Instance(); home && home->IsEditModeActive() && home->TrashArea &&
                                              home->TrashArea->IsVisible() &&
                                              home->TrashArea->IsTransformInsideArea(MyTransform)) {
    home->TrashSmallItem(item);
    return true;
  }
  if (!item->Trashable.trashDetectionArea || item->Trashable.ContainsUnthrowable()) return false;
  Ref<Trash> bin = FrontmostThat(Trash::AllTrashSpots, [&](Ref<Trash> trash) { return TrashTakesIt(trash, item); });
  if (bin) item->Trashable.ThrowAway(bin->transform());
  return static_cast<bool>(bin);
}

bool AttachableComponent::TrashTakesIt(Ref<Trash> trash, Ref<Item> item) const {
  // `ThrowInTrash` has checked that the detection area exists before it asks any bin.
  const Bounds area = item->Trashable.trashDetectionArea->GetBounds();
  const Bounds opening = trash->Surface.GetCollider2D()->WorldBounds();
  // The boxes have to overlap, with the opening extended upwards by the drop distance. For an
  // opening that ends at y 3 and a distance of 2, an item whose bottom is at y 5 still counts and
  // one at 5.1 does not.
  const bool isOver = area.Max().x >= opening.Min().x && area.Min().x <= opening.Max().x &&
                      area.Min().y <= opening.Max().y + trash->MaxDropDistance && area.Max().y >= opening.Min().y;
  if (!isOver || !trash->Takes(*item) || IsBehindScenery(*trash)) return false;
  // A shredder takes only food and paper, in addition to the tests that hold for every bin.
  return !trash.Is<PaperShredder>() || item->Trashable.Edible || item->HasTag(Tag::Paper);
}
