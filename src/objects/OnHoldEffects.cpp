/*
 * Gives off particles and sound at intervals while an item is rubbed over a mouth or is cooking.
 * `Tick` keeps the pace and tests both cases, `LookForMouth` finds the mouth that is touched, and
 * `Emit` plays the sound and spawns the effect on the item.
 */
#include "objects/OnHoldEffects.h"

#include "characters/FaceAnimator.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"
#include "objects/Mouth.h"

DESCRIBE(OnHoldEffects, Behaviour, owner, timeBetweenEffects, doEffectWhenOverMouth, mouthParticleTemplate, mouthSound,
         reaction, doEffectWhenOverCookingArea, cookingParticleTemplate, cookingSound);

constexpr float kLeastRub = 0.01f;

void OnHoldEffects::OnFirstFrame() { lastPosition_ = XY(owner->transform()->Position()); }

void OnHoldEffects::Tick() {
  if (Time::Now() - lastEffectTime_ < timeBetweenEffects) return;
  // The interval starts anew even if nothing is emitted, so both cases are tested once per
  // interval and share its timing.
  lastEffectTime_ = Time::Now();
  const Vec3 position = owner->transform()->Position();
  if (doEffectWhenOverMouth && Distance(XY(position), lastPosition_) > kLeastRub) {
    LookForMouth();
    // Updated just after enough movement, so slow rubbing adds up: at 0.004 per test, the third
    // one reaches 0.012 and passes 0.01.
    lastPosition_ = XY(position);
  }
  if (doEffectWhenOverCookingArea && owner->CookableComponent.IsCooking) {
    Emit(cookingParticleTemplate, position + Vec3(0, 0.1f, -0.1f), cookingSound);
  }
}

void OnHoldEffects::LookForMouth() {
  const Ref<CollisionArea> area = owner->TouchParser->CBArea;
  for (int i = Mouth::AllMouths.Count(); i-- > 0;) {
    const Ref<Mouth> mouth = Mouth::AllMouths[i];
    // A mouth without an area counts as touched when its position lies inside the item's area.
    if (mouth->MouthArea ? !area->Touches(mouth->MouthArea) : !area->Contains(mouth->transform()->Position())) continue;
    const Vec3 top = WithZ(area->GetTopCenterVudizPoint(), owner->transform()->Position().z);
    Emit(mouthParticleTemplate, top - Vec3(0, 0.2f, 0.1f), mouthSound);
    if (mouth->FaceAnimator) mouth->FaceAnimator->SetExpressionTemporarily(reaction, 1);
    // One mouth per interval: where several overlap the item, the one latest in the list reacts.
    return;
  }
}

void OnHoldEffects::Emit(Ref<Node> effect, Vec3 position, PlayRandomClip& sound) const {
  sound.Play();
  // The template is optional; the sound has played by now either way.
  if (!effect) return;
  Ref<Node> copy = Instantiate(effect, position);
  copy->SetParent(owner->transform());
  auto particles = copy->GetComponent<ParticleSystem>();
  if (!particles) return;
  // Edible items tint the particles with their two food colours; others keep the template's
  // colour.
  if (owner->Trashable.Edible) particles->StartColor = {owner->Trashable.FoodPrimary, owner->Trashable.FoodSecondary};
  particles->Play();
}
