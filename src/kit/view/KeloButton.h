#pragma once

#include "kit/view/KeloTouch.h"
#include "kit/view/KeloView.h"

class KeloButton;

class IKeloButtonListener {
 public:
  virtual ~IKeloButtonListener() = default;
  virtual void ButtonTapped(Ref<KeloButton> button) = 0;
};

/// Grows while a finger rests on it, and tells its listeners when one is lifted over it.
class KeloButton : public KeloView, public IKeloResponder {
 public:
  Vec2 _normalScale;  ///< Taken at the first press when it is (0, 0).
  Vec2 _pressedScaleModifier{1.2f};
  Ref<Node> _scaleTransform;  ///< Its own node when empty.
  bool _wantsTouches = true;
  List<Ref<Node>> _editorListeners;  ///< Nodes with a component that listens.

  void AddListener(Ref<IKeloButtonListener> listener);
  void RemoveListener(Ref<IKeloButtonListener> listener) { listeners_.Remove(listener); }
  void SetWantsTouches(bool on) { _wantsTouches = on; }

  TouchType GetRespondsToTouchTypesMask() override { return TouchType::Tap; }
  bool WantsTouch(Vec3) override { return _wantsTouches; }
  void TouchBegan(const KeloInternalTouch& touch) override;
  void TouchUpdated(const KeloInternalTouch& touch) override;
  void TouchEnded(const KeloInternalTouch& touch) override;
  void TouchCancelled(const KeloInternalTouch&) override { EndTouch(); }
  virtual void EndTouch() { targetScale_ = _normalScale; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;

 private:
  Node& ScaledNode() const { return _scaleTransform ? *_scaleTransform : *node(); }

  Vec2 targetScale_;  ///< (0, 0) for none.
  List<Ref<IKeloButtonListener>> listeners_;
};
