/*
 * Flips a menu by walking the node tree and reflecting anchors, pivots, positions and text
 * alignment horizontally, leaving vertical values alone.
 */
#include "startscreen/RightToLeftLayout.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "kit/locale/Locale.h"

namespace RightToLeftLayout {
namespace {

void MirrorUnder(Ref<Node> node, std::span<const Ref<Node>> keep) {
  for (const Ref<Node> child : node->Children()) {
    if (std::ranges::find(keep, child) != keep.end()) continue;
    if (const Ref<UiRect> rect = child->GetComponent<UiRect>()) {
      const Vec2 position = rect->AnchoredPosition(), min = rect->AnchorMin, max = rect->AnchorMax;
      // The edges trade places as they are reflected, which keeps the minimum below the maximum:
      // anchors from 0.1 to 0.4 become 0.6 to 0.9.
      rect->SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
      rect->SetPivot({1 - rect->Pivot.x, rect->Pivot.y});
      rect->SetAnchoredPosition({-position.x, position.y});
    }
    if (const Ref<UiText> text = child->GetComponent<UiText>()) {
      // The alignment value is split into rows of three: 3 is row 1, column 0 and becomes 5, while
      // the middle column maps to itself.
      const int column = static_cast<int>(text->Alignment) % 3, row = static_cast<int>(text->Alignment) / 3;
      text->Alignment = static_cast<Anchor>(row * 3 + 2 - column);
    }
    MirrorUnder(child, keep);
  }
}

}  // namespace

bool Applies() { return Kelo::Locale::Locale::IsCurrentLanguageRTL(); }

void Mirror(Ref<Node> node, std::span<const Ref<Node>> keep) {
  if (node) MirrorUnder(node, keep);
}

void TurnAround(Ref<Node> node) {
  if (!node) return;
  const Vec3 scale = node->LocalScale();
  node->SetLocalScale({-scale.x, scale.y, scale.z});
}

}  // namespace RightToLeftLayout
