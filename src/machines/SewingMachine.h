#pragma once

#include "machines/MachineRattle.h"
#include "objects/ComponentContainer.h"
#include "tappables/TappableObject.h"

/// A sewing machine: a tap switches it on and off, and while on it rattles and its needle strokes. It is found
/// sewing after a load when it was saved so.
class SewingMachine : public ComponentContainer {
 public:
  class SerializableSewingMachine;

  static constexpr float SHAKE_INTERVAL = 0.05f;  ///< Seconds per rattle goal.

  TappableObject Tappable;  ///< On while it sews.
  Ref<Node> ShakeTransform;
  Ref<Node> Needle;
  float NeedleMovementTime = 0;  ///< Seconds of one stroke.

  bool IsShaking() const { return shaking; }
  /// With `switchState` the switch is toggled too.
  void TurnOn(bool switchState = true);
  void TurnOff(bool switchState = true);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void SyncLoadStateWhenInstantiated() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void OnRelease(const VTouch& touch, bool inside);
  void SetNewGoals() { rattle.SetNewGoals(); }

  Ref<TouchInputParser> touchParser;
  bool shaking = false;
  MachineRattle rattle;  ///< Its centre is where the machine stood when it last turned on.
  Vec3 startPosition{};
  SewingNeedle needle;
};

class SewingMachine::SerializableSewingMachine : public ComponentContainer::SerializableInternalCC {
 public:
  TappableObject::SerializableTappableObject serializableTappableObject;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
