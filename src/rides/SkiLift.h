#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class EffectObject;

/// Gondolas that go round a loop of waypoints. Each hangs under the waypoint it heads for, so the waypoints' depth
/// decides whether it passes in front of the scenery or behind it. Buttons run and stop it, and each gondola's
/// waypoint is kept.
class SkiLift : public ComponentContainer {
 public:
  class SerializableSkiLift;

  struct Gondola {
    Ref<ComponentContainer> CC;
    int CurrentSection = 0;  ///< The waypoint it heads for.
  };

  /// The waypoints at which a passing gondola is heard, as the loop's first and thirteenth.
  static constexpr int kPillarSections[] = {12, 0};

  List<Ref<Node>> liftSections;  ///< In the order of travel.
  List<Gondola> gondolas;
  float liftSpeed = 5;  ///< Units a second.
  List<Ref<EffectObject>> toggleButtons;
  List<Ref<MeshAnimator>> liftWheelAnimators;
  PlayRandomClip PassPillarSound;
  bool isRunning = true;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void TurnOn(bool silently, bool remotely);
  void TurnOff(bool silently, bool remotely);

 private:
  void PlayPillarSound(Ref<Node> section);
};

class SkiLift::SerializableSkiLift : public ComponentContainer::SerializableBaseCC {
 public:
  List<int32_t> gondolasIndexes;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
