/*
 * Keeps a light's state, its look and its share of the scene's brightness in step. Active lights
 * sit in the static list `LightSources`; joining, leaving, moving or switching raises counters
 * that tell lit things their colour may be out of date. A switch acts at once, through a fade or
 * through an attached extender, using `ShowLit` for the look and `Contribute` for the brightness.
 * `OnCreate` has to come first, as it sets the owner and the origin that the rest read.
 */
#include "presentation/light/LightSource.h"

#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Item.h"
#include "persistence/Persist.h"
#include "presentation/light/LightSourceExtender.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/light/SceneLighting.h"
#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"

DESCRIBE(LightSource, KeloComponent, Enabled, sceneBrightnessMin, sceneBrightnessMax, ToggleTime, LightingObjects,
         RasterLight, ExtraRasterLights, glowingObjects, lightRangeSquared, brightness, lightColor,
         lightOriginTransform, lightCone, coneSize);
DESCRIBE(LightSource::GlowingObjectInfo, void, Target, MinBrightnessOn, MinBrightnessOff);
PERSIST(LightSource::SerializableLightSource, void, SerializableLightSource, TurnedOn);

namespace {

// Null for an owner of another type, whose light then keeps the state it was loaded or created
// with.
const TappableObject* LightSwitchOf(Ref<ComponentContainer> owner) {
  if (const auto item = owner.As<Item>()) return &item->Tappable;
  if (const auto lamp = owner.As<SceneLamp>()) return &lamp->Tappable;
  if (const auto prop = owner.As<SceneObject>()) return &prop->Tappable;
  if (const auto effect = owner.As<EffectObject>()) return &effect->Tappable;
  return nullptr;
}

}  // namespace

void LightSource::OnCreate(Ref<ComponentContainer> container) {
  owner = container;
  KeloComponent::OnCreate(container);
  if (!lightOriginTransform) lightOriginTransform = MyTransform;
  if (!LightingObjects.Empty()) return;
  if (const auto mesh = container->GetComponent<SvgMeshInterface>()) LightingObjects.Add(mesh);
}

void LightSource::OnFirstFrame() {
  if (!Enabled) return;
  hasStarted = true;
  if (const TappableObject* tappable = LightSwitchOf(owner)) isTurnedOn = tappable->IsOn();
  // With `toggledOnce` still false, this applies the state without a fade.
  isTurnedOn ? TurnOn() : TurnOff();
}

void LightSource::OnActivate() {
  if (!Enabled) return;
  // Holds the count from before the change, so that it differs from the list's: a fourth lamp
  // leaves 3 against 4, and lit things work out their colour anew.
  LightSourcesPreviousAmount = LightSources.Count();
  LightSources.Add(this);
  ++SceneLighting::Changes;
  // A lamp that comes back, put out of a box or unwrapped, lights the room at once, as it stopped lighting it when it
  // went. A new one is counted from its first frame.
  if (const auto lighting = SceneLighting::Instance(); lighting && hasStarted) lighting->UpdateLights();
}

void LightSource::OnDeactivate() {
  // Asks the list, not `Enabled`, so a light disabled since it joined is still taken out.
  if (!LightSources.Contains(this)) return;
  LightSourcesPreviousAmount = LightSources.Count();
  LightSources.Remove(this);
  ++SceneLighting::Changes;
  if (const auto lighting = SceneLighting::Instance()) lighting->UpdateLights();
}

void LightSource::Tick() {
  if (!Enabled) return;
  const Pose pose = CurrentPose();
  if (std::exchange(cachePose, pose) != pose) MarkDirty();
}

LightSource::Pose LightSource::CurrentPose() const {
  const Node& from = lightOriginTransform ? *lightOriginTransform : *MyTransform;
  // The direction stays zero without a cone, so turning such a light about its origin does not
  // mark it dirty.
  return {XY(from.Position()), lightCone ? XY(from.TransformDirection({0, 1, 0})) : Vec2(0)};
}

