#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/AudioParameters.h"
#include "rides/SegmentedLine.h"

class AudioParams;
class EffectObject;
class InputSlider;
class SplineExtensionValueCurve;
namespace engine {
class Spline;
}

/// Where a car of the roller coaster is: its rear and front wheel, 2.6 apart, both on the front rail or both on the
/// back one. A car changes rails as its front wheel passes the end of its rail.
class CarPosition {
 public:
  static constexpr float CAR_WIDTH = 2.6f;

  CarPosition(const Kelo::Misc::SegmentedLine& path1, const Kelo::Misc::SegmentedLine& path2, float initialDistance);

  /// True when the car ends the move on the other rail than it began it.
  bool Move(float distance);
  void SwitchRails();
  bool IsOn2ndPath() const { return isOn2ndPath; }
  float GetProgressOnCurrentRail() const;
  /// Along the whole loop, from 0 to both rails' lengths less twice the car.
  float GetDistanceFromStart() const;
  Vec3 GetPosition() const;
  Vec3 GetOrientation() const;
  /// Where the rails meet, half the gap between their ends, fading out over `threshold`.
  Vec3 ComputeRailTransitionOffset(float threshold) const;
  void DebugDrawWheels() const {}

  Kelo::Misc::SegmentedLine path1, path2;
  Kelo::Misc::PositionOnSegmentedLine rearWheelPosition, frontWheelPosition;
  bool isOn2ndPath = false;

 private:
  const Kelo::Misc::SegmentedLine& CurrentPath() const { return isOn2ndPath ? path2 : path1; }
  const Kelo::Misc::SegmentedLine& OtherPath() const { return isOn2ndPath ? path1 : path2; }
};

/// The roller coaster: a train of cars round a track of two rails, one drawn in front of the ride and one behind, so
/// that the cars pass in front of it and behind it in turn. A button starts and stops it, a slider sets its speed, and
/// each rail has a curve of speed along it.
class AmusementParkRollercoaster : public ComponentContainer {
 public:
  class SerializableAmusementParkRollercoaster;

  struct RailStruct {
    Ref<Node> ParentTransform;  ///< The cars on this rail are attached here.
    Ref<Spline> Spline;         ///< In the parent's coordinates.
    Ref<SplineExtensionValueCurve> SpeedCurve;
  };

  static inline int SPLINE_RESOLUTION = 100;

  Ref<InputSlider> speedController;
  Ref<EffectObject> playButton;      ///< Its switch is on while the ride runs.
  float minSpeed = 1, maxSpeed = 1;  ///< Units a second at the slider's ends.
  bool paused = false;
  RailStruct frontRail, backRail;
  List<Ref<ComponentContainer>> cars;
  AudioParameters introSfx, outtroSfx, loopSfx;

  Kelo::Misc::SegmentedLine frontRailPath, backRailPath;
  List<CarPosition> carPositions;
  Ref<AudioParams> loopAudioParams;
  float playingSpeed = 0;
  float currentSpeed = 0;
  std::optional<List<float>> loadedCarsDistFromStart;

  void HandleSpeedChange(float value);
  void HandleTogglePlayButton(bool silently, bool remotely);
  float CalculateSoundPitch() const;

  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void ArrangePartsAsSaved(const List<IDcomponent>& saved) override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  bool hadFirstFrame = false;
  void ListenToControls();
  void Tick() override;
  void PlaceCar(int index, const CarPosition& position) const;
  void AttachToRail(int index) const;
  void Play(const AudioParameters& sound, bool keepAsLoop);
};

class AmusementParkRollercoaster::SerializableAmusementParkRollercoaster
    : public ComponentContainer::SerializableInternalCC {
 public:
  std::optional<List<float>> carsDistFromStart;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
