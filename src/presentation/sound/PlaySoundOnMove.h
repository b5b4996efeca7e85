#pragma once

#include "objects/IMoveInHandHandler.h"
#include "presentation/sound/PlayRandomClip.h"

class TouchInputParser;

/// Rattles when its object is moved fast, by a finger or in a character's hand.
class PlaySoundOnMove : public Behaviour, public IMoveInHandHandler {
 public:
  Ref<TouchInputParser> touchParser;
  float speedThreshold = 10;  ///< Pixels a frame.
  PlayRandomClip sound;

  void OnMove(const VTouch& touch) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnParserMove(const VTouch& touch, bool /*insideTouchArea*/) { OnMove(touch); }
};
