/*
 * Runs one timed effect per tap. OnTap picks the effect, locks touch input and, if the effect asks
 * for it, records the lights' states and switches them; Tick then drives RunEffect until the
 * effect is over and the lock is released. When the delay ends the picture moves and the lights
 * return, while the lock waits for sound and particles to finish. lightsHeld_ marks the recorded
 * states as still owed, so that they are put back once, by the effect or by a save.
 */
#include "rides/OuijaBoard.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "persistence/VimoSerialization.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "presentation/light/LightController.h"
#include "presentation/light/SceneLamp.h"

DESCRIBE(OuijaBoard::StateEffect, void, Delay, OwnLightBrightness, ShouldSetAllLightsStates, LightStateToSetTo,
         LightChangeDelayRange, Sound, ShouldRevealHideTransform, Particles, ParticlesToSpawnOnTouchedTriggers);
DESCRIBE(OuijaBoard, ObjectTrigger, hideTransform, touchParserToLock, ownLightBrightnessDefault, effectOnFail,
         effectOnReveal, effectOnHide);

void OuijaBoard::StateEffect::PlayEffects() {
  HasPlayedEffects = true;
  Sound.Play();
  for (Ref<ParticleSystem> particles : Particles)
    if (particles) particles->Play();
}

bool OuijaBoard::StateEffect::IsPlayingEffects() const {
  for (Ref<ParticleSystem> particles : Particles)
    if (particles && particles->IsPlaying()) return true;
  return Sound.IsPlaying();
}

void OuijaBoard::OnActivate() {
  ObjectTrigger::OnActivate();
  // Fetched before the brightness and visibility calls below, which both work on it.
  item = GetComponent<Item>();
  if (item) item->StatelessTappable.OnTapped.Add(this, &OuijaBoard::OnTap);
  VimoSerialization::GoingToSaveVudizOutOfPlay.Add(this, &OuijaBoard::ResetAllLightStates);
  SetOwnBrightness(ownLightBrightnessDefault);
  SetHideTransformVisibility(true);
  LightController::CacheAllLights();
}

void OuijaBoard::OnDeactivate() {
  ObjectTrigger::OnDeactivate();
  if (item) item->StatelessTappable.OnTapped.Remove(this, &OuijaBoard::OnTap);
  VimoSerialization::GoingToSaveVudizOutOfPlay.Remove(this, &OuijaBoard::ResetAllLightStates);
  // Deactivation may cut an effect short, and RunEffect would then not release the touch lock.
  if (touchParserToLock) touchParserToLock->TouchBusy = false;
}

bool OuijaBoard::CanHideOrReveal() const {
  if (!CurrentTriggersTouched.Empty()) return true;
  // The planchette may be a child of the board with the same ID. The board itself is passed over,
  // as its own ID would always match.
  for (Ref<ObjectTrigger> child : GetComponentsInChildren<ObjectTrigger>(Search::IncludeInactive))
    if (child != this && child->ID == ID) return true;
  return false;
}

void OuijaBoard::OnTap() {
  if (touchParserToLock) touchParserToLock->TouchBusy = true;
  // This is what lets Tick run the effect; RunEffect sets it back at the end.
  canBeTapped = false;
  const bool present = CanHideOrReveal();
  currentEffect = !present ? &effectOnFail : isHideTransformHidden ? &effectOnReveal : &effectOnHide;
  currentEffect->CurrentTimeRunning = 0;
  if (!currentEffect->ShouldSetAllLightsStates) return;
  // Recorded before the switch, or the effect's own light state would be taken for the old one.
  CacheLightStates();
  LightController::SetAllLightsStates(currentEffect->LightStateToSetTo, false, currentEffect->LightChangeDelayRange);
}

void OuijaBoard::Tick() {
  ObjectTrigger::Tick();
  if (!canBeTapped && currentEffect) RunEffect(*currentEffect);
}

