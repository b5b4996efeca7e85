/*
 * Hands out copies of its templates and keeps count of them. Dispense puts an item on the dispense
 * place to wait; the item's first touch calls Dispense again, and its destruction calls Restock.
 * Copies are made in GetNewDispensible alone, which ties the item to this dispenser, records its
 * ID and lowers the count. The count and the IDs are saved together, and loading uses the IDs to
 * settle which items go back into stock.
 */
#include "tappables/Dispenser.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "frame/Extensions.h"
#include "frame/PlaysetScene.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "persistence/Persist.h"

using DispenserRecord = Dispenser::SerializableDispenser;

DESCRIBE(Dispenser, ComponentContainer, DispenseTemplateReferences, isOrderedDispenser, NumberOfDispenseObjects,
         DispenseTransform, dispenseRotation, DispenseParticles, dispenseObjectHasCustomFrame, OnDispenseSound,
         LastItemDispenseTransform, HideThisOnLastItem, numberOfObjectsAnimator, AutoDispenseArea);
PERSIST(DispenserRecord, ComponentContainer::SerializableInternalCC, SerializableDispenser, NumberOfDispenseObjects,
        SpawnedIDs);

namespace {

void PutDispensedUnder(Ref<Item> item, Ref<Node> parent, float z) {
  CSTransform::SetZ(item->transform(), z);
  item->DepthSorting.AttachToParentDepthSorter(parent);
}

Ref<Item> FirstItemUnder(Ref<Node> place) {
  return place && place->ChildCount() > 0 ? place->Child(0)->GetComponent<Item>() : nullptr;
}

}  // namespace

void Dispenser::OnEditorValidate() {
  ComponentContainer::OnEditorValidate();
  // In order, each template is given once, so the stock is the number of templates.
  if (isOrderedDispenser) NumberOfDispenseObjects = DispenseTemplateReferences.Count();
  if (!DispenseTransform) DispenseTransform = transform();
  dispenseContainer_ = DispenseTransform->GetComponent<Container>();
  if (dispenseContainer_) return;
  if (DispenseTransform->ChildCount() > 0) {
    Log::Error("DispenseTransforms must not have any children at start, unless it's a Container! ({})", node()->Path());
  }
  if (!DispenseTransform->GetComponent<ComponentContainer>()) {
    Log::Error("{}'s dispenser transform has no component container!", NodeName());
  }
}

void Dispenser::OnActivate() {
  if (AutoDispenseArea) AllDispensers.Add(this);
}

void Dispenser::OnDeactivate() { AllDispensers.Remove(this); }

void Dispenser::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // An item already at either place, such as a restored one, keeps a second from being made.
  if (FirstItemUnder(LastItemDispenseTransform)) {
    if (HideThisOnLastItem) HideThisOnLastItem->SetActive(false);
  } else if (!IsPlaceTaken()) {
    Dispense(true);
  }
  if (dispenseObjectHasCustomFrame) {
    if (Ref<MeshAnimator> animator = DispenseTransform->GetComponentInChildren<MeshAnimator>()) animator->Jump(1);
  }
  TryUpdateNumberOfObjectsAnimator();
}

/// An item that is being taken is still a child when it asks for the next, so one child does not count.
bool Dispenser::DoesDispenseTransformHaveAttachedObject() const {
  return dispenseContainer_ ? dispenseContainer_->HasContent : DispenseTransform->ChildCount() > 1;
}

// `except` is for an item that is being destroyed but is still a child.
bool Dispenser::IsPlaceTaken(Ref<Item> except) const {
  if (dispenseContainer_ && dispenseContainer_->HasContent) return true;
  // A container has children of its own, and hears of a restored item only after its first frame.
  return std::ranges::any_of(DispenseTransform->Children(), [&](Ref<Node> child) {
    const Ref<Item> item = child->GetComponent<Item>();
    // A child that is no item blocks a plain place, while in a container it is just one of the
    // container's parts.
    return item ? item != except : !dispenseContainer_;
  });
}

