/*
 * Compares areas with the active triggers of the same kind in every tick and writes itself into,
 * or out of, their lists. The particles follow from that, and on destruction it leaves the lists
 * of the triggers noted in its own.
 */
#include "tappables/ObjectTrigger.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/Extensions.h"
#include "placement/CollisionArea.h"

DESCRIBE_ENUM(ObjectTrigger::IDEnum, Ouija, Ice);
DESCRIBE(ObjectTrigger, Behaviour, ID, TriggerArea, onTriggerParticles);

void ObjectTrigger::OnDestroyed() {
  for (Ref<ObjectTrigger> other : CurrentTriggersTouched) {
    if (other) other->CurrentTriggersTouched.Remove(this);
  }
}

void ObjectTrigger::Tick() {
  bool stillTouching = false;
  for (Ref<ObjectTrigger> other : AllTriggers) {
    if (other == this || other->ID != ID) continue;
    if (TriggerArea->Touches(other->TriggerArea)) {
      stillTouching |= !ListExtensions::AddDistinct(other->CurrentTriggersTouched, this);
    } else {
      other->CurrentTriggersTouched.Remove(this);
    }
  }
  // The exchange keeps the new state and lets Play and Stop run only when it has changed.
  if (!onTriggerParticles || std::exchange(emittingParticles_, stillTouching) == stillTouching) return;
  stillTouching ? onTriggerParticles->Play() : onTriggerParticles->Stop();
}

bool ObjectTrigger::IsTouchingTriggerArea() const {
  for (Ref<ObjectTrigger> other : AllTriggers) {
    if (other != this && other->ID == ID) return TriggerArea->Touches(other->TriggerArea);
  }
  return false;
}
