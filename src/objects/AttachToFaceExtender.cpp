/*
 * Listens to the object on its node and plays a random clip when that object is attached to a
 * `MaskSpot`.
 */
#include "objects/AttachToFaceExtender.h"

#include "characters/MaskSpot.h"
#include "frame/Extensions.h"
#include "objects/PlaysetObject.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(AttachToFaceExtender, Behaviour, audioClip);

void AttachToFaceExtender::OnActivate() {
  GetComponent<PlaysetObject>()->OnAttachedTo.Add(this, &AttachToFaceExtender::OnAttached);
}

void AttachToFaceExtender::OnDeactivate() {
  // The object is looked up again and may be gone by now.
  if (auto item = GetComponent<PlaysetObject>()) item->OnAttachedTo.Remove(this, &AttachToFaceExtender::OnAttached);
}

void AttachToFaceExtender::OnAttached(Ref<ComponentContainer> parent) {
  // An empty list ends here, before a random pick is asked of it.
  if (!parent.Is<MaskSpot>() || audioClip.Empty()) return;
  AudioManager::Play(AudioParams::Create(Extensions::GetRandom(audioClip), transform()));
}
