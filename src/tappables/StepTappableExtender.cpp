/*
 * Copies its settings over those of the effect object's step part once, on creation, so changing a
 * field here later does nothing to that part. EffectObjectWithTappable must be set by then, as it
 * is used without a test.
 */
#include "tappables/StepTappableExtender.h"

#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(StepTappableExtender, Behaviour, EffectObjectWithTappable, FramesPerClick, FramesPerClickLowend,
         UnlockChildrenOnFrameX, UnlockChildrenOnFrame, TouchParserLockOnFrameX, SetTappableOnFrameX, SetTappableState);

void StepTappableExtender::OnCreate() {
  StepTappableObject& steps = EffectObjectWithTappable->StepTappable;
  steps.FramesPerClick = FramesPerClick;
  steps.FramesPerClickLowend = FramesPerClickLowend;
  steps.UnlockChildrenOnFrameX = UnlockChildrenOnFrameX;
  steps.UnlockChildrenOnFrame = UnlockChildrenOnFrame;
  steps.TouchParserLockOnFrameX = TouchParserLockOnFrameX;
  steps.SetTappableOnFrameX = SetTappableOnFrameX;
  steps.SetTappableState = SetTappableState;
}
