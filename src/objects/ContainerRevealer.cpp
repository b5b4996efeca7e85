/*
 * Hides an object by moving it far up and brings it back when a tagged object lands. Container
 * raises OnObjectLandedOnThis at the end of a landing, and the handler then schedules the reveal
 * and its effects. The flag hasRevealedObject is saved, and the first frame reads it to decide
 * whether the object has to be hidden.
 */
#include "objects/ContainerRevealer.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "persistence/Persist.h"

DESCRIBE(ContainerRevealer, Container, objectToReveal, requiredTag, revealParticles, revealSound, revealDelay,
         particleDelay, hasRevealedObject);
PERSIST(ContainerRevealer::SerializableContainerRevealer, ComponentContainer::SerializableInternalCC,
        SerializableContainerRevealer, hasRevealedObject);

void ContainerRevealer::OnEditorValidate() {
  Container::OnEditorValidate();
  // Both limits are set, so that one object fills it whichever container type is chosen.
  MaxStackCount = MaxContainedCount = 1;
  if (objectToReveal) revealLocalPosY = objectToReveal->LocalPosition().y;
}

void ContainerRevealer::OnCreate() {
  AddParts(revealSound);
  Container::OnCreate();
}

void ContainerRevealer::OnActivate() {
  Container::OnActivate();
  OnObjectLandedOnThis.Add(this, &ContainerRevealer::OnObjLandedOnThis);
}

void ContainerRevealer::OnFirstFrame() {
  Container::OnFirstFrame();
  // With the flag already set, by a load for instance, the object stays where it is.
  if (!hasRevealedObject) Hide();
}

void ContainerRevealer::OnDeactivate() {
  Container::OnDeactivate();
  OnObjectLandedOnThis.Remove(this, &ContainerRevealer::OnObjLandedOnThis);
}

Shared<ComponentContainer::SerializableInternalCC> ContainerRevealer::ConstructSerializableObject() {
  return MakeShared<SerializableContainerRevealer>();
}

void ContainerRevealer::Show() {
  hasRevealedObject = true;
  // Hide and Show change only y, so x and z stay as authored.
  CSTransform::SetLocalY(objectToReveal, revealLocalPosY);
}

void ContainerRevealer::Hide() {
  hasRevealedObject = false;
  CSTransform::SetLocalY(objectToReveal, HIDE_POS_Y);
}

void ContainerRevealer::OnObjLandedOnThis(Ref<PlaysetObject> object) {
  if (hasRevealedObject || !object->HasTag(requiredTag)) return;
  // The two delays run separately: with a reveal delay of 1 and a particle delay of 0.5, the
  // particles come half a second before the object. Without particles the sound is not heard
  // either.
  CallAfter(revealDelay, {this, &ContainerRevealer::Show});
  if (revealParticles) CallAfter(particleDelay, {this, &ContainerRevealer::Celebrate});
}

void ContainerRevealer::Celebrate() {
  revealParticles->Play();
  revealSound.Play();
}

Shared<ComponentContainer::SerializableInternalCC> ContainerRevealer::SerializableContainerRevealer::Clone(
    Record target) const {
  auto copy = GetObjAsType<SerializableContainerRevealer>(target);
  copy->hasRevealedObject = hasRevealedObject;
  // The base fills in its own part of the same copy.
  return SerializableInternalCC::Clone(copy);
}

void ContainerRevealer::SerializableContainerRevealer::Save() {
  hasRevealedObject = Live<ContainerRevealer>().hasRevealedObject;
  SerializableInternalCC::Save();
}

void ContainerRevealer::SerializableContainerRevealer::Load() {
  Log::Info("HasRevealedObject: {}", hasRevealedObject ? "True" : "False");
  // Only the flag is set here; moving the object is left to Show and Hide.
  Live<ContainerRevealer>().hasRevealedObject = hasRevealedObject;
  SerializableInternalCC::Load();
}
