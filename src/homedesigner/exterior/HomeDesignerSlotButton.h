#pragma once

#include <functional>

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

class TouchInputParser;
struct VTouch;

namespace HomeDesigner::Exterior {

/// The add or remove button over a slot of the home designer's district: it swells under the finger and pops in
/// and out elastically. Its scale is that of being touched times that of being shown.
class HomeDesignerSlotButton : public Behaviour {
 public:
  static constexpr float BIG_SCALE = 1.2f;
  static constexpr float DEFAULT_SCALE = 1.0f;

  Ref<TouchInputParser> touchParser;  ///< The one on the same node, unless set.
  Event<> OnTapped;

  void Show(float delay, bool immediate);
  void Hide(bool immediate);
  bool IsShown() const { return shown_; }
  void OnPointerDown();
  void OnPointerUp();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnPick(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);
  void ApplyScale();
  void TweenInteractivity(Vec3 target);
  /// At once, or by the tween that `makeTween` starts from where the scale is.
  void SetVisibility(Vec3 end, bool immediate, const std::function<Tween()>& makeTween);

  Vec3 interactivityScale{1}, visibilityScale{1};
  Tween interactivityTween, visibilityTween;
  bool shown_ = true;
};

}  // namespace HomeDesigner::Exterior
