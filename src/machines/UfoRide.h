#pragma once

#include "engine/animation/AnimationCurve.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/AudioParameters.h"

class CameraTrigger;
class EffectObject;
class InputSlider;
namespace engine {
class ParticleSystem;
}

/// The flying saucer on its turning arm: play sets it going, faster on the way down than up, pause lets it swing out
/// and stop, and the slider sets its speed. Its beam shines while it runs, and the first time the seat passes high
/// over the crowd in a ride, its photo is taken.
class UfoRide : public ComponentContainer {
 public:
  class SerializableUfoRide;

  float speed = 0.5f;  ///< The slider's value.
  float accelerationDuration = 1;
  float wobbleDuration = 1;
  Ref<Node> basketSlot;  ///< The point on the arm that the seat follows.
  Ref<Node> wheelFrame;  ///< The arm.
  Ref<EffectObject> playButton, pauseButton;
  Ref<InputSlider> speedSlider;
  AnimationCurve speedMappingCurve{{0, 0}, {1, 1}};
  float speedMultiplier = 90;  ///< Degrees a second at the curve's 1.
  Ref<Node> couch;
  List<Ref<Node>> sticks;  ///< Turn with the arm.
  Ref<CameraTrigger> cameraTrigger;
  Ref<Node> screenshotPosition;
  Ref<SoundClip> startSfx, stopSfx, loopSfx;
  AudioParameters audioParameters;
  Ref<ParticleSystem> beamParticles;

  bool isActive = false;
  float lastPlayPauseToggleTime = 0;
  bool photoTaken = true;
  Ref<AudioParams> loopAudioParams;

  void Play(bool silently, bool remotely);
  void Pause(bool silently, bool remotely);
  void SetSpeed(float value);
  /// `silently`: a restored switch, which sets the ride going or stops it without its start or stop sound.
  void StartRide(bool silently = false);
  void StopRide(bool silently = false);
  float GetCurrentAngle() const;
  void RotateRide(float targetAngle);
  float ComputeGravityModifier() const;
  static float Elastic(float progress);
  float GetLoopPitch() const;
  Ref<AudioParams> CreateAudioParamsForClip(Ref<SoundClip> clip);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void Tick() override;
};

class UfoRide::SerializableUfoRide : public ComponentContainer::SerializableBaseCC {
 public:
  float rideRotationZ = 0;  ///< Degrees.

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
