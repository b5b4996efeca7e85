#pragma once

#include <string>

#include "engine/Engine.h"
#include "kit/view/KeloTextView.h"

namespace engine {
class TextRenderer;
}

/// Puts the text of a key on a text in the scene when it starts.
class LocalizeTextMesh : public Behaviour {
 public:
  /// The width to which a wrapped text is fitted, in the text's own units.
  static constexpr float kWrapWidth = 700;

  std::string localizationKey;
  Ref<TextRenderer> textMesh;
  float wrapWidth = 0;  ///< Above 0, the text wraps.

 protected:
  void OnFirstFrame() override;
};

/// Puts the text of a key on a toolkit text view when it starts.
class LocalizeTextView : public Behaviour {
 public:
  std::string localizationKey;
  Ref<KeloTextView> textView;

 protected:
  void OnFirstFrame() override;
};

/// A toolkit text view whose own text is the key of what it shows.
class LocalizedTextView : public KeloTextView {
 protected:
  void OnFirstFrame() override;
};
