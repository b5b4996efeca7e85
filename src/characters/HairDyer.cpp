/*
 * Times how long the detection area stays on one hair and then recolours it through
 * HairSpot::ChangeColor. OnHold does the timing, and Dye adds particles and sound and claims
 * curActiveDye_, which all dyers share. The dyer that claimed it gives it back in Tick after
 * LOCKTIME, or in OnDestroyed, since otherwise no later dye would show its effects.
 */
#include "characters/HairDyer.h"

#include "characters/HairSpot.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(HairDyer, KeloComponent, Enabled, HairDetectionArea, DyeColor, timeToDye, IsActualDye, OnChangeParticles);

namespace {

constexpr float kDyeParticlesZ = -3;  ///< Local z on the hair: in front of it.

}  // namespace

void HairDyer::OnCreate(Ref<ComponentContainer> container) {
  if (Enabled) KeloComponent::OnCreate(container);
}

void HairDyer::OnFirstFrame() {
  if (Enabled && !HairDetectionArea) Log::Error("{}'s HairDyer is missing its HairDetectionArea!", MyTransform->Name);
}

/// The dye must rest on one hair for `timeToDye`: touching another starts the wait again.
void HairDyer::OnHold() {
  if (!Enabled) return;
  if (lastHairTouched_ && !lastHairTouched_->Hairea->Touches(HairDetectionArea)) lastHairTouched_ = nullptr;
  // Goes through a copy, because hair spots add and remove themselves from the shared list.
  for (Ref<HairSpot> hair : List(HairSpot::AllHairSpots)) {
    // Hair that already has this colour is passed over, so holding on does not dye it again.
    if (!hair->CanBeDyed() || !hair->Hairea->Touches(HairDetectionArea) || hair->CurrentColor == DyeColor) continue;
    if (lastHairTouched_ != hair) {
      lastHairTouched_ = hair;
      firstTouchTime_ = Time::Now();
      continue;
    }
    // With a timeToDye of 0.5, a touch that began at 10.0 dyes on the first call from 10.5 on.
    if (Time::Now() - firstTouchTime_ < timeToDye) continue;
    lastHairTouched_ = nullptr;
    hair->ChangeColor(DyeColor, IsActualDye ? HairSpot::DyeTypeEnum::Real : HairSpot::DyeTypeEnum::Washable, true,
                      false);
    // The colour change is asked for in any case; only the effects depend on the shared claim.
    if (!curActiveDye_) Dye(hair);
    return;
  }
}

/// The effects of a dye, which only one dye at a time shows.
void HairDyer::Dye(Ref<HairSpot> hair) {
  if (OnChangeParticles) {
    Ref<ParticleSystem> particles = Instantiate(OnChangeParticles, hair->transform()->Position());
    particles->StartColor.Min = Color(DyeColor.r, DyeColor.g, DyeColor.b, 1);
    particles->node()->SetParent(hair->transform());
    // Set after the parent, because the z is meant in the hair's space.
    CSTransform::SetLocalZ(particles->node(), kDyeParticlesZ);
    particles->Play();
  }
  curActiveDye_ = this;
  activeTime_ = 0;
  AudioManager::Play(AudioParams::Create(ResourcePackageGeneral::Instance()->Sfx_HairChange, MyTransform));
}

void HairDyer::Tick(float deltaTime) {
  if (!Enabled || curActiveDye_ != this) return;
  activeTime_ += deltaTime;
  if (activeTime_ < LOCKTIME) return;
  activeTime_ = 0;
  curActiveDye_ = nullptr;
}

void HairDyer::OnDestroyed() {
  if (curActiveDye_ == this) curActiveDye_ = nullptr;
}
