#pragma once

#include "engine/animation/AnimationCurve.h"
#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"

/// Drives a map vehicle from its start to its end, waits a while, and starts over from the start.
class MapVehicleMover : public ComponentContainer {
 public:
  enum class StateEnum { None = 0, Move = 1, Wait = 2 };

  /// A base value scaled by a random factor that is drawn anew for each move or wait.
  struct RandomValue {
    float currentValue = 0;
    float BaseValue = 0;
    float ModifierMin = 1;
    float ModifierMax = 1;

    void RandomizeCurrentValue();
    float GetCurrentValue() const { return currentValue; }
  };

  Vec2 startLocal, endLocal;
  StateEnum state = StateEnum::None;
  AnimationCurve acceleration{{0, 1}, {1, 1}};  ///< Of the speed, over the move's progress.
  bool setRandomAnimationFrameOnMove = false;
  RandomValue speed;  ///< Moves a second.
  RandomValue wait;   ///< Seconds.
  float moveProgress = 0, waitProgress = 0;

  void ManagedTick() override;

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Move();
  void Wait();

  Vec2 newPos;
  Ref<MeshAnimator> myAnimator;
};
