/*
 * Keeps the shared list of active magnets and follows its own depth sorter's attach and detach
 * events to know which item it holds. An attached item is sent moving to the magnet's pivot,
 * unless it is still loading.
 */
#include "objects/Magnet.h"

#include "objects/Item.h"

DESCRIBE(Magnet, ComponentContainer, MagnetArea, ForceRotation, ForcedRotation);

void Magnet::OnActivate() {
  AllMagnets.Add(this);
  if (!MagnetArea) Log::Error("{} is missing it's magnet area!", NodeName());
  DepthSorting.OnAttachPost.Add(this, &Magnet::AttachObject);
  DepthSorting.OnDetachPost.Add(this, &Magnet::DetachObject);
}

void Magnet::OnDeactivate() {
  AllMagnets.Remove(this);
  DepthSorting.OnAttachPost.Remove(this, &Magnet::AttachObject);
  DepthSorting.OnDetachPost.Remove(this, &Magnet::DetachObject);
}

void Magnet::AttachObject(Ref<ComponentContainer> object) {
  auto item = object.As<Item>();
  if (!item) return;
  if (!item->IsLoading()) Magnetize(item);
  item->Attachable.SafeAnimate(ItemAnimator::StateEnum::Held);
  attached_ = item;
}

/// In a swap, the new item arrives before the old one is reported gone.
void Magnet::DetachObject(Ref<ComponentContainer> object) {
  // With A held and B swapped in, `attached_` is already B when A's leaving is reported, so B
  // stays.
  if (object == attached_) attached_ = nullptr;
}

void Magnet::Magnetize(Ref<Item> item) {
  // The separate flag lets a forced angle of 0 count: an item whose own angle is 30 then still
  // turns to 0.
  const float angle = ForceRotation ? ForcedRotation : item->Attachable.MagnetRotation;
  item->StartCountedRoutine(item->MoveToPivotAndRotate(angle, item->Attachable.MagnetTransform));
}
