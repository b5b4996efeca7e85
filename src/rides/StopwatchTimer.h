#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"

class AnimationSwitcher;
class EffectObject;

/// A stopwatch that counts hundredths of a second on a row of digit drawings, with a start-stop and a reset button.
/// It can drive a second stopwatch, such as a large display, that follows its running, its reset and its maximum.
class StopwatchTimer : public ComponentContainer {
 public:
  class SerializableStopwatchTimer;

  Ref<StopwatchTimer> synchedTimer;         ///< Its row has at least as many digits.
  List<Ref<MeshAnimator>> numberAnimators;  ///< Hundredths first; a digit's frames are its values.
  Ref<EffectObject> timerStartButton;
  Ref<EffectObject> timerResetButton;
  Ref<AnimationSwitcher> startButtonAnimSwitcher;  ///< Found on the start button: 1 while running.
  bool isRunning = false;
  bool reachedLimit = false;  ///< The next start clears the digits first.
  float timePassed = 0;       ///< Seconds not yet counted as hundredths.

  void ManagedTick() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void StartStopTimer();
  void ResetTimer();
  void SetIsRunning(bool running);
  /// The reset of a following stopwatch, which it passes on to no one.
  void SetReset();
  void IncreaseFrameLooping(int digitIndex, int frames = 1);
  void SetMaxNumber();

 private:
  void JumpAll(bool toLast);
};

class StopwatchTimer::SerializableStopwatchTimer : public ComponentContainer::SerializableBaseCC {
 public:
  bool isRunning = false;
  List<int32_t> animatorIndexes;  ///< Each digit's frame, hundredths first.

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
