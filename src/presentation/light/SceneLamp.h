#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/light/LightSource.h"
#include "tappables/TappableObject.h"

/// A lamp that is fixed in its location. Its tappable, with a touch parser of its own, switches the light.
class SceneLamp : public ComponentContainer {
 public:
  class SerializableSceneLamp;

  LightSource lightSource;
  TappableObject Tappable;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnDeactivate() override;
  void SyncLoadStateWhenInstantiated() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void RegisterFallthrough();

  bool hasRunStart = false;
};

class SceneLamp::SerializableSceneLamp : public SerializableBaseCC {
 public:
  TappableObject::SerializableTappableObject serializableTappableObject;
  LightSource::SerializableLightSource serializableLightSource;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
