/*
 * Compares the sun's day flag with onDuringDay and drives objects, particles and a sound from the
 * result. Activation applies the state at once, and LateTick then reapplies it each frame. The
 * wait flags hold back only the switching of whole objects in LateTick, not renderers, particles
 * or the sound. The sound plays when the day flag differs from the one last seen.
 */
#include "behaviours/ToggleDependingOnSunState.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/sky/Sun.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(ToggleDependingOnSunState, Behaviour, affectedObjects, affectOnlyMeshRenderer, affectedParticleSystems,
         onDuringDay, playOnSwithToDay, playOnSwithToNight, soundTransfrom, waitForSunTransitionDay,
         waitForSunTransitionNight);

constexpr float kParticlesMaxX = 800;       ///< Props beyond this are off the stage.
constexpr float kParticlesMinScale = 0.5f;  ///< Props shrunk below this are put away.

bool ToggleDependingOnSunState::InItsState() const { return Sun::IsDay() == onDuringDay; }

void ToggleDependingOnSunState::OnActivate() {
  // Taken afresh on activation, so a turn that happened while this was inactive makes no sound
  // later.
  previousSunState_ = Sun::IsDay();
  const bool inState = InItsState();
  if (affectOnlyMeshRenderer) {
    // Activation can happen repeatedly; without clearing, the list would gain the same renderers
    // again.
    meshRenderers_.Clear();
    for (Ref<Node> object : affectedObjects) meshRenderers_.Add(object->GetComponent<MeshRenderer>());
  } else {
    for (Ref<Node> object : affectedObjects) object->SetActive(inState);
  }
  for (Ref<ParticleSystem> system : affectedParticleSystems) {
    if (inState) {
      system->Play();
    } else {
      system->Stop();
    }
  }
}

void ToggleDependingOnSunState::OnDeactivate() {
  // Nothing updates the objects from here on, so they are left active whatever the sun's state.
  for (Ref<Node> object : affectedObjects) object->SetActive(true);
}

bool ToggleDependingOnSunState::MayChangeObjects() const {
  if (!waitForSunTransitionDay && !waitForSunTransitionNight) return true;
  const float nightness = Sun::HasInstance() ? Sun::GetInstance()->GetDayToNightLerp() : (Sun::IsDay() ? 0 : 1);
  // With both flags set, objects may change at either end but hold still in between: a nightness
  // of 0.4 passes neither test. Without a Sun instance the value is exactly 0 or 1, so the tests
  // still work.
  return (waitForSunTransitionDay && nightness == 0) || (waitForSunTransitionNight && nightness == 1);
}

void ToggleDependingOnSunState::LateTick() {
  const bool inState = InItsState();
  if (affectOnlyMeshRenderer) {
    for (Ref<MeshRenderer> renderer : meshRenderers_) renderer->SetEnabled(inState);
  } else if (MayChangeObjects()) {
    for (Ref<Node> object : affectedObjects) object->SetActive(inState);
  }
  UpdateParticles(inState);
  if (Sun::IsDay() != previousSunState_) {
    PlaySwitchSound();
    previousSunState_ = Sun::IsDay();
  }
}

// Particles of a prop that is off the stage or shrunk away are not started.
void ToggleDependingOnSunState::UpdateParticles(bool inState) {
  const float x = std::abs(transform()->Position().x);
  const float scale = transform()->WorldScale().x;
  for (Ref<ParticleSystem> system : affectedParticleSystems) {
    if (!inState) {
      system->Stop();
    } else if (!system->IsEmitting()) {
      // Starting and stopping both exclude the limits themselves, so a prop exactly at 800 keeps
      // whatever its particles were doing. The distance is absolute, which treats both sides of
      // the stage alike.
      if (x < kParticlesMaxX && scale > kParticlesMinScale) system->Play();
    } else if (x > kParticlesMaxX || scale < kParticlesMinScale) {
      system->Stop();
    }
  }
}

// With only a night clip, that clip sounds at both turns.
void ToggleDependingOnSunState::PlaySwitchSound() {
  const Ref<Node> emitter = soundTransfrom ? soundTransfrom : transform();
  Ref<SoundClip> clip;
  if (Sun::IsDay() && playOnSwithToDay) {
    clip = playOnSwithToDay;
  } else if (playOnSwithToNight) {
    clip = playOnSwithToNight;
  }
  // A turn to night with only a day clip ends here in silence.
  if (!clip) return;
  AudioManager::Play(AudioParams::Create(clip, emitter, 0.3f, /*force2D=*/false, /*loop=*/false, /*delay=*/0,
                                         /*pitch=*/1, {}, /*maxDistance=*/20, /*minDistance=*/1));
}