Ref<Item> Dispenser::Dispense(bool silently) {
  if (!CanDispense() || DoesDispenseTransformHaveAttachedObject()) return {};
  // The last item may wait at a place of its own. The next call moves it to the normal place as it
  // is, with no new copy and no change to the count.
  if (const Ref<Item> last = FirstItemUnder(LastItemDispenseTransform)) {
    last->DepthSorting.AttachToParentDepthSorter(DispenseTransform);
    last->transform()->SetLocalPosition(Vec3(0));
    if (HideThisOnLastItem) HideThisOnLastItem->SetActive(true);
    return last;
  }

  // Must be read before GetNewDispensible lowers the count.
  const bool isLast = NumberOfDispenseObjects == 1;
  const Ref<Node> place = isLast && LastItemDispenseTransform ? LastItemDispenseTransform : DispenseTransform;
  if (isLast && HideThisOnLastItem) HideThisOnLastItem->SetActive(false);
  const Ref<Item> item = GetNewDispensible(XY(place->Position()));
  // The depth is that of DispenseTransform even at the last item's place.
  PutDispensedUnder(item, place, DispenseTransform->Position().z);
  item->Tappable.SyncLoadStateWhenInstantiated();
  item->DispensedComponent.SetWaiting(true);
  if (silently) return item;

  // Particles with a parent stand in the scene and are played there; without one they are a
  // template to copy.
  if (DispenseParticles && DispenseParticles->Parent()) {
    DispenseParticles->GetComponent<ParticleSystem>()->Play();
  } else {
    SpawnParticlesOn(item);
  }
  OnDispenseSound.Play();
  return item;
}

Ref<Item> Dispenser::GetNewDispensible(Vec2 position) {
  const int count = DispenseTemplateReferences.Count();
  const KeloTemplateReference& reference =
      DispenseTemplateReferences[isOrderedDispenser ? count - NumberOfDispenseObjects : Random::Int(0, count)];
  const Ref<Node> original = reference.GetTemplate();
  // Thrown before the count and the IDs change, so both still agree.
  if (!original) {
    throw Fault(fmt::format("Object {} failed to load dispensible prefab {}", NodeName(), reference.KeloTemplateGUID));
  }
  const Ref<Item> item =
      VimoExtensions::SpawnUniqueAt(original, WithZ(position), FromEuler(dispenseRotation), reference.KeloTemplateGUID)
          ->GetComponent<Item>();
  item->DispensedComponent.DispensedFrom = this;
  spawnedIDs_.Add(item->MySaveState.MyID);
  --NumberOfDispenseObjects;
  TryUpdateNumberOfObjectsAnimator();
  return item;
}

void Dispenser::SpawnParticlesOn(Ref<Item> item) const {
  if (!DispenseParticles) return;
  const Ref<Node> particles = VimoExtensions::SpawnUniqueAt(DispenseParticles, item->transform()->Position());
  if (Ref<ComponentContainer> sorted = particles->GetComponent<ComponentContainer>()) {
    sorted->DepthSorting.AttachToParentDepthSorter(item->transform());
  } else {
    particles->SetParent(item->transform());
  }
  // Comes after the particles are attached, so that they are there when the thickness is worked
  // out.
  item->DepthSorting.CalculateBaseThickness();
}

void Dispenser::TryUpdateNumberOfObjectsAnimator() {
  if (!numberOfObjectsAnimator) return;
  const int total = NumberOfDispenseObjects + spawnedIDs_.Count();
  // The total stays the same, as an item moves between the count and the IDs. With 3 in stock and
  // 1 out, fullness is 0.75, and a LastIndex of 8 gives frame 2. Full stock shows frame 0. A total
  // of 0 counts as full, which avoids dividing by zero.
  const float fullness = total == 0 ? 1 : static_cast<float>(NumberOfDispenseObjects) / static_cast<float>(total);
  numberOfObjectsAnimator->Jump(
      FloorToInt(Lerp(static_cast<float>(numberOfObjectsAnimator->LastIndex()), 0, fullness)));
}

