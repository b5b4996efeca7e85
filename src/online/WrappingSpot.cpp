/*
 * Puts items into freshly spawned wrappers. Wrapping on a spot and wrapping with a given template
 * both end in `_CreateWrapper`, which spawns the wrapper, lines it up with the item, attaches it,
 * and only then moves the item inside and deactivates it. `Wrapping::UnWrap` later undoes this.
 * Spots also enter themselves in a shared list while they are active.
 */
#include "online/WrappingSpot.h"

#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "persistence/VimoSerialization.h"
#include "placement/CollisionArea.h"
#include "puzzles/Pet.h"

DESCRIBE(WrappingSpot, VudizSurface, WrappingTemplateReferences, PetSpecificWrappingTemplateReference, WrappingArea);

void WrappingSpot::OnCreate() {
  // The type is set before the base class is created, so that it is in place for whatever that
  // does with the collider.
  SurfaceCollider.Type = SurfaceCollider::SurfaceType::WrappingArea;
  VudizSurface::OnCreate();
  if (!WrappingArea) Log::Error("{} is missing it's wrapping area!", NodeName());
  if (WrappingTemplateReferences.Empty()) Log::Error("{} is missing it's Wrappings objects!", NodeName());
}

void WrappingSpot::OnActivate() {
  VudizSurface::OnActivate();
  AllWrappingSpots.Add(this);
}

void WrappingSpot::OnDeactivate() {
  VudizSurface::OnDeactivate();
  AllWrappingSpots.Remove(this);
}

void WrappingSpot::CreateWrapper(Ref<PlaysetObject> object) {
  if (!object) return;
  // Inactive children count too, so a hidden pet also selects the pet's template.
  const bool carriesPet = static_cast<bool>(object->GetComponentInChildren<Pet>(Search::IncludeInactive));
  if (carriesPet && PetSpecificWrappingTemplateReference.HasReference()) {
    return _CreateWrapper(PetSpecificWrappingTemplateReference, object.As<Item>(), this, false, true);
  }
  if (WrappingTemplateReferences.Empty()) return;
  // The upper bound has to be excluded: three templates give the indices 0 to 2.
  const KeloTemplateReference& chosen = WrappingTemplateReferences[Random::Int(0, WrappingTemplateReferences.Count())];
  // An object that is no item becomes null in the cast, and `_CreateWrapper` then does nothing.
  _CreateWrapper(chosen, object.As<Item>(), this, false, true);
}

void WrappingSpot::CreateWrapperWithTemplate(Ref<PlaysetObject> object, const KeloTemplateReference& wrapperTemplate,
                                             bool delayed, bool useItemRotation, bool playFx) {
  const auto item = object.As<Item>();
  if (!item) return;
  if (delayed) {
    item->StartCountedRoutine(_CreateWrapperDelayed(wrapperTemplate, item, useItemRotation, playFx));
  } else {
    _CreateWrapper(wrapperTemplate, item, {}, useItemRotation, playFx);
  }
}

// The template reference is taken by value, since the routine goes on in the next frame, when the
// caller's own may be gone.
Routine WrappingSpot::_CreateWrapperDelayed(KeloTemplateReference wrapperTemplate, Ref<Item> item, bool useItemRotation,
                                            bool playFx) {
  co_await NextFrame();
  // The item may have been destroyed during the wait.
  if (item) _CreateWrapper(wrapperTemplate, item, {}, useItemRotation, playFx);
}

void WrappingSpot::_CreateWrapper(const KeloTemplateReference& wrapperTemplate, Ref<Item> item, Ref<WrappingSpot> spot,
                                  bool useItemRotation, bool playFx) {
  if (!item) return;
  const Ref<Node> original = VimoSerialization::LoadFromBundle(wrapperTemplate.GetPath());
  if (!original) {
    return Log::Error("{} cannot be wrapped: there is no wrapper template {}", item->NodeName(),
                      wrapperTemplate.KeloTemplateGUID);
  }
  const Ref<Node> itemNode = item->transform();
  const Ref<Node> made =
      VimoExtensions::SpawnUniqueAt(original, itemNode->Position(), {1, 0, 0, 0}, wrapperTemplate.KeloTemplateGUID);
  const Ref<Item> wrapper = made ? made->GetComponent<Item>() : nullptr;
  if (!wrapper) return;
  if (useItemRotation) CSTransform::SetLocalEulerAngleZ(made, itemNode->LocalEulerAngles().z);

  // It stands where the item stood.
  const Ref<CollisionArea> itemFoot = item->GroundBox(), wrapperFoot = wrapper->GroundBox();
  if (itemFoot && wrapperFoot) {
    // The bracket is the height of the wrapper's origin above its bottom. With the item's bottom
    // at 1 and a wrapper at y 5 whose bottom is at 4.2, y becomes 1.8 and the wrapper's bottom is
    // at 1.
    const float y = itemFoot->GetBottomVudizPoint().y + (made->Position().y - wrapperFoot->GetBottomVudizPoint().y);
    CSTransform::SetY(made, y);
  }
  // `SpawnUniqueAt` has put the wrapper in front of everything, so it is brought back to the
  // item's depth.
  CSTransform::SetZ(made, itemNode->Position().z);
  if (playFx) wrapper->WrappingComponent.PlayWrapEffects();

  if (spot) {
    wrapper->DepthSorting.AttachToParentDepthSorter(spot->transform());
  } else if (const Ref<Node> parent = itemNode->Parent()) {
    // The wrapper takes the item's place among its siblings. The index must be read before the
    // item is detached below.
    wrapper->DepthSorting.AttachToParentDepthSorter(parent, false, itemNode->SiblingIndex());
  } else {
    wrapper->BoxCastDown();
  }
  wrapper->WrappingComponent.SetContainedItem(itemNode);
  item->DepthSorting.DetachFromParentDepthSorter();
  item->DepthSorting.AttachToParentDepthSorter(made);
  // Cleared before the item goes inactive, so that it does not come out of the wrapper still
  // marked as busy.
  if (item->TouchParser) item->TouchParser->TouchBusy = false;
  // This comes last, once the item is attached inside. `Wrapping::Release` makes it active again.
  itemNode->SetActive(false);
}
