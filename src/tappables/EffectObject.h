#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/light/LightSource.h"
#include "tappables/ObjectMover.h"
#include "tappables/StatelessTappableObject.h"
#include "tappables/StepTappableObject.h"
#include "tappables/TappableObject.h"

/// A prop that is fixed in its location and answers taps: a lamp, a fan, a door, a bell. It has all these parts, and
/// content enables those it needs.
class EffectObject : public ComponentContainer {
 public:
  class SerializableEffectObject;

  SceneBlocker Blocker;
  LightSource LightComponent;  ///< Follows `Tappable`.
  TappableObject Tappable;
  ObjectMover Mover;
  StatelessTappableObject StatelessTappable;
  StepTappableObject StepTappable;
  Ref<TouchInputParser> touchParser;  ///< By default the one on its node, if any.

  void OnEditorValidate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnDeactivate() override;
  void SyncLoadStateWhenInstantiated() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void OnPick(const VTouch& touch, bool inside);
  void OnReleased(const VTouch& touch, bool inside);
  void RegisterFallthrough();
  /// The prop answers the finger with a pulse of whatever squashes its drawing carries.
  void SquashAtTap();

  float pickTime_ = 0;
  bool hasRunStart_ = false;
};

class EffectObject::SerializableEffectObject : public ComponentContainer::SerializableBaseCC {
 public:
  TappableObject::SerializableTappableObject serializableTappableObject;
  LightSource::SerializableLightSource serializableLightSource;
  StepTappableObject::SerializableStepTappableObject serializableStepTappable;
  ObjectMover::SerializableObjectMover serializableObjectMover;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
