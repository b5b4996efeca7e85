/*
 * Looks up a key once, on the first frame, and writes the result to a text, so a key changed later
 * has no effect.
 */
#include "startscreen/LocalizeTextMesh.h"

#include "engine/text/TextRenderer.h"
#include "kit/locale/Locale.h"

DESCRIBE(LocalizeTextMesh, Behaviour, localizationKey, textMesh, wrapWidth);
DESCRIBE(LocalizeTextView, Behaviour, localizationKey, textView);
DESCRIBE(LocalizedTextView, KeloTextView);

void LocalizeTextMesh::OnFirstFrame() {
  if (!textMesh) return;
  // `wrapWidth` only chooses whether to wrap; the width comes from `kWrapWidth`, so 300 here also
  // gives 700.
  if (wrapWidth > 0) {
    textMesh->Text = Kelo::Locale::Locale::GetLocalizedStringConstrainedToWidth(
        localizationKey, localizationKey, textMesh->Font, static_cast<float>(textMesh->FontSize), kWrapWidth);
  } else {
    textMesh->Text = Kelo::Locale::Locale::GetLocalizedString(localizationKey);
  }
}

void LocalizeTextView::OnFirstFrame() {
  if (textView) textView->SetText(Kelo::Locale::Locale::GetLocalizedString(localizationKey));
}

void LocalizedTextView::OnFirstFrame() {
  KeloTextView::OnFirstFrame();
  // `text` is read as the key, so it must still hold the key when the first frame comes.
  SetText(Kelo::Locale::Locale::GetLocalizedString(text));
}
