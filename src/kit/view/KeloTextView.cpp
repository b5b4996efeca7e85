#include "kit/view/KeloTextView.h"

#include "kit/view/KeloUIManager.h"

DESCRIBE(KeloTextView, KeloView, text, _textComponent, _textTemplate);

void KeloTextView::SetText(std::string newText) {
  text = std::move(newText);
  UpdateTextComponent();
}

void KeloTextView::UpdateHierarchy() {
  KeloView::UpdateHierarchy();
  UpdateTextComponent();
}

void KeloTextView::OnCreate() {
  KeloView::OnCreate();
  if (!_textTemplate) return;
  _textComponent._textParameters = _textTemplate->GetParametersForLanguage(KeloUIManager::localeService->GetLanguage());
}

void KeloTextView::Tick() {
  KeloView::Tick();
  UpdateTextComponent();
}
