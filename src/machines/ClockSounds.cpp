/*
 * Polls the local time in each managed tick and plays the hour sound just after the minutes wrap
 * to zero, with hasDonged holding back repeats.
 */
#include "machines/ClockSounds.h"

#include "frame/BehaviourUpdater.h"
#include "machines/ClockBehaviour.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(ClockSounds, ComponentContainer, hourDongSfx);

constexpr double kChimeWindowMinutes = 0.10000000149011612;

void ClockSounds::OnActivate() { BehaviourUpdater::TickBehaviours.Add(this); }

void ClockSounds::OnDeactivate() { BehaviourUpdater::TickBehaviours.Remove(this); }

void ClockSounds::ManagedTick() {
  const double minute = std::fmod(ClockTime::Now().TotalMinutes(), 60.0);
  // Three seconds past the hour gives 0.05, inside the window; a minute later the latch is cleared
  // for the next hour.
  if (!hasDonged && minute < kChimeWindowMinutes) {
    AudioManager::Play(AudioParams::CreateForEmitter(node(), hourDongSfx), /*allowDuplicates=*/true);
    hasDonged = true;
  }
  if (minute > kChimeWindowMinutes) hasDonged = false;
}
