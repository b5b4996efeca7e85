#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/PlaySoundLoop.h"

class TouchInputParser;
struct VTouch;

/// A handle that is dragged along a track, for a value from 0 to 1. The track is centred on the slider's node, and
/// stays where it was at creation.
class InputSlider : public ComponentContainer {
 public:
  enum class SliderDirection { None, Horizontal, Vertical };

  float sliderLength = 1;  ///< Local units.
  Ref<Node> sliderHandle;  ///< It needs a `CollisionArea`.
  SliderDirection direction = SliderDirection::Horizontal;
  PlaySoundLoop onMoveSound;  ///< Give it `Parameters.Clip`: a move plays that, unless it still sounds.

  Event<float> OnValueChanged;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  float GetSliderValue() const;
  void SetSliderValue(float value);
  PlaySoundLoop& GetOnMoveSound() { return onMoveSound; }

 private:
  int Axis() const { return direction == SliderDirection::Vertical ? 1 : 0; }
  void MoveSlider(const VTouch& touch, bool inside);
  void PlaceHandle(float coordinate);

  Ref<TouchInputParser> touchParser_;
  float sliderMin_ = 0, sliderMax_ = 0;  ///< In the world, along the axis.
  float sliderSizeOffset_ = 0;
};
