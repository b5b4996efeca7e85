#include "kit/view/KeloButton.h"

#include "kit/view/KeloUITouchManager.h"

DESCRIBE(KeloButton, KeloView, _normalScale, _pressedScaleModifier, _scaleTransform, _wantsTouches, _editorListeners);

constexpr float kButtonScaleRate = 10;

void KeloButton::AddListener(Ref<IKeloButtonListener> listener) {
  if (listener) listeners_.Add(listener);
}

void KeloButton::TouchBegan(const KeloInternalTouch&) {
  if (_normalScale == Vec2()) _normalScale = XY(ScaledNode().LocalScale());
}

void KeloButton::TouchUpdated(const KeloInternalTouch& touch) {
  const bool inside = HitTestScreenPosition(touch.screenPositionData.currentPosition);
  targetScale_ = inside ? _normalScale * _pressedScaleModifier : _normalScale;
}

void KeloButton::TouchEnded(const KeloInternalTouch& touch) {
  EndTouch();
  if (!HitTestScreenPosition(touch.screenPositionData.currentPosition)) return;
  for (const Ref<IKeloButtonListener> listener : listeners_.Copy()) {
    if (listener) listener->ButtonTapped(this);
  }
}

void KeloButton::OnCreate() {
  KeloView::OnCreate();
  for (int i = 0; i < _editorListeners.Count(); ++i) {
    const Ref<Node> candidate = _editorListeners[i];
    if (!candidate) {
      Log::Error("The specified listener is null. Listener index: {}", i);
    } else if (const Ref<IKeloButtonListener> listener = candidate->GetComponent<IKeloButtonListener>()) {
      AddListener(listener);
    } else {
      Log::Error("The specified listener does not implement the IKeloButtonListener interface. Object {} type Node",
                 candidate->Name);
    }
  }
}

void KeloButton::OnFirstFrame() {
  static bool userHasBeenWarned = false;
  KeloView::OnFirstFrame();
  if (KeloUITouchManager::GetInstanceCount() == 0 && !std::exchange(userHasBeenWarned, true)) {
    Log::Error("No KeloUITouchManager setup. Buttons will not be listening for touches.");
  }
}

void KeloButton::Tick() {
  KeloView::Tick();
  if (targetScale_ == Vec2()) return;
  const Vec3 scale = ScaledNode().LocalScale();
  ScaledNode().SetLocalScale(WithZ(Lerp(XY(scale), targetScale_, Time::Delta() * kButtonScaleRate), scale.z));
  targetScale_ = _normalScale;
}
