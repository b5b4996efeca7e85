/*
 * Each late tick, sets the running loop's source volume from the moving part's local x, leaving
 * the loop's settings alone.
 */
#include "presentation/sound/ControlSpeakerVolumeWithMovingObject.h"

#include "objects/Item.h"

DESCRIBE(ControlSpeakerVolumeWithMovingObject, Behaviour, MovingObject, MovingFromX, MovingToX, audioMod);

void ControlSpeakerVolumeWithMovingObject::OnCreate() {
  speaker = GetComponent<Item>();
  originalVolume = speaker->Tappable.OnSoundLoop->Parameters.Volume;
}

void ControlSpeakerVolumeWithMovingObject::LateTick() {
  const Ref<AudioParams> loop = speaker->Tappable.OnSoundLoop->AudioParams;
  if (!loop || !loop->Source) return;
  // From 0 to 2, an x of 0.5 gives 0.25, so a loop of volume 0.8 plays at 0.2.
  audioMod = InverseLerp(MovingFromX, MovingToX, MovingObject->LocalPosition().x);
  loop->Source->SetVolume(originalVolume * audioMod);
}
