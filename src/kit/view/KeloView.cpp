/*
 * Ties views into a tree that follows the scene's nodes, and finds the components they work with.
 * An active view is listed either with its parent view or, without one, with the manager as a
 * root; Join and Leave keep that so. Layout and touch handling walk these lists and parent links.
 * Tick checks the parent again, so moving a node in the scene is enough to move its view.
 */
#include "kit/view/KeloView.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "kit/view/KeloContentSizeFitter.h"
#include "kit/view/KeloLayoutGroup.h"
#include "kit/view/KeloUIManager.h"
#include "placement/CollisionArea.h"

DESCRIBE_ENUM(KeloView::ScaleOption, None, Proportional, KeepMargins, FitScreen, FitRenderer);
DESCRIBE_ENUM(KeloView::AspectKeepingOption, None, HorizontalBased, VerticalBased);
DESCRIBE(KeloView, Behaviour, anchor, uiPosition, _useSafeAreaInsetsX, _useSafeAreaInsetsY, _horizontalScaleOption,
         _verticalScaleOption, _aspectKeepingOption, _scaleSceneObjectWithParent, _scaleRendererToCBArea,
         _scaleRendererToView, _aspectOverrides, _viewportCamera, rect, _shouldAlwaysPassHitTest,
         AcceptsHitsOutsideParent, RejectsAllTouches);

void KeloView::OnCreate() {
  FindRect();
  AlignRect();
  SetAspectKeepingOption(_aspectKeepingOption);
  UpdateParentView();
}

void KeloView::OnActivate() {
  FindRect();
  KeloUIManager::AddView(this);
  Join();
}

void KeloView::OnDeactivate() {
  KeloUIManager::RemoveView(this);
  Leave();
}

// Leave must run before parentView_ changes, since it takes the view off the old parent's list or
// the root list. Noting the new parent's size here keeps the next layout from taking the
// difference between two parents for growth. An inactive view joins later, in OnActivate.
void KeloView::SetParentView(Ref<KeloView> view) {
  if (view == parentView_) return;
  Leave();
  parentView_ = view;
  if (view) {
    node()->SetParent(view->node());
    view->FindRect();
    if (view->rect) previousParentViewSize_ = view->rect->GetLocalSize();
  }
  if (IsActiveAndEnabled()) Join();
}

void KeloView::AddChild(Ref<KeloView> view) {
  const int place = view->node()->SiblingIndex();
  // Finds the first child that comes later in the scene: with children at 0, 2 and 5, a view at 3
  // goes in before the one at 5. If there is none, it goes to the end.
  const int later =
      childViews_.FindIndex([place](Ref<KeloView> child) { return child->node()->SiblingIndex() > place; });
  childViews_.Insert(later < 0 ? childViews_.Count() : later, view);
}

Ref<KeloView> KeloView::FindRootView() { return parentView_ ? parentView_->FindRootView() : this; }

// Takes only direct child nodes that are active. The layout group and size fitter are looked up
// here and not in OnCreate, so one added later needs this call or its setter.
void KeloView::UpdateHierarchy() {
  FindRect();
  UpdateParentView();
  childViews_.Clear();
  for (const Ref<Node> child : node()->Children()) {
    const Ref<KeloView> view = child->GetComponent<KeloView>();
    if (view && child->IsActiveInHierarchy()) childViews_.Add(view);
  }
  SetAspectKeepingOption(_aspectKeepingOption);
  contentSizeFitter_ = GetComponent<KeloContentSizeFitter>();
  layoutGroup_ = GetComponent<KeloLayoutGroup>();
}

Ref<Camera> KeloView::GetViewportCamera() {
  if (!_viewportCamera) _viewportCamera = KeloUIManager::GetCamera();
  return _viewportCamera;
}

Ref<Renderer> KeloView::GetRenderer() {
  if (!renderer_) renderer_ = GetComponent<Renderer>();
  return renderer_;
}

Vec3 KeloView::ScreenToWorld(Vec3 screenPosition) { return GetViewportCamera()->ScreenToWorld(screenPosition); }

bool KeloView::HitTestScreenPosition(Vec3 screenPosition) {
  return _shouldAlwaysPassHitTest || (rect && rect->Contains(ScreenToWorld(screenPosition)));
}

// The following side loses its own scale option, or both would set its length. Going back to None
// does not restore it.
void KeloView::SetAspectKeepingOption(AspectKeepingOption option) {
  _aspectKeepingOption = option;
  if (option == AspectKeepingOption::VerticalBased) _horizontalScaleOption = ScaleOption::None;
  if (option == AspectKeepingOption::HorizontalBased) _verticalScaleOption = ScaleOption::None;
}

void KeloView::FindRect() {
  if (!rect) rect = GetComponent<CollisionArea>();
}

void KeloView::UpdateParentView() {
  const Ref<Node> parent = node()->Parent();
  if (parentView_ && parentView_->node() == parent) return;
  SetParentView(parent ? parent->GetComponentInParent<KeloView>() : nullptr);
}

void KeloView::Join() {
  if (!parentView_) {
    // The parent's UpdateHierarchy may have listed this view already, hence the check for a child.
    KeloUIManager::AddRootView(this);
  } else if (!parentView_->childViews_.Contains(this)) {
    parentView_->AddChild(this);
  }
}

void KeloView::Leave() {
  if (parentView_) {
    parentView_->RemoveChild(this);
  } else {
    KeloUIManager::RemoveRootView(this);
  }
}
