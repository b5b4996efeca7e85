/*
 * A tap sets off the camera and starts a countdown in `Tick`, which prints at its end; further
 * taps are ignored until then.
 */
#include "presentation/photo/PhotoMachineDadiMall.h"

#include "machines/CameraTrigger.h"
#include "objects/Item.h"
#include "tappables/EffectObject.h"

DESCRIBE(PhotoMachineDadiMall, Behaviour, photoButton, cameraTrigger, printer, printDelay);

void PhotoMachineDadiMall::OnActivate() {
  photoButton->StatelessTappable.OnTapped.Add(this, &PhotoMachineDadiMall::OnButtonTapped);
}

void PhotoMachineDadiMall::OnDeactivate() {
  if (photoButton) photoButton->StatelessTappable.OnTapped.Remove(this, &PhotoMachineDadiMall::OnButtonTapped);
}

void PhotoMachineDadiMall::OnButtonTapped() {
  if (std::exchange(isBusy, true)) return;
  timer = printDelay;
  cameraTrigger->TakePhoto();
}

void PhotoMachineDadiMall::Tick() {
  if (!isBusy) return;
  timer -= Time::Delta();
  if (timer > 0) return;
  isBusy = false;
  // A disabled spawner prints nothing, but the machine has already been freed for the next tap.
  if (printer->SpawnerComponent.Enabled) printer->SpawnerComponent.SpawnObject();
}
