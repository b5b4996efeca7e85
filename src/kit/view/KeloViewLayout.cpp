/*
 * Works out the size and place of views. A pass goes from parent to child: each view takes its
 * size from the change in its parent's size, from the screen or from a renderer, and then places
 * itself by its anchor. Layout groups and size fitters run after the children.
 * previousParentViewSize_ carries the parent's last size from one pass to the next, so a parent
 * must be laid out before its children, and it needs a rect.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/window/Screen.h"
#include "kit/view/KeloContentSizeFitter.h"
#include "kit/view/KeloLayoutGroup.h"
#include "kit/view/KeloView.h"
#include "placement/CollisionArea.h"

namespace {

// Bounds the loop for a fitter whose Relayout keeps returning true.
constexpr int kMaxSizeFittingRounds = 10;

void MultiplyScale(Node& node, Vec2 factors) { node.SetLocalScale(node.LocalScale() * WithZ(factors, 1)); }

/// False for factors that change nothing, and for those that an empty renderer gives.
bool IsWorthScaling(Vec2 factors) {
  return std::isfinite(factors.x) && std::isfinite(factors.y) &&
         !(Approximately(factors.x, 1) && Approximately(factors.y, 1));
}

/// A length of the world in the node's own units; `fallback` along an axis whose scale is zero.
float InNodeUnits(const Node& node, int axis, float worldLength, float fallback) {
  const float scale = node.WorldScale()[axis];
  return scale == 0 ? fallback : worldLength / scale;
}

}  // namespace

void KeloView::SetUIPosition(Vec2 position) {
  uiPosition = position;
  Reposition();
}

// A root is placed in the world, a child in its parent's space. A child under a layout group is
// not moved, as its place is the group's business.
void KeloView::Reposition() {
  if (!parentView_) {
    node()->SetPosition(TransformUIToLocalPosition(uiPosition));
  } else if (!parentView_->layoutGroup_) {
    node()->SetLocalPosition(TransformUIToLocalPosition(uiPosition));
  }
  AlignRect();
}

// For a parent rect of 10 by 4 with its lower left at (-5, -2), a top right anchor gives (5, 2).
// For a root view the result is a world position. The view keeps its own z in both cases.
Vec3 KeloView::GetLocalAnchorPosition() {
  if (parentView_) {
    const Rectangle& parent = parentView_->rect->BoxTestRect;
    return WithZ(parent.BlPos + AnchorPoint(anchor) * parent.Size, node()->LocalPosition().z);
  }
  const Rect area = ScreenArea();
  // With insets used on a screen 1000 wide whose safe area runs from 100 to 1000, left gives 100,
  // right 1000 and centre 500, not 550.
  const Vec2 fraction = AnchorPoint(anchor);
  // The centre is the whole screen's, however uneven the insets are.
  const Vec2 point =
      glm::mix(area.Min() + fraction * area.Size(), Screen::Size() / 2.f, glm::equal(fraction, Vec2(0.5f)));
  return WithZ(XY(ScreenToWorld(WithZ(point))), node()->Position().z);
}

Vec3 KeloView::TransformUIToVudizPosition(Vec2 position) {
  const Vec3 local = TransformUIToLocalPosition(position);
  return node()->Parent() ? node()->Parent()->TransformPoint(local) : local;
}

Vec2 KeloView::TransformVudizToUIPosition(Vec3 worldPosition) {
  const Ref<Node> parent = node()->Parent();
  return TransformLocalToUIPosition(parent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
}

// The order matters: following the parent can change uiPosition, so Reposition comes after it, and
// the renderer steps can change the size again, so AlignRect runs once more. If this returns
// early, the parent's old size is kept and the whole change is applied in a later pass.
void KeloView::Relayout() {
  if (!rect || !ShouldRelayout()) return;
  parentView_ ? SetScaleRelativeParent() : SetScaleRelativeScreen();
  Reposition();
  SetScaleRelativeRenderer();
  if (_scaleRendererToCBArea && GetRenderer()) ScaleOwnRendererToRect();
  if (_scaleRendererToView) ScaleOtherRendererToRect();
  AlignRect();
  if (!parentView_) return;
  previousParentViewSize_ = parentView_->rect->GetLocalSize();
  shouldIgnoreNextSizeDelta_ = false;
}

void KeloView::RelayoutRecursively() {
  Relayout();
  for (const Ref<KeloView> child : childViews_) child->RelayoutRecursively();
  if (layoutGroup_) layoutGroup_->Relayout();

  // These rounds lay out direct children only. Deeper views still remember their parent's old
  // size, and follow the change in the next full pass.
  for (int round = 0; round < kMaxSizeFittingRounds && contentSizeFitter_ && contentSizeFitter_->Relayout(); ++round) {
    Relayout();
    for (const Ref<KeloView> child : childViews_) child->Relayout();
    if (layoutGroup_) layoutGroup_->Relayout();
  }
}

// Blends the two entries whose ratios enclose the camera's aspect. With entries at 1.5 and 2.0 and
// an aspect of 1.6, t is 0.2, so widths of 100 and 200 give 120. Beyond the outermost entry, that
// entry serves as both ends.
void KeloView::ApplyAspectOverrides() {
  if (_aspectOverrides.Empty()) return;
  const auto ratioOf = [](const KeloAspectOverride* entry) {
    return KeloAspectRatioExtensions::FloatValue(entry->aspectRatio);
  };
  const float aspect = GetViewportCamera()->Aspect();
  const KeloAspectOverride *lower = nullptr, *upper = nullptr;
  for (const KeloAspectOverride& entry : _aspectOverrides) {
    const float ratio = ratioOf(&entry);
    if (ratio >= aspect && (!upper || ratio < ratioOf(upper))) upper = &entry;
    if (ratio < aspect && (!lower || ratio > ratioOf(lower))) lower = &entry;
  }
  if (!lower) lower = upper;
  if (!upper) upper = lower;

  const float t = InverseLerp(ratioOf(lower), ratioOf(upper), aspect);
  const Vec2 size = Lerp(lower->size, upper->size, t);
  rect->SetSize(size.x, size.y);
  SetUIPosition(Lerp(lower->uiPosition, upper->uiPosition, t));
  // The size is now final for this screen; a change in the parent's size must not scale it again.
  OverrideNextSizeDelta();
}

void KeloView::FitScreen(Axis axis) {
  const int index = static_cast<int>(axis);
  const Rect area = ScreenArea();
  const Vec3 extent = ScreenToWorld(WithZ(area.Max())) - ScreenToWorld(WithZ(area.Min()));
  Vec2& size = rect->BoxTestRect.Size;
  const float length = InNodeUnits(*node(), index, std::abs(extent[index]), size[index]);
  // The other side must be scaled before the old length is overwritten: 4 by 2 fitted to a length
  // of 8 becomes 8 by 4. A zero length has no ratio to keep.
  if (OtherSideFollows(index) && size[index] != 0) size[1 - index] *= length / size[index];
  size[index] = length;
}

void KeloView::FitParent(Axis axis) {
  const int index = static_cast<int>(axis);
  float& length = rect->BoxTestRect.Size[index];
  length = InNodeUnits(*node(), index, parentView_->rect->GetVudizSize()[index], length);
}

Rect KeloView::ScreenArea() const {
  const Rect safe = Screen::SafeArea();
  const glm::bvec2 useSafe(_useSafeAreaInsetsX, _useSafeAreaInsetsY);
  return Rect::FromMinMax(glm::mix(Vec2(), safe.Min(), useSafe), glm::mix(Screen::Size(), safe.Max(), useSafe));
}

// Puts the rect's anchor point on the node's origin: a 10 by 4 rect starts at (0, 0) for bottom
// left and at (-10, -4) for top right. It has to follow each change of size.
void KeloView::AlignRect() {
  if (rect) rect->BoxTestRect.BlPos = -AnchorPoint(anchor) * rect->BoxTestRect.Size;
}

KeloView::ScaleOption KeloView::ScaleOptionOn(int axis) const {
  return axis == 0 ? _horizontalScaleOption : _verticalScaleOption;
}

bool KeloView::OtherSideFollows(int axis) const {
  return _aspectKeepingOption ==
         (axis == 0 ? AspectKeepingOption::HorizontalBased : AspectKeepingOption::VerticalBased);
}

void KeloView::SetScaleRelativeScreen() {
  if (_horizontalScaleOption == ScaleOption::FitScreen) FitScreen(Axis::X);
  if (_verticalScaleOption == ScaleOption::FitScreen) FitScreen(Axis::Y);
}

void KeloView::SetScaleRelativeParent() {
  if (shouldIgnoreNextSizeDelta_) return;
  const Vec2 parentSize = parentView_->rect->GetLocalSize();
  for (int axis : {0, 1}) {
    if (Approximately(parentSize[axis], previousParentViewSize_[axis])) continue;
    FollowParent(axis, previousParentViewSize_[axis], parentSize[axis]);
  }
  // Comes last so that a side that fits the screen gets its length from there.
  SetScaleRelativeScreen();
}

// Say the parent grows from 100 to 150 and the view is 40 wide at x = 10. Proportional gives width
// 60 and x = 15; KeepMargins gives width 90 and leaves x alone. When the node is scaled instead,
// KeepMargins uses (50 + 40) / 40 = 2.25 at a scale of 1. Lengths of zero are skipped where they
// would be divided by.
void KeloView::FollowParent(int axis, float oldLength, float newLength) {
  // Gives `change` on the axes that are affected, and `none` on the other.
  const auto onAxes = [&](float change, float none) {
    Vec2 changes(OtherSideFollows(axis) ? change : none);
    changes[axis] = change;
    return changes;
  };
  Vec2& size = rect->BoxTestRect.Size;
  if (ScaleOptionOn(axis) == ScaleOption::Proportional && oldLength != 0) {
    const float factor = newLength / oldLength;
    if (_scaleSceneObjectWithParent) {
      MultiplyScale(*node(), onAxes(factor, 1));
    } else {
      size *= onAxes(factor, 1);
    }
    uiPosition[axis] *= factor;
  } else if (ScaleOptionOn(axis) == ScaleOption::KeepMargins) {
    const float growth = newLength - oldLength;
    const float ownLength = size[axis] * node()->LocalScale()[axis];
    if (!_scaleSceneObjectWithParent) {
      size += onAxes(growth, 0);
    } else if (ownLength != 0) {
      MultiplyScale(*node(), onAxes((growth + ownLength) / ownLength, 1));
    }
  }
}

void KeloView::SetScaleRelativeRenderer() {
  for (int axis : {0, 1}) {
    // GetRenderer also fills renderer_, which is used below.
    if (ScaleOptionOn(axis) != ScaleOption::FitRenderer || !GetRenderer()) continue;
    float& length = rect->BoxTestRect.Size[axis];
    length = InNodeUnits(*node(), axis, renderer_->WorldBounds().Size()[axis], length);
  }
}

void KeloView::ScaleOwnRendererToRect() {
  if (_aspectKeepingOption == AspectKeepingOption::VerticalBased) return;
  Vec2 factors = rect->GetVudizSize() / XY(renderer_->WorldBounds().Size());
  if (_aspectKeepingOption == AspectKeepingOption::HorizontalBased) factors.y = factors.x;
  if (!IsWorthScaling(factors)) return;
  MultiplyScale(*node(), factors);
  // Scaling the node has scaled the rect too. With a rect of 4 and a renderer of 2, the factor 2
  // makes them 8 and 4; setting the rect back to 4 makes the next factor 1, or the node would grow
  // in each pass.
  rect->SetSizeToBounds(renderer_->WorldBounds());
}

void KeloView::ScaleOtherRendererToRect() {
  const Vec2 factors = rect->GetVudizSize() / XY(_scaleRendererToView->WorldBounds().Size());
  if (IsWorthScaling(factors)) MultiplyScale(*_scaleRendererToView->node(), factors);
}
