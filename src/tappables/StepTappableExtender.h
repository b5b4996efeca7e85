/*
 * Keeps step settings apart from the effect object they are meant for; all are written, so one
 * left at its default replaces the part's value too.
 */
#pragma once

#include "engine/Engine.h"

class EffectObject;
class TouchInputParser;

/// Replaces these settings of an effect object's `StepTappableObject`.
class StepTappableExtender : public Behaviour {
 public:
  Ref<EffectObject> EffectObjectWithTappable;
  int FramesPerClick = 1, FramesPerClickLowend = 1;
  bool UnlockChildrenOnFrameX = false;
  int UnlockChildrenOnFrame = 5;
  Ref<TouchInputParser> TouchParserLockOnFrameX;
  int SetTappableOnFrameX = -1;
  bool SetTappableState = true;

 protected:
  void OnCreate() override;
};
