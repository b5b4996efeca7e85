#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/AudioParameters.h"

class AmusementRideCar;
class AudioParams;
class EffectObject;
class InputSlider;

/// The merry-go-round, seen from the side: its cars go round a flat, sheared ellipse, behind the middle on the upper
/// half and in front of it on the lower, and their seats bob. A button starts and stops it, a slider sets its speed.
class AmusementParkCarousel : public ComponentContainer {
 public:
  class SerializableAmusementParkCarousel;

  Ref<InputSlider> speedController;
  Ref<EffectObject> playButton;  ///< Its switch is on while the carousel runs.
  Vec2 tracksSize;               ///< The ellipse's half-width and half-height.
  float tracksShearY = 0;        ///< Each point's y grows by its x times this.
  Ref<Node> frontParent, backParent;
  List<Ref<ComponentContainer>> cars;
  List<Ref<ComponentContainer>> carSeats;  ///< One for each car.
  AudioParameters introSfx, loopSfx, outtroSfx;
  float accelerationTime = 1;  ///< Seconds.
  float wobbleTime = 2;        ///< Seconds.
  float wobbleAmplitude = 1;
  float seatMinY = 1;  ///< Local units.

  float progress = 0;  ///< Around the track, from 0 to 1.
  float normalizedSpeed = 0;
  float targetNormalizedSpeed = 0;
  bool paused = false;
  float verticalMovementOffset = 0;  ///< Radians.
  float invCarCount = 0;
  float seatMaxY = 1;
  int verticalMovementFrequency = 1;     ///< Bobs in a round.
  float verticalMovementOffsetMult = 0;  ///< Radians per second.
  float lastToggleTime = 0;              ///< Seconds.
  Ref<AudioParams> loopAudioParams, introOuttroAudioParams;
  List<Ref<AmusementRideCar>> rideCarBehaviours;  ///< The ride car in each car, when it has one.

  void UpdateNormalizedSpeed(float value);
  void HandleTogglePlayButton(bool silently, bool remotely);
  float GetSoundsPitch() const;
  Vec2 GetEllipsePointLocal(float at) const;
  static float Elastic(float at);
  static float CoElastic(float at);

  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void ArrangePartsAsSaved(const List<IDcomponent>& saved) override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  bool hadFirstFrame = false;
  void ListenToControls();
  void Tick() override;
  void MoveCar(int index, float at, float revolutionsPerSecond, float ease);
  Ref<AudioParams> PlayOnRide(const AudioParameters& sound);
};

class AmusementParkCarousel::SerializableAmusementParkCarousel : public ComponentContainer::SerializableInternalCC {
 public:
  float progress = 0;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
