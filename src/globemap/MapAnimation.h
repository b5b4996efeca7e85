#pragma once

#include "engine/Engine.h"

/// One part of a build-up on the globe map. The sequencer prepares it once, updates it every frame until its progress
/// reaches 1 and its sub-animations are complete, and then finishes it.
class MapAnimation : public Behaviour {
 public:
  float Delay = 0;  ///< Seconds, counted down before it starts.
  List<Ref<MapAnimation>> SubAnimations;

  /// 1 or more when done.
  virtual float Progress() const = 0;
  virtual void UpdateAnimation() = 0;
  virtual void PrepareAnimation() {}
  virtual void Finish();
  /// An authoring aid.
  virtual void Randomize();

  bool IsComplete() const { return Progress() >= 1 && SubAnimationsComplete(); }
  bool SubAnimationsComplete() const;

 protected:
  bool hasPlayedSFX = false;
};

class BasicAppearSettings;

/// The appear animations that follow a pair of scale curves over time.
class CurveAppearAnimation : public MapAnimation {
 public:
  Ref<BasicAppearSettings> Settings;
  float SpeedModifier = 1;

  float Progress() const override;
  void PrepareAnimation() override;

 protected:
  /// Counts the delay down, then the curves' time on; false while the delay lasts.
  bool Advance();
  /// `Randomize` for a speed in this range.
  void RandomizeSpeed(float min, float max);
  void PlayAppearSoundOnce(bool big);

  float animationTimer = 0;  ///< Seconds along the curves.
};
