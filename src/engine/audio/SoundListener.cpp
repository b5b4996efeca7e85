/*
 * Keeps the active listeners in the order of their activation and treats the last as the current
 * one. When that one is deactivated, the one activated before it takes over. The volume belongs to
 * no listener, so it survives their changes.
 */
#include "engine/audio/SoundListener.h"

namespace engine {

DESCRIBE(SoundListener, Component);

namespace {

List<Ref<SoundListener>> activeSoundListeners;
float listenerVolume = 1;

}  // namespace

Ref<SoundListener> SoundListener::Current() {
  return activeSoundListeners.Empty() ? nullptr : activeSoundListeners.Last();
}

float SoundListener::DistanceTo(Ref<Node> node) {
  return Current() ? Distance(XY(node->Position()), XY(Current()->node()->Position())) : 0;
}

float SoundListener::Volume() { return listenerVolume; }

void SoundListener::SetVolume(float volume) { listenerVolume = Clamp01(volume); }

void SoundListener::OnActivate() { activeSoundListeners.Add(this); }

void SoundListener::OnDeactivate() { activeSoundListeners.Remove(this); }

}  // namespace engine