void OuijaBoard::RunEffect(StateEffect& effect) {
  // Runs once a tap: the flag stays set until the effect is over.
  if (!effect.HasPlayedEffects) {
    effect.PlayEffects();
    SpawnOnTouchedTriggers(effect);
  }
  SetOwnBrightness(effect.OwnLightBrightness);
  if (effect.CurrentTimeRunning < effect.Delay) {
    effect.CurrentTimeRunning += Time::Delta();
    return;
  }
  // From here on the steps repeat in each Tick until sound and particles stop, with the same
  // outcome each time. With a Delay of 1 and a sound of 3 seconds, the picture moves after 1 and
  // the lock is released after 3. Sound or particles that never stop would keep the board locked.
  SetOwnBrightness(ownLightBrightnessDefault);
  if (&effect != &effectOnFail) SetHideTransformVisibility(!effect.ShouldRevealHideTransform);
  if (effect.ShouldSetAllLightsStates) ResetAllLightStates();
  if (effect.IsPlayingEffects()) return;
  canBeTapped = true;
  if (touchParserToLock) touchParserToLock->TouchBusy = false;
  effect.HasPlayedEffects = false;
}

void OuijaBoard::SpawnOnTouchedTriggers(const StateEffect& effect) {
  if (!effect.ParticlesToSpawnOnTouchedTriggers) return;
  for (Ref<ObjectTrigger> touched : CurrentTriggersTouched) {
    if (!touched) continue;
    const Ref<PlaysetObject> object = touched->GetComponentInParent<PlaysetObject>();
    // The copy goes under the object's ScaleTransform where there is one, else under the trigger
    // itself.
    const Ref<Node> at =
        object && object->ScaleComponent.ScaleTransform ? object->ScaleComponent.ScaleTransform : touched->transform();
    const Ref<Node> copy = Instantiate(effect.ParticlesToSpawnOnTouchedTriggers, at);
    copy->SetLocalPosition({0, 0, 0});
    if (object) object->DepthSorting.CalculateBaseThickness();
  }
}

// The picture is the board's in every frame: the board's own switch shows whether it is hidden.
void OuijaBoard::LateTick() {
  if (item) item->Tappable.State = TappableObject::StateOf(isHideTransformHidden);
}

// True hides, despite the name: the picture is moved away to hiddenLocalPosition, not switched
// off.
void OuijaBoard::SetHideTransformVisibility(bool hide) {
  isHideTransformHidden = hide;
  if (hideTransform) {
    const Vec2 place = hide ? hiddenLocalPosition : Vec2{0, 0};
    CSTransform::SetLocalXAndY(hideTransform, place.x, place.y);
  }
  if (item) item->DepthSorting.CalculateBaseThickness();
}

void OuijaBoard::SetOwnBrightness(float brightness) {
  if (!item) return;
  item->LightComponent.brightness = brightness;
  item->LightComponent.MarkDirty();
}

void OuijaBoard::CacheLightStates() {
  cachedSceneLamps = LightController::AllLamps;
  cachedSceneLampStates.Clear();
  // A missing lamp still gets an entry, so that lamps and states share their indices.
  for (Ref<SceneLamp> lamp : cachedSceneLamps)
    cachedSceneLampStates.Add(lamp ? lamp->Tappable.State : TappableObject::StateEnum::Off);
  cachedItemLights = LightController::AllItemsLights;
  cachedItemLightStates.Clear();
  for (Ref<Item> light : cachedItemLights)
    cachedItemLightStates.Add(light ? light->Tappable.State : TappableObject::StateEnum::Off);
  lightsHeld_ = true;
}

// Also before every save but one made while the child plays on, so that it keeps the lights as the child left them. A
// light whose switch still waits out its delay, as in a save just after the tap, is held to its old state too, so that
// it does not go out after all once the lights are released.
void OuijaBoard::ResetAllLightStates(bool /*ignored*/) {
  // Without this a save between taps would put back states from an earlier tap, undoing what the
  // child has switched since.
  if (!lightsHeld_) return;
  const auto restore = [](TappableObject& light, TappableObject::StateEnum state) {
    light.SetState(state, true, true);
    light.SetStateWithDelay(state, 0, true, true);
  };
  for (int i = 0; i < cachedSceneLamps.Count(); ++i)
    if (cachedSceneLamps[i]) restore(cachedSceneLamps[i]->Tappable, cachedSceneLampStates[i]);
  for (int i = 0; i < cachedItemLights.Count(); ++i)
    if (cachedItemLights[i]) restore(cachedItemLights[i]->Tappable, cachedItemLightStates[i]);
  lightsHeld_ = false;
}
