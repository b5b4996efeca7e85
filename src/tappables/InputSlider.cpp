/*
 * Turns a touch on the track into a handle position and a value. Picks and moves both go to
 * MoveSlider, which clamps the finger to the track, and PlaceHandle then moves the handle and
 * raises the event. The value is not stored: it is read back from where the handle stands.
 */
#include "tappables/InputSlider.h"

#include "engine/render/Camera.h"
#include "placement/TouchInputParser.h"

DESCRIBE_ENUM(InputSlider::SliderDirection, None, Horizontal, Vertical);
DESCRIBE(InputSlider, ComponentContainer, sliderLength, sliderHandle, direction, onMoveSound);

void InputSlider::OnCreate() {
  ComponentContainer::OnCreate();
  touchParser_ = GetComponent<TouchInputParser>();
  Vec3 halfTrack(0);
  halfTrack[Axis()] = sliderLength / 2;
  // With a length of 4 and an unscaled, unrotated node at x = 10, the ends lie at 8 and 12.
  sliderMin_ = transform()->TransformPoint(-halfTrack)[Axis()];
  sliderMax_ = transform()->TransformPoint(halfTrack)[Axis()];
  if (direction == SliderDirection::Horizontal) {
    // Half the handle's width, so its position is kept that far to the right of the finger. A
    // vertical slider has no such offset.
    sliderSizeOffset_ = sliderHandle->GetComponent<CollisionArea>()->GetBounds().extents.x;
  }
}

void InputSlider::OnActivate() {
  if (!touchParser_) return;
  touchParser_->OnPick.Add(this, &InputSlider::MoveSlider);
  touchParser_->OnMove.Add(this, &InputSlider::MoveSlider);
}

void InputSlider::OnDeactivate() {
  if (!touchParser_) return;
  touchParser_->OnPick.Remove(this, &InputSlider::MoveSlider);
  touchParser_->OnMove.Remove(this, &InputSlider::MoveSlider);
}

float InputSlider::GetSliderValue() const {
  if (direction == SliderDirection::None) return 0;
  return InverseLerp(sliderMin_, sliderMax_, sliderHandle->Position()[Axis()]);
}

void InputSlider::SetSliderValue(float value) {
  // This raises OnValueChanged just as a drag does, so a listener that sets the value from within
  // that event would call itself again.
  if (direction != SliderDirection::None) PlaceHandle(Lerp(sliderMin_, sliderMax_, value));
}

void InputSlider::MoveSlider(const VTouch& touch, bool /*inside*/) {
  if (!onMoveSound.AudioParams || !onMoveSound.AudioParams->IsPlaying()) onMoveSound.Play();
  if (direction == SliderDirection::None) return OnValueChanged.Raise(0);
  const float finger = Camera::Main()->ScreenToWorld(touch.Position)[Axis()];
  PlaceHandle(Clamp(finger + sliderSizeOffset_, sliderMin_, sliderMax_));
}

void InputSlider::PlaceHandle(float coordinate) {
  Vec3 position = sliderHandle->Position();
  position[Axis()] = coordinate;
  sliderHandle->SetPosition(position);
  OnValueChanged.Raise(GetSliderValue());
}
