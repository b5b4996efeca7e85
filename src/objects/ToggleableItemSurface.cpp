/*
 * Switches an item's surface on or off as the item is held, hung, touched or landed. Each event
 * picks a state field, and Take passes it through Enable or TryDisable to Show, which sets State,
 * the node and the animation. Touching and landing drive otherSurfaces too, while a change of
 * parent affects this surface alone. Owner must be set, since its touch parser is used throughout.
 */
#include "objects/ToggleableItemSurface.h"

#include "characters/Hand.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Hook.h"
#include "objects/Item.h"
#include "persistence/Persist.h"

DESCRIBE_ENUM(ToggleableItemSurface::StateEnum, Off, On);
DESCRIBE(ToggleableItemSurface, VudizSurface, State, InHandState, OnHookState, TouchingState, GroundState, Animator,
         MeshAnimationAsset, Owner, canBeLiftedWhenThingsAreAttached, useHookStateOnShelf, dontToggleOnTag,
         requireTapStateToBeTrue, otherSurfaces);
PERSIST(ToggleableItemSurface::SerializableToggleableItemSurface, ComponentContainer::SerializableBaseCC,
        SerializableToggleableItemSurface, state);

void ToggleableItemSurface::OnActivate() {
  if (Animator) Animator->SetAnimation(MeshAnimationAsset);
  Owner->ItemSurface = this;
  VudizSurface::OnActivate();
}

void ToggleableItemSurface::OnFirstFrame() {
  VudizSurface::OnFirstFrame();
  if (!Owner->transform()->Parent()) return;
  // Replays the attachment for an item that starts inside a parent, so that the surface takes the
  // state for that parent.
  if (auto parent = Owner->ParentContainer()) OnOwnerItemAttachedToCC(parent);
  Owner->TouchParser->TouchBusy = false;
}

Shared<ComponentContainer::SerializableInternalCC> ToggleableItemSurface::ConstructSerializableObject() {
  return MakeShared<SerializableToggleableItemSurface>();
}

void ToggleableItemSurface::Enable(bool force) {
  // Force overrides only the test for being on already; a shut owner still refuses when
  // requireTapStateToBeTrue is set.
  if ((State == StateEnum::On && !force) || (requireTapStateToBeTrue && Owner->IsShut())) return;
  Owner->TouchParser->ActivateDefaultTouchArea();
  Show(StateEnum::On);
}

bool ToggleableItemSurface::TryDisable(bool force) {
  if (State == StateEnum::Off && !force) return false;
  Owner->TouchParser->ActivateAlternativeArea();
  Show(StateEnum::Off);
  return true;
}

void ToggleableItemSurface::Show(StateEnum state) {
  State = state;
  node()->SetActive(state == StateEnum::On);
  // The node has already been switched; only the animation is held back while things are attached.
  if (!Animator || AttachedThingsCount() > 0) return;
  Animator->SetLoop(0);
  Animator->Jump(static_cast<int>(state));
}

void ToggleableItemSurface::Take(StateEnum state, bool force) {
  if (state == StateEnum::On) {
    Enable(force);
  } else {
    TryDisable(force);
  }
}

void ToggleableItemSurface::TakeWithOthers(StateEnum ToggleableItemSurface::* state) {
  Take(this->*state);
  for (Ref<VudizSurface> surface : otherSurfaces) {
    // Each surface reads its own field of the same name, so they may go different ways. Calling
    // Take keeps surfaces that list each other from recursing.
    if (auto other = surface.As<ToggleableItemSurface>()) other->Take((*other).*state);
  }
}

void ToggleableItemSurface::Touching() { TakeWithOthers(&ToggleableItemSurface::TouchingState); }

void ToggleableItemSurface::OnLanded(Ref<PlaysetObject>) { TakeWithOthers(&ToggleableItemSurface::GroundState); }

// Parents other than a hand, a hook or an allowed shelf leave the state alone.
void ToggleableItemSurface::TakeStateFor(Ref<ComponentContainer> parent) {
  auto surface = parent.As<VudizSurface>();
  if (parent.Is<Hand>()) {
    Take(InHandState);
  } else if (parent.Is<Hook>() || (useHookStateOnShelf && surface && surface->Is(SurfaceType::Shelf))) {
    Take(OnHookState);
  }
}

void ToggleableItemSurface::OnOwnerItemAttachedToCC(Ref<ComponentContainer> parent) {
  VudizSurface::OnOwnerItemAttachedToCC(parent);
  TakeStateFor(parent);
}

void ToggleableItemSurface::OnOwnerItemDetachedFromCC(Ref<ComponentContainer> parent) {
  VudizSurface::OnOwnerItemDetachedFromCC(parent);
  // This is the parent being left, so leaving a hand takes InHandState again; GroundState comes
  // with OnLanded.
  TakeStateFor(parent);
}

void ToggleableItemSurface::AttachThing(Ref<ComponentContainer> thing) {
  VudizSurface::AttachThing(thing);
  if (!canBeLiftedWhenThingsAreAttached) Owner->TouchParser->TouchBusy = true;
}

void ToggleableItemSurface::DetachThing(Ref<ComponentContainer> thing) {
  VudizSurface::DetachThing(thing);
  auto isBare = [](Ref<VudizSurface> surface) { return surface->AttachedThingsCount() == 0; };
  // The busy flag is shared through the owner, so it is cleared only when the other surfaces are
  // empty too.
  if (isBare(this) && std::ranges::all_of(otherSurfaces, isBare)) Owner->TouchParser->TouchBusy = false;
}

Shared<ComponentContainer::SerializableInternalCC> ToggleableItemSurface::SerializableToggleableItemSurface::Clone(
    Record target) const {
  auto copy = GetObjAsType<SerializableToggleableItemSurface>(target);
  copy->state = state;
  return SerializableBaseCC::Clone(copy);
}

void ToggleableItemSurface::SerializableToggleableItemSurface::Save() {
  state = Live<ToggleableItemSurface>().State;
  SerializableBaseCC::Save();
}

void ToggleableItemSurface::SerializableToggleableItemSurface::Load() {
  auto& surface = Live<ToggleableItemSurface>();
  surface.State = state;
  // Forced because State already equals the loaded value, and an unforced call would return before
  // Show.
  surface.Take(state, true);
  SerializableBaseCC::Load();
}