void Dispenser::DispenseAndRelease(Ref<Container> target) {
  if (Time::Now() < coolDownEnd_) return;
  // An item that already waits is used before a new one is made. Without a target, the call only
  // sees to it that one is there.
  Ref<Item> item = FirstItemUnder(DispenseTransform);
  if (!item) item = FirstItemUnder(LastItemDispenseTransform);
  if (!item) item = Dispense();
  if (!target || !item) return;

  if (CombineWithContentOf(target, item)) {
    // OnFirstTouch isn't called on this branch, so the next item is asked for here.
    Dispense();
  } else if (target->HasRoomForSomething() && !item->Attachable.FailedContainerTest(target)) {
    PutDispensedUnder(item, target->transform(), target->transform()->Position().z);
    item->DispensedComponent.OnFirstTouch();
  } else {
    return;
  }
  // Reached only when the item was combined or placed, so a failed try can be repeated at once.
  coolDownEnd_ = Time::Now() + COOL_DOWN_TIME;
}

bool Dispenser::CombineWithContentOf(Ref<Container> target, Ref<Item> item) {
  // Stops at the first success, so the item is not combined a second time.
  return std::ranges::any_of(target->GetComponentsInChildren<Item>(),
                             [&](Ref<Item> content) { return content->Combine.Enabled && item->Combine.Combine(); });
}

void Dispenser::DispenseRemotely(float x, float y, Ref<Container> container) {
  if (!CanDispense()) return;
  const Ref<Item> item = GetNewDispensible({x, y});
  // The item skips the dispense place and never waits, so its first touch must not bring another.
  item->DispensedComponent.DispenseNewOnFirstTouch = false;
  if (container) {
    PutDispensedUnder(item, container->transform(), container->transform()->Position().z);
  } else {
    item->BoxCastDown();
  }
  SpawnParticlesOn(item);
  OnDispenseSound.Play();
}

void Dispenser::Restock(Ref<Item> item) {
  if (!PlaysetScene::CacheScene()->RemoveFromActiveDict(item->MySaveState.MyID)) {
    Log::Error("Failed to remove {} from cache dict!", item->NodeName());
  }
  spawnedIDs_.Remove(item->MySaveState.MyID);
  ++NumberOfDispenseObjects;
  TryUpdateNumberOfObjectsAnimator();
  // A count of 1 means that the stock had run out, so perhaps nothing waits. The item being
  // destroyed is still a child and is left out of the check.
  if (NumberOfDispenseObjects == 1 && !IsPlaceTaken(item)) Dispense();
}

Shared<ComponentContainer::SerializableInternalCC> Dispenser::ConstructSerializableObject() {
  return MakeShared<DispenserRecord>();
}

DispenserRecord::Record DispenserRecord::Clone(Record target) const {
  auto copy = GetObjAsType<DispenserRecord>(target);
  copy->NumberOfDispenseObjects = NumberOfDispenseObjects;
  copy->SpawnedIDs = SpawnedIDs;
  return SerializableInternalCC::Clone(copy);
}

void DispenserRecord::Save() {
  NumberOfDispenseObjects = Live<Dispenser>().NumberOfDispenseObjects;
  SpawnedIDs = Live<Dispenser>().spawnedIDs_;
  SerializableInternalCC::Save();
}

void DispenserRecord::Load() {
  Dispenser& dispenser = Live<Dispenser>();
  dispenser.NumberOfDispenseObjects = NumberOfDispenseObjects;
  dispenser.spawnedIDs_.Clear();
  PlaysetScene& cache = *PlaysetScene::CacheScene();
  for (const IDcomponent& id : SpawnedIDs) {
    // An ID without an active state stays listed as out; one with a state goes back into stock,
    // and the state is removed. A saved count of 2 with three IDs, one of them active, becomes 3
    // with two IDs: 5 in total both times.
    if (!cache.GetOrPopulateActiveStateDict().Contains(id)) {
      dispenser.spawnedIDs_.Add(id);
      continue;
    }
    ++dispenser.NumberOfDispenseObjects;
    if (!cache.RemoveFromActiveDict(id)) Log::Error("Failed to remove {} from cache dict!", id);
  }
  SerializableInternalCC::Load();
}
