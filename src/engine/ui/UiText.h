#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

/// A text in a rectangle of the interface. Assign to its fields freely.
class UiText : public UiGraphic {
 public:
  UiText();

  std::string Text;
  Ref<engine::Font> Font;  ///< The default one when empty.
  int FontSize = 32;
  FontStyle Style = FontStyle::Normal;
  Anchor Alignment = Anchor::MiddleCenter;
  float LineSpacing = 1;
  bool Wrap = true;
  bool RichText = true;
  /// Takes the largest size from `MinSize` to `MaxSize` that fits the rectangle, in place of `FontSize`.
  bool BestFit = false;
  int MinSize = 10;
  int MaxSize = 40;

  /// As it is drawn.
  const TextLayout& Layout();

 protected:
  void CheckForChanges() override;
  void RebuildGeometry() override;

 private:
  struct LayoutKey {
    std::string text;
    TextStyle style;
    Vec2 box;
    std::optional<Vec2i> fitLimits;
    bool operator==(const LayoutKey&) const = default;
  };

  int RasterSize() const;

  std::optional<LayoutKey> layoutKey_;
  TextLayout layout_;
  Anchor builtAlignment_{};
  int builtRasterSize_ = 0;
  int builtAtlasGeneration_ = 0;
};

}  // namespace engine
