/*
 * Opens a wrapper item and puts its contents back into the world. `OnCreate` takes note of the
 * owning item. `UnWrap` then releases the contained items where the wrapper stood, marks the frame
 * and may drop torn paper, and `Tick` destroys the wrapper in a later frame. Sounds and bursts
 * come from `ResourcePackageGeneral` where the wrapper has none of its own. The work depends on
 * `owner_`, which stays empty if the part is disabled at creation.
 */
#include "online/Wrapping.h"

#include "characters/Character.h"
#include "characters/Hand.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "online/WrappingSpot.h"
#include "online/WrappingTrashCounter.h"
#include "online/gifts/GiftBehaviour.h"
#include "placement/CollisionArea.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(Wrapping, KeloComponent, Enabled, TrashObject, ContainedItems, UnwrapParticles, OverrideWrapParticlesTemplate,
         UnwrapSound, OverrideWrapSound);

namespace {

constexpr float kBurstZ = -1;       ///< In front of what it bursts from.
constexpr float kTrashDrop = 0.5f;  ///< Below the wrapper.

// A missing clip is skipped, so callers can pass on the result of `SharedSound` without testing
// it.
void PlayAt(Ref<SoundClip> clip, Ref<Node> emitter, float delay = 0) {
  if (!clip) return;
  Ref<AudioParams> request = AudioParams::Create(clip, emitter);
  request->Delay = delay;
  AudioManager::Play(request);
}

/// A burst at `on`, which moves with it.
void Burst(Ref<Node> effectTemplate, Ref<Node> on) {
  if (!effectTemplate || !on) return;
  const Ref<Node> burst = Instantiate(effectTemplate, on->Position(), {1, 0, 0, 0}, on);
  CSTransform::SetLocalZ(burst, kBurstZ);
  if (Ref<ParticleSystem> particles = burst->GetComponent<ParticleSystem>()) particles->Play();
}

// The effect is named by a pointer to member, so one lookup serves them all. Without a package it
// gives null, which `Burst` accepts.
Ref<Node> SharedEffect(Ref<Node> ResourcePackageGeneral::* effect) {
  const Ref<ResourcePackageGeneral> package = ResourcePackageGeneral::Instance();
  return package ? (*package).*effect : nullptr;
}

Ref<SoundClip> SharedSound(Ref<SoundClip> ResourcePackageGeneral::* sound) {
  const Ref<ResourcePackageGeneral> package = ResourcePackageGeneral::Instance();
  return package ? (*package).*sound : nullptr;
}

}  // namespace

void Wrapping::OnCreate(Ref<ComponentContainer> container) {
  if (!Enabled) return;
  owner_ = container.As<Item>();
  AddSubComponents(UnwrapSound);
  KeloComponent::OnCreate(container);
}

void Wrapping::Tick() {
  // If it was unwrapped in frame 100, a tick in frame 100 does nothing and the first one from 101
  // on destroys it.
  if (!markDestroyFrame_ || Time::FrameCount() <= *markDestroyFrame_) return;
  // The mark is cleared first, so that the destruction is asked for only once.
  markDestroyFrame_.reset();
  if (owner_) VimoDestroyer::Destroy(owner_->node());
}

void Wrapping::SetContainedItem(Ref<Node> item) {
  if (ContainedItems.Empty()) {
    ContainedItems.Add(item);
  } else {
    // Only the first entry is replaced. Further ones stay in the list, and `UnWrap` releases them
    // too.
    ContainedItems[0] = item;
  }
}

void Wrapping::PlayWrapEffects() const {
  if (!owner_) return;
  const Ref<Node> wrapper = owner_->transform();
  // One override stands in for all three shared sounds.
  if (OverrideWrapSound) {
    PlayAt(OverrideWrapSound, wrapper);
  } else {
    PlayAt(SharedSound(&ResourcePackageGeneral::Sfx_WrapUp), wrapper);
    const Ref<SoundClip> poof = SharedSound(&ResourcePackageGeneral::Sfx_Poof);
    PlayAt(poof, wrapper);
    // The sparkle starts as the poof ends: a poof of 0.8 seconds delays it by 0.8. Without a poof
    // it starts at once.
    PlayAt(SharedSound(&ResourcePackageGeneral::Sfx_Sparkle), wrapper, poof ? poof->Length() : 0);
  }
  Burst(OverrideWrapParticlesTemplate ? OverrideWrapParticlesTemplate
                                      : SharedEffect(&ResourcePackageGeneral::Pfx_PoofOnce),
        wrapper);
}

