#pragma once

#include "kit/view/KeloTextTemplate.h"

namespace engine {
class TextRenderer;
}
class KeloView;

/// Shows a text on the `TextRenderer` of a view's node, fitted to the view's rect.
class KeloTextComponent {
 public:
  enum class TextFitMode { OverFlow, Wrap, Truncate, Resize };
  enum class VerticalFitMode { Truncate, Overflow };

  TextFitMode horizontalTextFitMode = TextFitMode::OverFlow;
  VerticalFitMode verticalTextFitMode = VerticalFitMode::Overflow;
  KeloTextParameters _textParameters;

  /// Without a locale service, lines break between characters in place of words.
  static void SetShouldLineBreakOnCharacter(bool on) { shouldLineBreakOnCharacter_ = on; }

  /// Only the first owner counts.
  void Init(Ref<KeloView> owner);
  /// Null without an owner.
  Ref<TextRenderer> GetTextMesh();
  void Refresh(Anchor anchor, std::string text, Ref<KeloView> ownerView);

 private:
  void ApplyParameters(TextRenderer& mesh) const;
  void FitHorizontally(TextRenderer& mesh);
  void TruncateVertical(TextRenderer& mesh) const;

  static inline bool shouldLineBreakOnCharacter_ = false;

  Ref<KeloView> keloView_;
  Ref<TextRenderer> textMesh_;
};
