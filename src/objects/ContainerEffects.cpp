/*
 * Runs the sounds and particles of a container and switches the cooking of what it holds.
 * TurnOnCooking goes through the contents and starts the effects that each item calls for, and
 * StopEffectsIfIdle ends them once nothing is left that needs them. Cooking is turned on again at
 * each landing, so the start methods check what already plays. All of them share spawnedParticles,
 * the one effect that is tracked.
 */
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "objects/VimoExtensions.h"

void Container::PlayOnReceiveSound() { OnRecieveItemSound.Play(); }

void Container::SpawnParticles(Ref<PlaysetObject> object) {
  const Ref<Node> anchor = ParticleTransform ? ParticleTransform : transform();
  // Callers make sure that there is a template. Without an object, as when cooking starts, the
  // effect appears at the anchor.
  const Vec3 position = MoveParticlesToObject && object ? ParticlePositionAt(*object) : anchor->Position();
  Ref<Node> effect = VimoExtensions::SpawnUniqueAt(OnContainedParticles->node(), position);
  // A looping effect that is no longer tracked would never end.
  if (spawnedParticles && spawnedParticles->Looping) VimoDestroyer::Destroy(spawnedParticles->node());
  spawnedParticles = effect->GetComponentInChildren<ParticleSystem>();
  effect->SetParent(anchor);
  if (auto sorted = anchor->GetComponent<ComponentContainer>()) {
    sorted->DepthSorting.CalculateBaseThickness();
  } else {
    CSTransform::SetLocalZ(effect, -0.1f);
  }
  spawnedParticles->Play();
}

Vec3 Container::ParticlePositionAt(const PlaysetObject& object) const {
  using enum VudizSurface::MoveParticlesEnum;
  Vec2 position = XY(transform()->Position());
  if (MoveParticlesTo == None || MoveParticlesTo == AttachedCenter) {
    position = object.GroundBox()->GetVudizCenter();
  } else if (MoveParticlesTo == AttachedBottom) {
    position = object.GroundBox()->GetBottomCenterVudizPoint();
  } else {
    // The effect then stays at the container's own position.
    Log::Error("{} hasn't been properly implemented yet!", EnumName(MoveParticlesTo));
  }
  // Keeps the effect from starting behind the rim: with the rim at 2, an object at 1.4 gets its
  // particles at 2.
  if (VisualBlockingArea) position.y = std::max(position.y, VisualBlockingArea->GetTopCenterVudizPoint().y);
  return WithZ(position);
}

void Container::PlayRemovalEffects(Ref<Item> item) {
  // Taken off the list first, so that the list stays right even when no effect is to be played.
  const bool wasListed = ContentReceivingParticles.Remove(item);
  if (!wasListed || !OnRemoveParticles || UseOnRemoveParticles == EnabledState::Disabled) return;
  Ref<Node> effect = Instantiate(OnRemoveParticles->node(), item->transform()->Position());
  effect->SetParent(item->transform());
  // Set after the parenting, so the effect takes on the item's scale.
  effect->SetLocalScale(Vec3(1));
  OnRemoveClip.Play();

  if (!ContentReceivingParticles.Empty()) return;
  // "Once" covers the whole batch: with three items listed, each gets its effect, and only the
  // third switches it off.
  if (UseOnRemoveParticles == EnabledState::EnabledOnce) UseOnRemoveParticles = EnabledState::Disabled;
  lock_ContentReceivingParticles = false;
}

void Container::StopEffectsIfIdle() {
  auto cooksOrBoils = [](Ref<Item> item) {
    // Only a plain Item counts as cookable here, not a class derived from it. Anything that can
    // hold liquid counts, even while empty.
    return (&item->Class() == &TypeOf<Item>() && item->CookableComponent.Enabled) || item->LiquidHolder.Enabled ||
           item->LiquidHolder.Filled();
  };
  // Any content keeps the effects of an ordinary container going, but a pot with nothing in it
  // that cooks or boils falls silent.
  if (HasContent && (!IsCookingContainer || std::ranges::any_of(content_, cooksOrBoils))) return;
  StopCookEffects();
  OnLiquidHolderSound.Stop();
}

void Container::TurnOnCooking(bool on) {
  CookingOn = on;
  for (Ref<Item> item : content_) {
    LiquidContainer& liquid = item->LiquidHolder;
    if (!on) {
      item->CookableComponent.IsCooking = false;
      liquid.StopBoil();
    } else if (item->CookableComponent.Enabled) {
      StartCookEffects();
      item->CookableComponent.StartCooking();
    } else if (liquid.Enabled && liquid.Filled()) {
      // Read before Boil, so that the sounds start only for a liquid that is not boiling yet.
      if (!liquid.IsBoiling) StartBoilEffects();
      liquid.Boil();
    }
  }
  if (on) return;
  StopCookEffects();
  OnLiquidHolderSound.Stop();
}

void Container::StartCookEffects() {
  if (OnContainedParticles && !spawnedParticles) SpawnParticles({});
  if (!OnContainedSoundLoop.IsPlaying) OnContainedSoundLoop.Play();
}

void Container::StartBoilEffects() {
  const Ref<AudioParams> sizzle = OnContainedSoundLoop.AudioParams;
  // Only a one-shot cooking sound accompanies a boiling liquid. A looping one is left to food that
  // cooks.
  if (!OnContainedSoundLoop.IsPlaying && sizzle && !sizzle->Loop) OnContainedSoundLoop.Play();
  if (!OnLiquidHolderSound.IsPlaying) OnLiquidHolderSound.Play();
}

void Container::StopCookEffects() {
  // The reference is emptied too, so that StartCookEffects spawns a new effect next time.
  if (spawnedParticles) VimoDestroyer::Destroy(std::exchange(spawnedParticles, nullptr)->node());
  OnContainedSoundLoop.Stop();
}
