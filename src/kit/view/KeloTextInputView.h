#pragma once

#include "kit/view/KeloTextComponent.h"
#include "kit/view/KeloTouch.h"
#include "kit/view/KeloView.h"

/// A text that a quick tap opens for typing, until the return key submits it.
class KeloTextInputView : public KeloView, public IKeloResponder {
 public:
  static constexpr float TAP_TIME = 0.1f;

  KeloTextComponent _textComponent;
  bool _wantsTouches = true;

  Event<Ref<KeloTextInputView>> OnShowKeyboard;
  Event<Ref<KeloTextInputView>, const std::string&> OnSubmit;

  void ShowKeyboard();
  void Submit();
  void SetWantsTouches(bool on) { _wantsTouches = on; }
  void UpdateTextComponent();
  void UpdateHierarchy() override;

  TouchType GetRespondsToTouchTypesMask() override { return TouchType::Tap; }
  bool WantsTouch(Vec3) override { return _wantsTouches; }
  void TouchBegan(const KeloInternalTouch&) override { tapTime_ = Time::Now() + TAP_TIME; }
  void TouchEnded(const KeloInternalTouch& touch) override;

 protected:
  void Tick() override;

 private:
  void Type(char32_t key);

  float tapTime_ = 0;
  bool isEditing_ = false;
};
