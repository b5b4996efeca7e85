#pragma once

#include "kit/view/KeloTouch.h"

class KeloView;

/// Gives each finger to the view under it and to the responders above that view, and settles between taps and pans.
/// Its owner reports the fingers, in screen pixels, and calls `Update` once a frame.
class KeloUITouchManager {
 public:
  static constexpr float DELAY_TOUCH_IN_SUBVIEWS_DURATION = 0.33f;

  static void IncreaseInstanceCount();
  static void DecreaseInstanceCount();
  static int GetInstanceCount() { return instanceCount_; }

  /// The nearest, and of equally near ones the last in the scene.
  static Ref<KeloView> FindClosestRespondingView(Vec3 touchPosition);

  void BeginTouch(int touchID, Vec3 touchPosition);
  void UpdateTouch(int touchID, Vec3 touchPosition) { Advance(touchID, touchPosition, KeloTouchState::Updated); }
  void EndTouch(int touchID, Vec3 touchPosition) { Advance(touchID, touchPosition, KeloTouchState::Ended); }
  void CancelTouch(int touchID, Vec3 touchPosition) { Advance(touchID, touchPosition, KeloTouchState::Cancelled); }
  void Update();

 private:
  struct ResponderData {
    Ref<IKeloResponder> responder;
    bool hasResponded = false;
  };

  /// A finger and its responders, nearest first.
  struct TouchResponderData {
    KeloInternalTouch touch;
    List<ResponderData> responderChain;

    /// Tells whether the touch is over.
    bool Dispatch();
    bool ShouldTouchBeDelayedForResponder(int index) const;
    bool ShouldStopBeingResponder(int index) const;
    void Deliver(ResponderData& link, KeloTouchState& state);
    void Cancel(ResponderData& link);
    void Send(Ref<IKeloResponder> responder, void (IKeloResponder::*method)(const KeloInternalTouch&));
  };

  void Advance(int touchID, Vec3 touchPosition, KeloTouchState state);

  static inline int instanceCount_ = 0;

  List<Shared<TouchResponderData>> touchResponderData_;
};
