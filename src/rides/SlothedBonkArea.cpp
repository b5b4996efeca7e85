/*
 * Turns a knock on a sloth head into at most one OnBonk for each time the head goes up. The head's
 * EffectObject opens the area through TurnOn and closes it through TurnOff, and EnterEvent checks
 * what has come in against that state before raising the event.
 */
#include "rides/SlothedBonkArea.h"

#include "behaviours/SpawnParticleObjectOnTap.h"
#include "objects/PlaysetObject.h"
#include "objects/TagBehaviour.h"
#include "tappables/EffectObject.h"

DESCRIBE(SlothedBonkArea, EventAreaBase, isBonkable, hasBeenBonked);

void SlothedBonkArea::OnActivate() {
  EventAreaBase::OnActivate();
  effectObject = GetComponent<EffectObject>();
  if (!effectObject) return;
  effectObject->Tappable.OnTurnedOn.Add(this, &SlothedBonkArea::TurnOn);
  effectObject->Tappable.OnTurnedOff.Add(this, &SlothedBonkArea::TurnOff);
}

void SlothedBonkArea::OnDeactivate() {
  EventAreaBase::OnDeactivate();
  if (!effectObject) return;
  effectObject->Tappable.OnTurnedOn.Remove(this, &SlothedBonkArea::TurnOn);
  effectObject->Tappable.OnTurnedOff.Remove(this, &SlothedBonkArea::TurnOff);
}

void SlothedBonkArea::TurnOn(bool /*silently*/, bool /*remotely*/) {
  isBonkable = true;
  hasBeenBonked = false;
}

void SlothedBonkArea::TurnOff(bool /*silently*/, bool /*remotely*/) { isBonkable = false; }

void SlothedBonkArea::EnterEvent(Ref<PlaysetObject> object) {
  EventAreaBase::EnterEvent(object);
  if (!object) return;
  Log::Info("{} knocks at a sloth", object->node()->Name);
  // With no listener on OnBonk the knock is not used up: hasBeenBonked stays false.
  if (!isBonkable || hasBeenBonked || OnBonk.Empty()) return;
  const Ref<Vimo::TagBehaviour> tags = object->GetComponent<Vimo::TagBehaviour>();
  if (!tags || !tags->Tags.Contains(Tag::SlothedBonk)) return;
  OnBonk.Raise();
  hasBeenBonked = true;
  // The second argument marks the switch-off as remote, which is how SlothedGame tells it from a
  // tap and does not score the knock again.
  if (effectObject) effectObject->Tappable.TurnOff(false, true);
  if (const Ref<SpawnParticleObjectOnTap> puff = GetComponent<SpawnParticleObjectOnTap>()) puff->Spawn();
}
