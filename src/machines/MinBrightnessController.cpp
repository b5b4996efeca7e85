/*
 * Sets the least brightness of a drawing from the number of lamps that are on. The first frame
 * collects one switch for each lamp, works out the step between levels, applies the present state
 * and only then listens. Each toggle counts all the switches afresh, so the level can't drift from
 * their real state.
 */
#include "machines/MinBrightnessController.h"

#include "graphics/svg/SvgMeshInterface.h"
#include "tappables/TappableObject.h"

DESCRIBE(MinBrightnessController::LightSwitch, void, LightObject);
DESCRIBE(MinBrightnessController, ComponentContainer, lightSwitches, LitUpObject, lightLevelForOneLight, maxLightLevel);

namespace {

Ref<TappableObject> FirstSwitchOf(Ref<ComponentContainer> lamp) {
  if (!lamp) return {};
  for (Ref<KeloComponent> part : lamp->MyComponents) {
    if (const Ref<TappableObject> tappable = part.As<TappableObject>()) return tappable;
  }
  return {};
}

}  // namespace

void MinBrightnessController::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  switches_.Clear();
  for (const LightSwitch& light : lightSwitches) {
    if (const Ref<TappableObject> tappable = FirstSwitchOf(light.LightObject)) switches_.Add(tappable);
  }
  // Three lamps with levels 0.6 and 0.9 give a step of 0.1: two lamps on make 0.8, all three 0.9.
  // The count is of the list, so an entry without a switch still takes its share.
  if (lightSwitches.Count() > 0) lightStep_ = (maxLightLevel - lightLevelForOneLight) / lightSwitches.Count();
  Apply();
  Listen(true);
}

void MinBrightnessController::OnDestroyed() {
  Listen(false);
  ComponentContainer::OnDestroyed();
}

void MinBrightnessController::Listen(bool listen) {
  // Works on the switches kept from the first frame, some of which may be gone by the time it
  // stops listening.
  for (const Ref<TappableObject>& tappable : switches_) {
    if (!tappable) continue;
    if (listen) {
      tappable->OnTurnedOn.Add(this, &MinBrightnessController::HandleSwitchToggle);
      tappable->OnTurnedOff.Add(this, &MinBrightnessController::HandleSwitchToggle);
    } else {
      tappable->OnTurnedOn.Remove(this, &MinBrightnessController::HandleSwitchToggle);
      tappable->OnTurnedOff.Remove(this, &MinBrightnessController::HandleSwitchToggle);
    }
  }
}

float MinBrightnessController::BrightnessFor(int lampsOn) const {
  return lampsOn > 0 ? lightLevelForOneLight + lampsOn * lightStep_ : 0;
}

void MinBrightnessController::HandleSwitchToggle(bool /*silently*/, bool /*remotely*/) { Apply(); }

void MinBrightnessController::Apply() {
  const int on =
      static_cast<int>(std::ranges::count_if(switches_, [](const Ref<TappableObject>& t) { return t && t->IsOn(); }));
  if (!LitUpObject) return;
  if (const Ref<SvgMeshInterface> mesh = LitUpObject->GetComponent<SvgMeshInterface>()) {
    mesh->minimumBrightness = BrightnessFor(on);
  }
}
