#include "kit/view/KeloSlider.h"

#include "placement/CollisionArea.h"

DESCRIBE(KeloSlider, KeloView, Knob, Track, TrackPadding);

void KeloSlider::AddListener(Ref<IKeloSliderListener> listener) {
  if (listener) listeners_.Add(listener);
}

float KeloSlider::GetValue() {
  const auto [start, end] = TrackEnds();
  return start == end ? 0 : (TransformUIToVudizPosition(Knob->uiPosition).x - start) / (end - start);
}

void KeloSlider::SetValue(float value) {
  const auto [start, end] = TrackEnds();
  MoveKnobTo(LerpUnclamped(start, end, value));
}

void KeloSlider::TouchBegan(const KeloInternalTouch& touch) {
  const Vec3 finger = ScreenToWorld(touch.screenPositionData.currentPosition);
  if (draggingTouch_ || !Knob->rect->Contains(finger)) return;
  draggingTouch_ = touch.touchID;
  touchOffset_ = Knob->node()->Position().x - finger.x;
}

void KeloSlider::TouchUpdated(const KeloInternalTouch& touch) {
  if (draggingTouch_ != touch.touchID) return;
  const auto [start, end] = TrackEnds();
  MoveKnobTo(Clamp(ScreenToWorld(touch.screenPositionData.currentPosition).x + touchOffset_, start, end));
  for (const Ref<IKeloSliderListener> listener : listeners_.Copy()) {
    if (listener) listener->SliderMoved(this);
  }
}

void KeloSlider::TouchEnded(const KeloInternalTouch& touch) {
  if (draggingTouch_ == touch.touchID) draggingTouch_.reset();
}

std::pair<float, float> KeloSlider::TrackEnds() const {
  const Bounds track = Track->rect->GetBounds();
  return {track.Min().x + TrackPadding, track.Max().x - TrackPadding};
}

void KeloSlider::MoveKnobTo(float worldX) {
  Vec3 position = Knob->node()->Position();
  position.x = worldX;
  Knob->SetUIPositionX(TransformVudizToUIPosition(position).x);
}
