/*
 * Once Initialize has given it the reset controller, it answers each reset that the controller
 * reports with spin, sound and sparkles. The sparkles and the rotator may be left unset.
 */
#include "startscreen/StartScreenGlobeView.h"

#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystem.h"
#include "placement/DragRotator.h"
#include "startscreen/MenuFeedback.h"
#include "startscreen/ResetController.h"

DESCRIBE(StartScreenGlobeView, Behaviour, dragRotator, resetSound, resetSparkles);

void StartScreenGlobeView::Initialize(Shared<ResetController> controller) {
  controller_ = controller;
  controller_->OnVudizReset.Add(this, &StartScreenGlobeView::OnVudizReset);
}

void StartScreenGlobeView::OnVudizReset() {
  if (dragRotator) dragRotator->SetAngularVelocity(kResetSpinSpeed);
  MenuFeedback::PlayClip(resetSound);
  if (!resetSparkles) return;
  // Stopped first, so that a second reset restarts sparkles that are still playing.
  resetSparkles->Stop();
  resetSparkles->Play();
}
