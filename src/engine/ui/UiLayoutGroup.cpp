/*
 * Measures the active children along the chosen axis, optionally fits its own rectangle to them,
 * then places them one after another. Sizes and padding are settled before any child is moved,
 * because alignment depends on the room left.
 */
#include "engine/ui/UiLayoutGroup.h"

#include "engine/ui/UiRect.h"

DESCRIBE_ENUM(engine::UiLayoutGroup::Flow, Horizontal, Vertical);
DESCRIBE(engine::UiLayoutGroup, engine::Component, Direction, ChildAlignment, Spacing, PaddingLeft, PaddingRight,
         PaddingTop, PaddingBottom, FitToChildren);

namespace engine {

void UiLayoutGroup::Arrange() {
  const int axis = Direction == Flow::Horizontal ? 0 : 1;
  List<Ref<UiRect>> children;
  float length = 0;
  for (const Ref<Node> child : node()->Children()) {
    const Ref<UiRect> rect = child->GetComponent<UiRect>();
    if (!rect || !child->IsActiveSelf()) continue;
    length += rect->Size()[axis] + (children.Empty() ? 0 : Spacing);
    children.Add(rect);
  }
  // The cursor runs upwards from the bottom, so the last child has to be placed first.
  if (Direction == Flow::Vertical) children.Reverse();  // The first is the highest.

  UiRect& own = *GetComponent<UiRect>();
  const Vec2 lowPadding(PaddingLeft, PaddingBottom), padding = lowPadding + Vec2(PaddingRight, PaddingTop);
  Vec2 size = own.Size();
  if (FitToChildren) size[axis] = length + padding[axis];
  if (size != own.Size()) own.SetSize(size);

  const Vec2 alignment = AnchorPoint(ChildAlignment), room = size - padding;
  // With room for 100, a length of 60 and centred alignment it starts at 20. A child of 30 with
  // spacing 10 puts the next at 60.
  float cursor = (room[axis] - length) * alignment[axis];
  for (const Ref<UiRect> child : children) {
    const Vec2 childSize = child->Size();
    Vec2 corner = (room - childSize) * alignment;
    corner[axis] = cursor;
    cursor += childSize[axis] + Spacing;
    const Vec2 anchor = child->AnchorMin + (child->AnchorMax - child->AnchorMin) * child->Pivot;
    // Goes from the lower left corner to the pivot, then makes it relative to the anchor. With
    // padding 5, corner 10, size 40, both pivot and anchor 0.5 and an own size of 100, that is 5 +
    // 10 + 20 - 50 = -15.
    child->SetAnchoredPosition(lowPadding + corner + childSize * child->Pivot - anchor * size);
  }
}

}  // namespace engine
