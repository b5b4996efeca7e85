/*
 * Turns an item's OnStain event into stains made by the StainMaker it names. OnCreate must find
 * the part enabled to store owner_; otherwise OnActivate and OnDeactivate find no owner and skip
 * the subscription.
 */
#include "objects/StainProducer.h"

#include "frame/ResourcePackageGeneral.h"
#include "objects/Item.h"
#include "objects/StainMaker.h"

DESCRIBE(StainProducer, KeloComponent, Enabled);

void StainProducer::OnCreate(Ref<ComponentContainer> container) {
  if (!Enabled) return;
  owner_ = container.As<Item>();
  KeloComponent::OnCreate(container);
}

void StainProducer::OnActivate() {
  if (owner_) owner_->OnStain.Add(this, &StainProducer::CreateStain);
}

void StainProducer::OnDeactivate() {
  if (owner_) owner_->OnStain.Remove(this, &StainProducer::CreateStain);
}

void StainProducer::CreateStain(Ref<PlaysetObject> /*landed*/, Ref<StainMaker> maker, float delay) {
  if (!maker) return;
  if (delay == 0) {
    maker->CreateStain(owner_, true, ResourcePackageGeneral::Instance()->Sfx_Stain);
  } else {
    // The maker runs the wait, and a stain made this way passes false where an immediate one
    // passes true.
    maker->StartCountedRoutine(CreateStainLater(maker, delay));
  }
}

Routine StainProducer::CreateStainLater(Ref<StainMaker> maker, float delay) {
  co_await Seconds(delay);
  maker->CreateStain(owner_, false, ResourcePackageGeneral::Instance()->Sfx_Stain);
}
