#pragma once

#include "engine/text/TextLayout.h"
#include "kit/view/KeloAspectRatio.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine
class CollisionArea;
class KeloContentSizeFitter;
class KeloLayoutGroup;

/// A rectangle of a menu, hung from a point of its parent view or, for a root view, of the screen.
class KeloView : public Behaviour {
 public:
  enum class ScaleOption { None, Proportional, KeepMargins, FitScreen, FitRenderer };
  /// Which side's changes the other side follows.
  enum class AspectKeepingOption { None, HorizontalBased, VerticalBased };
  enum class XAnchor { Left, Center, Right };
  enum class YAnchor { Bottom, Center, Top };
  enum class Axis { X, Y };

  /// The point of the parent that it hangs from, and the point of its own rect that is at its origin.
  Anchor anchor = Anchor::MiddleCenter;
  Vec2 uiPosition;  ///< From the anchor, in the parent's units. `SetUIPosition` also moves the view at once.
  bool _useSafeAreaInsetsX = false;
  bool _useSafeAreaInsetsY = false;
  ScaleOption _horizontalScaleOption = ScaleOption::None;
  ScaleOption _verticalScaleOption = ScaleOption::None;
  AspectKeepingOption _aspectKeepingOption = AspectKeepingOption::None;
  bool _scaleSceneObjectWithParent = false;  ///< Follows the parent's size by scaling the node, not the rect.
  bool _scaleRendererToCBArea = false;       ///< Scales the node so that its own renderer fills the rect.
  Ref<Renderer> _scaleRendererToView;        ///< Another renderer that is scaled to fill the rect.
  List<KeloAspectOverride> _aspectOverrides;
  Ref<Camera> _viewportCamera;  ///< The manager's when empty.
  Ref<CollisionArea> rect;      ///< A box; the node's own when empty.
  bool _shouldAlwaysPassHitTest = false;
  bool AcceptsHitsOutsideParent = false;
  bool RejectsAllTouches = false;  ///< For its subviews too.

  static Vec2 GetNormalizedVectorFromAnchor(Anchor anchor) { return AnchorPoint(anchor); }
  static XAnchor AnchorToXAnchor(Anchor anchor) { return static_cast<XAnchor>(RoundToInt(AnchorPoint(anchor).x * 2)); }
  static YAnchor AnchorToYAnchor(Anchor anchor) { return static_cast<YAnchor>(RoundToInt(AnchorPoint(anchor).y * 2)); }

  Vec2 GetUIPosition() const { return uiPosition; }
  float GetUIPositionX() const { return uiPosition.x; }
  float GetUIPositionY() const { return uiPosition.y; }
  void SetUIPosition(Vec2 position);
  void SetUIPositionX(float x) { SetUIPosition({x, uiPosition.y}); }
  void SetUIPositionY(float y) { SetUIPosition({uiPosition.x, y}); }
  void Reposition();

  Vec3 GetLocalAnchorPosition();
  Vec3 TransformUIToLocalPosition(Vec2 position) { return GetLocalAnchorPosition() + WithZ(position); }
  Vec2 TransformLocalToUIPosition(Vec3 localPosition) { return XY(localPosition - GetLocalAnchorPosition()); }
  Vec3 TransformUIToVudizPosition(Vec2 position);
  Vec2 TransformVudizToUIPosition(Vec3 worldPosition);

  Ref<KeloView> GetParentView() const { return parentView_; }
  void SetParentView(Ref<KeloView> view);
  /// The active ones, in the order of their nodes.
  const List<Ref<KeloView>>& GetChildViews() const { return childViews_; }
  void AddChild(Ref<KeloView> view);
  void RemoveChild(Ref<KeloView> view) { childViews_.Remove(view); }
  Ref<KeloView> FindRootView();
  /// Call this after rebuilding a view's content.
  virtual void UpdateHierarchy();

  Ref<Camera> GetViewportCamera();
  Ref<Renderer> GetRenderer();
  Vec3 ScreenToWorld(Vec3 screenPosition);
  bool HitTestScreenPosition(Vec3 screenPosition);

  virtual bool ShouldRelayout() { return true; }
  void Relayout();
  void RelayoutRecursively();
  void ApplyAspectOverrides();
  /// Has the next layout take no notice of a change in the parent's size.
  void OverrideNextSizeDelta() { shouldIgnoreNextSizeDelta_ = true; }
  void FitScreen(Axis axis);
  void FitParent(Axis axis);
  void SetAspectKeepingOption(AspectKeepingOption option);

  Ref<KeloLayoutGroup> GetLayoutGroup() const { return layoutGroup_; }
  void SetLayoutGroup(Ref<KeloLayoutGroup> group) { layoutGroup_ = group; }
  void SetContentSizeFitter(Ref<KeloContentSizeFitter> fitter) { contentSizeFitter_ = fitter; }

 protected:
  void OnEditorValidate() override { FindRect(); }
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override { ApplyAspectOverrides(); }
  void Tick() override { UpdateParentView(); }

 private:
  void FindRect();
  void UpdateParentView();
  void Join();
  void Leave();

  Rect ScreenArea() const;
  void AlignRect();
  ScaleOption ScaleOptionOn(int axis) const;
  bool OtherSideFollows(int axis) const;
  void SetScaleRelativeScreen();
  void SetScaleRelativeParent();
  void FollowParent(int axis, float oldLength, float newLength);
  void SetScaleRelativeRenderer();
  void ScaleOwnRendererToRect();
  void ScaleOtherRendererToRect();

  Ref<KeloView> parentView_;
  List<Ref<KeloView>> childViews_;
  Ref<KeloLayoutGroup> layoutGroup_;
  Ref<KeloContentSizeFitter> contentSizeFitter_;
  Ref<Renderer> renderer_;
  Vec2 previousParentViewSize_;
  bool shouldIgnoreNextSizeDelta_ = false;
};
