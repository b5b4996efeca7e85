/*
 * Runs a bin's reaction to an item: it blocks touches, raises the eat events, plays a sound and
 * squishes once the item has arrived. Active bins list themselves in AllTrashSpots.
 */
#include "objects/Trash.h"

#include "engine/animation/AnimationStateMachine.h"
#include "frame/Extensions.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Item.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(Trash, ComponentContainer, Surface, OptionalAnimation, MaxDropDistance, TouchParser, StandardTrash,
         CustomAudioClips, FlyTime, OnlyTrashEdibles);

constexpr float kTrashSoundDelay = 0.3f;

void Trash::OnCreate() {
  Surface.Type = SurfaceCollider::SurfaceType::Trash;
  AddParts(Surface);
  ComponentContainer::OnCreate();
}

void Trash::OnActivate() { AllTrashSpots.Add(this); }

void Trash::OnDeactivate() { AllTrashSpots.Remove(this); }

bool Trash::Takes(const Item& item) const { return !OnlyTrashEdibles || item.Trashable.Edible; }

void Trash::Ate(Ref<Item> item, float delay) {
  if (TouchParser) TouchParser->TouchBusy = true;
  OnEat.Raise();
  OnEatItem.Raise(item);
  // A second item restarts the wait. With a delay of 0.2 seconds and items 0.1 apart, the bin
  // stays busy until 0.3 and squishes once.
  StopAllRoutines();
  StartRoutine(Swallow(delay));

  // A bin with neither the standard sound nor custom clips stays silent, and GetRandom never gets
  // an empty list.
  if (!StandardTrash && CustomAudioClips.Empty()) return;
  Ref<SoundClip> clip =
      StandardTrash ? ResourcePackageGeneral::Instance()->Sfx_Trash : Extensions::GetRandom(CustomAudioClips);
  Ref<AudioParams> sound = AudioParams::Create(clip, transform());
  sound->Delay = kTrashSoundDelay;
  AudioManager::Play(sound);
}

Routine Trash::Swallow(float delay) {
  co_await Seconds(delay);
  if (TouchParser) TouchParser->TouchBusy = false;
  AteAnim();
}

void Trash::AteAnim() {
  if (!OptionalAnimation) return;
  OptionalAnimation->SetTrigger("Squish");
  OptionalAnimation->SetFloat("Weight", 1);
}
