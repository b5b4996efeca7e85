/*
 * Joins a switch and a light into one scene object and passes its life cycle on to both. The
 * switch drives the light through `PreTurnedOn` and `PreTurnedOff`, connected only while the lamp
 * is active. Saving and loading go through a record that holds a part for each of the two beside
 * the base's data.
 */
#include "presentation/light/SceneLamp.h"

#include "frame/BehaviourUpdater.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"
#include "presentation/camera/ScrollingBackground.h"

DESCRIBE(SceneLamp, ComponentContainer, lightSource, Tappable);
PERSIST(SceneLamp::SerializableSceneLamp, ComponentContainer::SerializableBaseCC, SerializableSceneLamp,
        serializableTappableObject, serializableLightSource);

void SceneLamp::OnCreate() {
  AddParts(lightSource, Tappable);
  ComponentContainer::OnCreate();
}

void SceneLamp::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  Tappable.OnActivate();
  Tappable.PreTurnedOn.Add(&lightSource, &LightSource::TurnOn);
  Tappable.PreTurnedOff.Add(&lightSource, &LightSource::TurnOff);
  lightSource.OnActivate();
  // On the first activation this is left to `OnFirstFrame`. Later ones register here, since
  // `OnDeactivate` has released the parser.
  if (hasRunStart) RegisterFallthrough();
}

void SceneLamp::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // The switch goes before the light, which reads its state from it in its own first frame.
  Tappable.OnFirstFrame();
  lightSource.OnFirstFrame();
  RegisterFallthrough();
  hasRunStart = true;
}

void SceneLamp::ManagedTick() {
  ComponentContainer::ManagedTick();
  Tappable.Tick(Time::Delta());
}

void SceneLamp::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  Tappable.OnDeactivate();
  // Each activation connects the light anew, so without these a lamp shown again would have it
  // connected twice.
  Tappable.PreTurnedOn.Remove(&lightSource, &LightSource::TurnOn);
  Tappable.PreTurnedOff.Remove(&lightSource, &LightSource::TurnOff);
  lightSource.OnDeactivate();
  ScrollingBackground::ReleaseFallthrough(Tappable.TouchParser);
}

void SceneLamp::SyncLoadStateWhenInstantiated() {
  ComponentContainer::SyncLoadStateWhenInstantiated();
  Tappable.SyncLoadStateWhenInstantiated();
}

void SceneLamp::RegisterFallthrough() {
  const Ref<TouchInputParser> parser = Tappable.TouchParser;
  if (parser && parser->OnReleaseWithParser.Empty() && !parser->IsTapOnly)
    ScrollingBackground::RegisterFallthrough(parser);
}

Shared<ComponentContainer::SerializableInternalCC> SceneLamp::ConstructSerializableObject() {
  return MakeShared<SerializableSceneLamp>();
}

auto SceneLamp::SerializableSceneLamp::Clone(Record target) const -> Record {
  const auto copy = GetObjAsType<SerializableSceneLamp>(target);
  // The lamp's own two parts are copied here, and the same record then goes to the base for the
  // rest.
  copy->serializableTappableObject = serializableTappableObject;
  copy->serializableLightSource = serializableLightSource;
  return SerializableBaseCC::Clone(copy);
}

void SceneLamp::SerializableSceneLamp::Save() {
  const auto& lamp = Live<SceneLamp>();
  // A part that is not enabled is skipped, and its record keeps what it held.
  if (lamp.Tappable.IsEnabled()) serializableTappableObject.Save(lamp.Tappable);
  if (lamp.lightSource.Enabled) serializableLightSource.Save(lamp.lightSource);
  SerializableBaseCC::Save();
}

void SceneLamp::SerializableSceneLamp::Load() {
  auto& lamp = Live<SceneLamp>();
  if (lamp.Tappable.IsEnabled()) serializableTappableObject.Load(lamp.Tappable);
  // Sets only the light's two state flags; what is seen follows in `LightSource::OnFirstFrame`,
  // which takes the switch's state over the loaded one.
  if (lamp.lightSource.Enabled) serializableLightSource.Load(lamp.lightSource);
  SerializableBaseCC::Load();
}
