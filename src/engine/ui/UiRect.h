#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle of the interface, hung from anchors in its parent's rectangle. It drives its node's local x and y, and
/// code that moves the node moves the rectangle too.
///
/// The fields can be read at any time. Setters place the nodes at once; a field that is assigned places them by the
/// end of the frame.
class UiRect : public Component {
 public:
  /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
  Vec2 AnchorMin{0.5f};
  Vec2 AnchorMax{0.5f};
  Vec2 Pivot{0.5f};     ///< The fraction of its own rectangle that is at the node's origin.
  Vec2 Position;        ///< Of the pivot from the anchors, as last placed: `AnchoredPosition` is always right.
  Vec2 SizeDelta{100};  ///< Its size, less the distance between its anchors.

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);

  /// From the lower left anchor to the lower left corner, and likewise the upper right.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  /// In the node's own space.
  Rect LocalRect() const;
  Vec2 Size() const;
  // These keep the anchors.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }

  /// Clockwise from the lower left.
  std::array<Vec3, 4> WorldCorners() const;
  /// Where a point of the screen lies in the node's own space.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  Vec2 LocalToScreen(Vec2 localPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  /// Places this node and those below it, and runs their layout groups. Canvases do so in every frame.
  void LayOut();

 protected:
  void OnAfterAssetLoad() override;
  void OnActivate() override;

 private:
  Rect ParentRect() const;
  Vec2 AnchorOrigin() const;
  void Place();
  void PlaceSubtree();

  /// How the node stood when it was last placed, which tells whether something else has moved it since.
  struct Placement {
    Vec2 nodePosition;
    Vec2 anchorOrigin;
    Ref<Node> parent;
  };
  std::optional<Placement> placed_;
};

}  // namespace engine
