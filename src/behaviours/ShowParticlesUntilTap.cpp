/*
 * Plays particles as a hint until one of the buttons is used, which turns the controller's switch
 * on and stops them. If the controller is already on at the first frame, nothing is played or
 * subscribed.
 */
#include "behaviours/ShowParticlesUntilTap.h"

#include "engine/particles/ParticleSystem.h"
#include "tappables/EffectObject.h"

DESCRIBE(ShowParticlesUntilTap, Behaviour, showHideController, particles, buttons);

void ShowParticlesUntilTap::OnFirstFrame() {
  if (showHideController->Tappable.IsOn()) return;
  particles->Play();
  for (Ref<EffectObject> button : buttons) {
    // A button with both kinds of switch is heard through the stateless one only.
    if (button->StatelessTappable.IsEnabled()) {
      button->StatelessTappable.OnTapped.Add(this, &ShowParticlesUntilTap::StatelessTapped);
    } else if (button->Tappable.IsEnabled()) {
      button->Tappable.OnTurnedOn.Add(this, &ShowParticlesUntilTap::Tapped);
    }
  }
}

void ShowParticlesUntilTap::OnDeactivate() {
  for (Ref<EffectObject> button : buttons) {
    if (!button) continue;
    // Both handlers are removed, because which one was added is not recorded.
    button->StatelessTappable.OnTapped.Remove(this, &ShowParticlesUntilTap::StatelessTapped);
    button->Tappable.OnTurnedOn.Remove(this, &ShowParticlesUntilTap::Tapped);
  }
}

void ShowParticlesUntilTap::StatelessTapped() {
  showHideController->Tappable.TurnOn();
  particles->Stop();
}

void ShowParticlesUntilTap::Tapped(bool /*silently*/, bool /*remotely*/) { StatelessTapped(); }
