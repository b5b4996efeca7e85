/*
 * Turns anchors, pivot, offset and size into a node's local x and y, and back again when something
 * else has moved the node. Sizes are computed from the fields up through the parents' rectangles,
 * so they don't depend on any node having been placed. Place writes the node and records where it
 * stood; AnchoredPosition compares against that record to decide whether the field or the node
 * holds the truth. Setters that can shift descendants place the whole subtree, while LayOut also
 * runs the layout groups.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayoutGroup.h"

DESCRIBE(engine::UiRect, engine::Component, AnchorMin, AnchorMax, Pivot, Position, SizeDelta);

namespace engine {

Vec2 UiRect::AnchoredPosition() const {
  const Vec2 nodePosition = XY(node()->LocalPosition());
  // While the node stands where Place left it, or was never placed, the field is current,
  // including a value just assigned to it. Otherwise the node was moved from outside and its
  // position wins.
  if (!placed_ || nodePosition == placed_->nodePosition) return Position;
  // The recorded origin is used under the same parent, so a change of anchors or parent size since
  // then isn't mistaken for part of the move. A new parent has its own origin.
  return nodePosition - (node()->Parent() == placed_->parent ? placed_->anchorOrigin : AnchorOrigin());
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  Position = position;
  // Without the record, AnchoredPosition returns the new field. With it, a node moved from outside
  // would make Place overwrite the position just set.
  placed_.reset();
  Place();
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
  SizeDelta = sizeDelta;
  PlaceSubtree();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  AnchorMin = min;
  AnchorMax = max;
  PlaceSubtree();
}

void UiRect::SetPivot(Vec2 pivot) {
  Pivot = pivot;
  PlaceSubtree();
}

Vec2 UiRect::OffsetMin() const { return AnchoredPosition() - SizeDelta * Pivot; }

Vec2 UiRect::OffsetMax() const { return AnchoredPosition() + SizeDelta * (1.f - Pivot); }

void UiRect::SetOffsetMin(Vec2 offset) {
  // Taken before anything changes, since OffsetMax depends on both position and size. With pivot
  // 0.5, position 0 and size 100, the upper offset is 50; a lower offset of -30 gives size 80 and
  // position 10, and 10 + 40 is still 50.
  const Vec2 size = OffsetMax() - offset;
  SetAnchoredPosition(offset + size * Pivot);
  SetSizeDelta(size);
}

void UiRect::SetOffsetMax(Vec2 offset) {
  const Vec2 size = offset - OffsetMin();
  SetAnchoredPosition(offset - size * (1.f - Pivot));
  SetSizeDelta(size);
}

Rect UiRect::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is at the origin: a width of 100 with a pivot of 0.25 spans -25 to 75.
  return {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
}

Vec2 UiRect::Size() const {
  // Equal anchors need no look at the parent. Otherwise this climbs the ancestors until one
  // doesn't stretch: anchors 0 and 1 in a parent 400 wide, with a SizeDelta of -20, give 380.
  return AnchorMin == AnchorMax ? SizeDelta : SizeDelta + (AnchorMax - AnchorMin) * ParentRect().Size();
}

void UiRect::SetSize(Vec2 size) { SetSizeDelta(size - (AnchorMax - AnchorMin) * ParentRect().Size()); }

std::array<Vec3, 4> UiRect::WorldCorners() const {
  const Vec2 min = LocalRect().Min(), max = LocalRect().Max();
  const auto toWorld = [this](float x, float y) { return node()->TransformPoint({x, y, 0}); };
  return {toWorld(min.x, min.y), toWorld(min.x, max.y), toWorld(max.x, max.y), toWorld(max.x, min.y)};
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
  const Ref<Canvas> canvas = Canvas::Of(node());
  return XY(node()->InverseTransformPoint(canvas ? canvas->ScreenToWorld(screenPoint) : WithZ(screenPoint)));
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint) const {
  const Ref<Canvas> canvas = Canvas::Of(node());
  const Vec3 world = node()->TransformPoint(WithZ(localPoint));
  return canvas ? canvas->WorldToScreen(world) : XY(world);
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
  const Vec3 scale = node()->WorldScale();
  // A node scaled to zero on either axis covers no area, and its transform has no inverse to take
  // the point through.
  return scale.x != 0 && scale.y != 0 && LocalRect().Contains(ScreenToLocal(screenPoint));
}

void UiRect::LayOut() {
  // The node comes before its children, and its layout group after them, so the group has the last
  // word on where they stand. A child without a UiRect ends the descent on its branch.
  Place();
  for (int i = 0; i < node()->ChildCount(); ++i) {
    const Ref<Node> child = node()->Child(i);
    if (!child->IsActiveSelf()) continue;
    if (const Ref<UiRect> rect = child->GetComponent<UiRect>()) rect->LayOut();
  }
  if (const Ref<UiLayoutGroup> group = GetComponent<UiLayoutGroup>(); group && group->IsEnabled()) group->Arrange();
}

void UiRect::OnAfterAssetLoad() { Place(); }

void UiRect::OnActivate() { Place(); }

Rect UiRect::ParentRect() const {
  const Ref<Node> parent = node()->Parent();
  const Ref<UiRect> rect = parent ? parent->GetComponent<UiRect>() : nullptr;
  return rect ? rect->LocalRect() : Rect();
}

Vec2 UiRect::AnchorOrigin() const {
  const Rect parent = ParentRect();
  // The point between the anchors that the pivot picks: anchors 0.25 and 0.75 with pivot 0, in a
  // parent from -200 to 200, give -100.
  return parent.Min() + (AnchorMin + (AnchorMax - AnchorMin) * Pivot) * parent.Size();
}

void UiRect::Place() {
  // The node of an outermost canvas is placed by the canvas, or like any other node of the scene.
  if (const Ref<Canvas> canvas = GetComponent<Canvas>(); canvas && canvas->IsOutermost()) return;
  // Must come before placed_ is replaced, because it takes up an outside move by comparing with
  // the old record.
  Position = AnchoredPosition();
  const Vec2 origin = AnchorOrigin();
  placed_ = {origin + Position, origin, node()->Parent()};
  // The node keeps its own z, and isn't written to when nothing changed.
  const Vec3 position = WithZ(placed_->nodePosition, node()->LocalPosition().z);
  if (position != node()->LocalPosition()) node()->SetLocalPosition(position);
}

void UiRect::PlaceSubtree() {
  // Descendants hang from this rectangle's size, so they move too. Their order doesn't matter, as
  // the origins come from fields and not from placed nodes.
  for (const Ref<UiRect> rect : GetComponentsInChildren<UiRect>(Search::IncludeInactive)) rect->Place();
}

}  // namespace engine
