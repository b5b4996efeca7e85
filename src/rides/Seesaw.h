#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class PlaysetObject;
class VudizSurface;

/// A playground seesaw: the seat that carries more goes down, the other up, and equal loads level the plank. What
/// sits on a seat weighs as much as its footprint is large.
class Seesaw : public ComponentContainer {
 public:
  static constexpr int ROTATION_DEGREES = 20;
  static constexpr float DURATION = 0.5f;  ///< Seconds by which the tip's time varies.

  Ref<VudizSurface> leftSurface, rightSurface;
  Ref<Node> plank;
  PlayRandomClip SeesawTipping, SeesawLanding;

  float leftWeight = 0, rightWeight = 0;
  int currentState = 0;  ///< 1 left side down, -1 right side down, 0 level.
  float duration = 0;    ///< Seconds of the running tip; 0 when none runs.
  float elapsedTime = 0;
  Quat start{1, 0, 0, 0}, end{1, 0, 0, 0};
  bool playSound = false;

  /// Whole units of footprint.
  static void CalculateWeight(float& weight, Ref<VudizSurface> seat);
  void CalculateWeight(Ref<PlaysetObject> object);
  void CalculateFlip(bool silent);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void WeighObject(Ref<ComponentContainer> object);
  void WeighBoth();
  void LevelSeats();
  void EnableSeats(bool enabled);
};