void LightSource::TurnOn(bool, bool) {
  if (!Enabled) return;
  isSwitchedOn = true;
  if (!toggledOnce || ToggleTime <= 0) return TurnOnOffInstantly(true);
  if (LightSourceExtender) return LightSourceExtender->TurnOn();
  owner->StartCountedRoutine(_TurnOnOff(true));
}

void LightSource::TurnOff(bool, bool) {
  if (!Enabled) return;
  isSwitchedOn = false;
  if (LightSourceExtender) return LightSourceExtender->TurnOff();
  if (!toggledOnce || ToggleTime <= 0 || !MyTransform->IsActiveInHierarchy()) return TurnOnOffInstantly(false);
  owner->StartCountedRoutine(_TurnOnOff(false));
}

void LightSource::TurnOnOffInstantly(bool on) {
  if (!SceneLighting::Instance()) return;
  TurnOnOffInternal(on);
  Contribute(on ? sceneBrightnessMax : sceneBrightnessMin);
}

void LightSource::TurnOnOffInternal(bool on) {
  ShowLit(on);
  for (const GlowingObjectInfo& glowing : glowingObjects) {
    glowing.Target->minimumBrightness = on ? glowing.MinBrightnessOn : glowing.MinBrightnessOff;
  }
  toggledOnce = true;
}

Routine LightSource::_TurnOnOff(bool on) {
  if (!SceneLighting::Instance()) co_return Log::Info("instance == null");
  // Starts from the present brightness, so a fade begun halfway through another does not jump.
  // From 0 to 20 over 0.5 seconds, it has reached 10 after 0.25.
  const float start = sceneBrightnessCurrent, target = on ? sceneBrightnessMax : sceneBrightnessMin;
  for (float elapsed = 0; elapsed < ToggleTime;) {
    elapsed += Time::Delta();
    Contribute(Lerp(start, target, elapsed / ToggleTime));
    co_await NextFrame();
  }
  // Until here `isTurnedOn` holds its old value, so a light fading in casts no pool yet, and one
  // fading out still casts its full one.
  TurnOnOffInternal(on);
}

void LightSource::ShowLit(bool on) {
  isTurnedOn = on;
  if (on && owner) owner->Wake();
  MarkDirty();
  if (RasterLight) RasterLight->SetEnabled(on);
  for (const auto glow : ExtraRasterLights) glow->SetEnabled(on);
  for (const auto mesh : LightingObjects) {
    mesh->UpdateLightShader(!on);
    mesh->UseAsLightSource(on ? this : nullptr);
  }
}

void LightSource::Contribute(float sceneBrightness) {
  sceneBrightnessCurrent = sceneBrightness;
  MarkDirty();
  if (const auto lighting = SceneLighting::Instance()) lighting->UpdateLights();
}

float LightSource::StrengthAt(Vec2 point, float extraRangeSquared) const {
  if (!isTurnedOn || lightRangeSquared <= 0) return 0;
  const Vec2 offset = point - XY(lightOriginTransform->Position());
  const float rangeSquared = lightRangeSquared + extraRangeSquared;
  // Also keeps a zero or negative range, which a negative `extraRangeSquared` can bring about, out
  // of the division below.
  if (SqrLength(offset) >= rangeSquared) return 0;
  // With a range of 10 and a brightness of 1, a point 2 units away gets 1 - 4 / 10 = 0.6.
  const float strength = (1 - SqrLength(offset) / rangeSquared) * brightness;
  if (!lightCone) return strength;
  const float alignment = Dot(XY(lightOriginTransform->TransformDirection({0, 1, 0})), Normalized(offset));
  // With a `coneSize` of 0.25, light begins at an alignment of 0.75 and is full at 1, so 0.875
  // gives half.
  return strength * InverseLerp(1 - coneSize, 1, alignment);
}
