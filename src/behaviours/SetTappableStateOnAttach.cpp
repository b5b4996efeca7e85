/*
 * Sets an item's switch to State when it is attached to a parent of the chosen kind, and
 * optionally to the opposite when it is detached. ShouldDoStuff is the common filter for
 * attaching, detaching and the check on the first frame. That check covers an item that already
 * sits on its parent. With LockTappableOnAttach, the switch's MyEnabled goes off on attaching and
 * comes back on detaching.
 */
#include "behaviours/SetTappableStateOnAttach.h"

#include "characters/Hand.h"
#include "characters/MaskSpot.h"
#include "objects/AttachableComponent.h"
#include "objects/Hook.h"
#include "objects/Item.h"

DESCRIBE_ENUM(SetTappableStateOnAttach::AttachTypeEnum, None, All, Hand, Hook, Face);
DESCRIBE(SetTappableStateOnAttach, Behaviour, OnAttachTo, State, SetOppositeOnDetach, LockTappableOnAttach);

using StateEnum = TappableObject::StateEnum;

// The node must carry an Item, since the subscriptions and handlers all work on ownerItem_.
void SetTappableStateOnAttach::OnCreate() { ownerItem_ = GetComponent<Item>(); }

void SetTappableStateOnAttach::OnActivate() {
  ownerItem_->OnAttachedTo.Add(this, &SetTappableStateOnAttach::OnAttach);
  ownerItem_->OnDetachedTo.Add(this, &SetTappableStateOnAttach::OnDetach);
}

void SetTappableStateOnAttach::OnDeactivate() {
  ownerItem_->OnAttachedTo.Remove(this, &SetTappableStateOnAttach::OnAttach);
  ownerItem_->OnDetachedTo.Remove(this, &SetTappableStateOnAttach::OnDetach);
}

// An item loaded in a hand shows its state without a sound.
void SetTappableStateOnAttach::OnFirstFrame() {
  const Ref<Node> parentNode = transform()->Parent();
  const Ref<ComponentContainer> parent = parentNode ? parentNode->GetComponent<ComponentContainer>() : nullptr;
  // The attachable check matters most for All, because ShouldDoStuff then accepts whatever
  // container the item happens to lie under.
  if (!parent || !AttachableComponent::ComponentContainerIsAttachableType(parent) || !ShouldDoStuff(parent)) return;
  if (LockTappableOnAttach) ownerItem_->Tappable.MyEnabled = false;
  ownerItem_->Tappable.SetState(State, /*silently=*/true, /*remotely=*/true);
}

bool SetTappableStateOnAttach::ShouldDoStuff(Ref<ComponentContainer> parent) const {
  switch (OnAttachTo) {
    case AttachTypeEnum::None: return false;
    case AttachTypeEnum::All: return true;
    case AttachTypeEnum::Hand: return parent && parent.As<Hand>();
    case AttachTypeEnum::Hook: return parent && parent.As<Hook>();
    case AttachTypeEnum::Face: return parent && parent.As<MaskSpot>();
  }
  // Each enumerator returns above, so only a number outside the enum gets here.
  Log::Error("{} hasn't been properly implemented yet!", static_cast<int>(OnAttachTo));
  return false;
}

void SetTappableStateOnAttach::OnAttach(Ref<ComponentContainer> newParent) {
  if (!ShouldDoStuff(newParent)) return;
  if (LockTappableOnAttach) ownerItem_->Tappable.MyEnabled = false;
  ownerItem_->Tappable.SetState(State, false, /*remotely=*/true);
}

void SetTappableStateOnAttach::OnDetach(Ref<ComponentContainer> oldParent) {
  if (!ShouldDoStuff(oldParent)) return;
  // The lock comes off even when SetOppositeOnDetach is false; the item then keeps its state but
  // can be switched again.
  if (LockTappableOnAttach) ownerItem_->Tappable.MyEnabled = true;
  if (SetOppositeOnDetach) {
    // With State On the item goes Off; with another State it goes On.
    ownerItem_->Tappable.SetState(State == StateEnum::On ? StateEnum::Off : StateEnum::On, false, /*remotely=*/true);
  }
}
