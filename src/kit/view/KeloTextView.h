#pragma once

#include "kit/view/KeloTextComponent.h"
#include "kit/view/KeloView.h"

/// Shows a text, fitted to its rect, on its node's `TextRenderer`.
class KeloTextView : public KeloView {
 public:
  std::string text;
  KeloTextComponent _textComponent;
  Ref<KeloTextTemplate> _textTemplate;  ///< When set, it gives the component its parameters at creation.

  void SetText(std::string newText);
  void UpdateTextComponent() { _textComponent.Refresh(anchor, text, this); }
  void UpdateHierarchy() override;

 protected:
  void OnCreate() override;
  void Tick() override;
};
