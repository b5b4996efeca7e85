#pragma once

#include "kit/view/KeloTouch.h"
#include "kit/view/KeloView.h"

class KeloSlider;

class IKeloSliderListener {
 public:
  virtual ~IKeloSliderListener() = default;
  /// In every frame of a drag.
  virtual void SliderMoved(Ref<KeloSlider> slider) = 0;
};

/// A knob that is dragged sideways along a track. The knob's UI x is measured from the slider's own anchor point.
class KeloSlider : public KeloView, public IKeloResponder {
 public:
  Ref<KeloView> Knob;
  Ref<KeloView> Track;
  float TrackPadding = 0;  ///< In the world, at each end.

  void AddListener(Ref<IKeloSliderListener> listener);
  void RemoveListener(Ref<IKeloSliderListener> listener) { listeners_.Remove(listener); }

  /// 0 at the left end and 1 at the right.
  float GetValue();
  /// Neither clamps nor tells the listeners.
  void SetValue(float value);

  TouchType GetRespondsToTouchTypesMask() override { return TouchType::Pan; }
  void TouchBegan(const KeloInternalTouch& touch) override;
  void TouchUpdated(const KeloInternalTouch& touch) override;
  void TouchEnded(const KeloInternalTouch& touch) override;
  void TouchCancelled(const KeloInternalTouch& touch) override { TouchEnded(touch); }

 private:
  /// In the world.
  std::pair<float, float> TrackEnds() const;
  void MoveKnobTo(float worldX);

  std::optional<int> draggingTouch_;
  float touchOffset_ = 0;
  List<Ref<IKeloSliderListener>> listeners_;
};
