/*
 * Runs a microwave from the on and off events of its door, its item or both. Turning on starts the
 * hum and a countdown, which the tick uses to light the display late and to darken everything at
 * the end. Turning off cuts a run short and leaves the inside lit.
 */
#include "machines/Microwave.h"

#include "objects/Item.h"
#include "placement/VudizSurface.h"
#include "presentation/light/SceneLamp.h"
#include "tappables/EffectObject.h"

DESCRIBE(Microwave, Behaviour, doorObject, item, surface, lamp, display, onMesh, timeOn, onSound, doneSound);

/// The display lights this long after the hum begins.
constexpr float kDisplayDelay = 0.5f;

void Microwave::OnCreate() {
  // Its sounds come from the microwave itself.
  const Ref<ComponentContainer> owner = GetComponent<ComponentContainer>();
  if (owner) {
    onSound.OnCreate(owner);
    doneSound.OnCreate(owner);
  }
}

void Microwave::OnActivate() { Listen(true); }

void Microwave::OnDeactivate() { Listen(false); }

void Microwave::Listen(bool listen) {
  for (TappableObject* tappable : {doorObject ? &doorObject->Tappable : nullptr, item ? &item->Tappable : nullptr}) {
    if (!tappable) continue;
    if (listen) {
      tappable->OnTurnedOn.Add(this, &Microwave::TurnOnMicrowave);
      tappable->OnTurnedOff.Add(this, &Microwave::TurnOffMicrowave);
    } else {
      tappable->OnTurnedOn.Remove(this, &Microwave::TurnOnMicrowave);
      tappable->OnTurnedOff.Remove(this, &Microwave::TurnOffMicrowave);
    }
  }
}

void Microwave::Light(bool on) {
  if (lamp) on ? lamp->Tappable.TurnOn(true) : lamp->Tappable.TurnOff(true);
}

void Microwave::TurnOnMicrowave(bool /*silently*/, bool /*remotely*/) {
  // With an empty plate nothing runs: the light, display and mesh go dark, and neither hum nor
  // countdown starts.
  if (!surface || surface->AttachedThingsCount() < 1) {
    Light(false);
    if (display) display->SetActive(false);
    if (onMesh) onMesh->SetActive(false);
    return;
  }
  onSound.Play();
  timer_ = timeOn;
}

void Microwave::Tick() {
  if (timer_ <= 0) return;
  timer_ -= Time::Delta();
  // The timer counts down, so with a run of 5.5 seconds this holds once it falls below 5. The
  // inactive display makes it happen once a run; without a display the lamp stays out too.
  if (timer_ < timeOn - kDisplayDelay && display && !display->IsActiveInHierarchy()) {
    Light(true);
    display->SetActive(true);
    if (onMesh) onMesh->SetActive(true);
  }
  if (timer_ > 0) return;
  Light(false);
  if (display) display->SetActive(false);
  if (onMesh) onMesh->SetActive(false);
}

void Microwave::TurnOffMicrowave(bool /*silently*/, bool /*remotely*/) {
  // The ding belongs to a hum that was cut short, so opening a silent microwave makes no sound.
  if (onSound.IsPlaying()) {
    timer_ = 0;
    onSound.Stop();
    doneSound.Play();
  }
  // The open microwave is lit inside.
  if (display) display->SetActive(false);
  if (onMesh) onMesh->SetActive(true);
  Light(true);
}
