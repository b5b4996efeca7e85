#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class SceneLamp;
class SceneObject;
namespace engine {
class ParticleSystem;
class SoundClip;
}  // namespace engine

/// A machine of several buttons: each one switched on lights its lamp, sets its piece working, raises its gauge and
/// speeds up the big fan, and the machine hums louder; with all on, the glass door opens. A lever lights a string of
/// bulbs.
class MachinePuzzle : public ComponentContainer {
 public:
  class PuzzlePiece : public Object {
   public:
    Ref<SceneLamp> Button;  ///< On while pressed.
    Ref<SceneLamp> Lamp;
    bool Active = false;  ///< Counted by the puzzle.
    float LastTimeActive = 0;
    float LastEulerZActive = 0;  ///< Degrees.
    Ref<Node> Gauge;
    Ref<MeshAnimator> Animator;
  };

  static constexpr float GAUGE_START_ROTATION = 50;        ///< Degrees, at rest.
  static constexpr float GAUGE_INCREASE_PER_BUTTON = -22;  ///< Degrees.
  static constexpr float GAUGE_FLICKER_MIN = -5, GAUGE_FLICKER_MAX = 5;
  static constexpr float FAN_BASESPEED = 0.5f;  ///< Degrees a late frame, with nothing on.

  int activeAmount = 0;
  int oldActiveAmount = 0;
  int lastButtonActivated = -1;
  float timeLastButtonPush = 0;  ///< Game time.
  List<PuzzlePiece> PuzzlePieces;
  Ref<SoundClip> WhileOnAudio_1, WhileOnAudio_2, WhileOnAudio_3, WhileOnAudio_4, WhileOnAudio_5;
  PlayRandomClip OnStartAudio, WhileOnAudio, ExtraWhileOnAudio, OnStopAudio;
  Ref<SceneObject> GlassDoor;  ///< On while open; only the machine opens it.
  Ref<SceneObject> Lever;      ///< Off lights the bulbs.
  Ref<Node> MyBiggestFan;
  Ref<ParticleSystem> OnFinishedParticles;
  Ref<MeshAnimator> LightStringAnimator;
  float currentFanSpeed = 0;  ///< Degrees a late frame.
  float oldEulerZ = 0, newEulerZ = 0;

  /// Degrees a late frame for so many pieces on: 0.5, 3, 7.5, 14, 22.5, 33.
  static float FanSpeed(int active) { return (active + 1) * (2 * active + 1) * 0.5f; }
  static float GaugeAngle(int active) { return GAUGE_START_ROTATION + GAUGE_INCREASE_PER_BUTTON * active; }

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void ManagedLateTick() override;

  void SetPuzzlePieceActive(bool active, PuzzlePiece& piece, int index);

 private:
  void TurnFan(float now);
  void ShowGauge(PuzzlePiece& piece, int index, float now) const;
  void FollowCount();
  void FollowLever();
  void PlayCountSound(int previous);
  Ref<SoundClip> LayerFor(int active) const;
};