bool Wrapping::UnWrap() {
  if (!Enabled || !owner_) return false;
  // The parent is read once here and handed to `Release`, so that the items go where the wrapper
  // was attached even after the wrapper itself is detached.
  const Ref<Node> parent = owner_->transform()->Parent();
  if (parent && parent->GetComponent<WrappingSpot>()) return false;  // It stays shut on the spot that wrapped it.
  if (owner_->Drag.IsDragging()) owner_->Drag.Release();
  const bool spawnAllowed = MayLeaveTrash();
  DestroyContainers();
  // The loop runs over a copy, because releasing an item runs gift and start code, and a change to
  // the list must not disturb it.
  for (Ref<Node> contained : ContainedItems.Copy()) {
    if (contained) Release(contained->GetComponent<Item>(), parent);
  }
  markDestroyFrame_ = Time::FrameCount();
  owner_->Wake();  // Its tick destroys it in the next frame.
  if (spawnAllowed) DropTrash();
  return true;
}

/// Whether this unwrapping may leave torn paper.
bool Wrapping::MayLeaveTrash() const {
  // If no character holds the wrapper, only the count and the chance decide.
  const Ref<Hand> hand = owner_->HeldBy;
  if (const auto character = hand ? hand->Owner.As<Character>() : nullptr) {
    return WrappingTrashCounter::IsSpawnAllowed(character);
  }
  return WrappingTrashCounter::IsSpawnAllowed();
}

/// The wrapper's own containers go, and its scale acts on the wrapper itself from now on.
void Wrapping::DestroyContainers() {
  for (Ref<Container> container : owner_->GetComponentsInChildren<Container>()) {
    // A container of another item beneath the wrapper has a different `Owner` and is left alone.
    if (!container->IsEnabled() || container->Owner != Ref<ComponentContainer>(owner_)) continue;
    owner_->ScaleComponent.ScaleTransform = owner_->transform();
    VimoDestroyer::Destroy(container->node());
  }
}

/// Puts the item where the wrapper stood.
void Wrapping::Release(Ref<Item> item, Ref<Node> parent) {
  if (!item) return;
  const Ref<Node> node = item->transform();
  // The gift is opened before its item starts, so that a reload finds it opened whatever happens next.
  if (const Ref<GiftBehaviour> gift = item->GetComponent<GiftBehaviour>()) gift->OnUnwrapped();
  node->SetActive(true);
  CSTransform::SetVudizEulerAngleZ(node, item->SurfaceRotation);
  if (UnwrapSound->Enabled) {
    UnwrapSound.Find()->Play();
  } else {
    PlayAt(SharedSound(&ResourcePackageGeneral::Sfx_Poof), node);
  }
  item->PublicStart();
  // The item is still a child of the wrapper here, so a zero local position is the wrapper's own
  // place. This has to come before the detaching below.
  node->SetLocalPosition({0, 0, 0});
  item->DepthSorting.DetachFromParentDepthSorter();
  item->DepthSorting.CalculateBaseThickness();
  const Ref<CollisionArea> wrapperFoot = owner_->DepthSorting.SortArea, itemFoot = item->DepthSorting.SortArea;
  if (wrapperFoot && itemFoot) {
    // Brings the two bottoms level. With the wrapper's bottom at y 2 and the item's at 1.6, the
    // item rises by 0.4. If either area is missing, it stays at the wrapper's origin.
    const float rise = wrapperFoot->GetBottomVudizPoint().y - itemFoot->GetBottomVudizPoint().y;
    CSTransform::SetY(node, node->Position().y + rise);
  }
  // With a parent the item joins what the wrapper was attached to. Without one there is nothing to
  // join, and `BoxCastDown` takes over.
  if (parent) {
    item->DepthSorting.AttachToParentDepthSorter(parent, /*processLater=*/true);
  } else {
    item->BoxCastDown();
  }
  owner_->DepthSorting.DetachFromParentDepthSorter();
  item->CheckForEventAreas(false);
  Burst(UnwrapParticles ? UnwrapParticles->node() : SharedEffect(&ResourcePackageGeneral::Pfx_Confetti), node);
}

void Wrapping::DropTrash() const {
  const Ref<Item> trash = TrashObject ? TrashObject->GetComponent<Item>() : nullptr;
  // Paper without an enabled counter would not be counted in `SpawnedCount` and so would escape
  // the limit. None is made from such a template.
  if (!trash || !trash->TrashCounter.Enabled) return;
  // A wrapper at y 3 leaves its paper at 2.5.
  const Ref<Node> made = Instantiate(TrashObject, owner_->transform()->Position() - Vec3{0, kTrashDrop, 0});
  const Ref<Item> paper = made ? made->GetComponent<Item>() : nullptr;
  if (!paper) return;
  paper->DepthSorting.OverrideAddToBaseDepthHandlers();
  paper->DepthSorting.CalculateBaseThickness();
  paper->BoxCastDown();
}
