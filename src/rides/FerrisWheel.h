#pragma once

#include "engine/animation/AnimationCurve.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlaySoundLoop.h"

class AmusementRideCar;
class EffectObject;
class InputSlider;

/// The big wheel: its frame turns with four baskets that hang upright from its rim, and swing out when it stops. A
/// play and a pause button work as a pair, and a slider sets the speed in three steps.
class FerrisWheel : public ComponentContainer {
 public:
  class SerializableFerrisWheel;

  float speed = 0.5f;          ///< The slider's value.
  float accelerationTime = 1;  ///< Seconds to full rate after a start.
  float fastAngleStep = 120;   ///< Degrees a second, at `speed` 1.
  float defaultAngleStep = 60;
  float slowAngleStep = 20;
  float fastSpeedThreshold = 0.9f;
  float defaultSpeedThreshold = 0.55f;
  List<Ref<AmusementRideCar>> baskets{{}, {}, {}, {}};
  List<Ref<Node>> basketSlots{{}, {}, {}, {}};  ///< On the rim, one for each basket.
  Ref<EffectObject> wheelFrame;
  AnimationCurve wobbleCurve{{0, 0}, {1, 0}};  ///< The baskets' sideways swing over the swing's time.
  Ref<EffectObject> playButton, pauseButton;
  Ref<InputSlider> speedSlider;
  PlaySoundLoop SoundLoopOn;

  float wobbleTimer = 1;  ///< 1 when the baskets hang still.
  bool isActive = false;
  float rotationAngleStep = 0;  ///< Degrees a second.
  float accelerationTimer = 0;

  void Play(bool silently, bool remotely);
  void Pause(bool silently, bool remotely);
  void StartRide();
  void StopRide();
  void Wobble();
  void SetSpeed(float value);
  void UpdatePitch();
  void SetWheelFrameRotation(float zRotation);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void Tick() override;
  void Swing(float dt);
  void Turn(float dt);
  void HangBaskets(float sideways);
  static void LockButton(Ref<EffectObject> locked, Ref<EffectObject> freed);
};

class FerrisWheel::SerializableFerrisWheel : public ComponentContainer::SerializableBaseCC {
 public:
  float wheelFrameRotationZ = 0;  ///< Degrees.

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
