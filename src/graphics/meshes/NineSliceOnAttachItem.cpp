#include "graphics/meshes/NineSliceOnAttachItem.h"

#include "frame/Extensions.h"
#include "frame/RecursiveAdditions.h"
#include "graphics/meshes/NineSliceSVGMesh.h"
#include "objects/PlaysetObject.h"
#include "objects/VimoExtensions.h"
#include "placement/CollisionArea.h"

DESCRIBE(NineSliceOnAttachItem, Behaviour, owner, slicersToScale, visualCopyParent, dynamicCollisionArea, margin);

constexpr float kFramedCopyDepthScale = 0.01f;

void NineSliceOnAttachItem::OnActivate() {
  owner->DepthSorting.OnAttachPost.Add(this, &NineSliceOnAttachItem::OnAttachPost);
}

void NineSliceOnAttachItem::OnDeactivate() {
  if (owner) owner->DepthSorting.OnAttachPost.Remove(this, &NineSliceOnAttachItem::OnAttachPost);
}

void NineSliceOnAttachItem::OnAttachPost(Ref<ComponentContainer> attached) {
  attached->transform()->SetEulerAngles(Vec3(0));
  // A thing just let go of still shrinks from its size in the hand: the frame fits the size it comes to.
  if (auto object = attached.As<PlaysetObject>()) object->ScaleComponent.FinishAnimation();
  Bounds bounds = RecursiveAdditions::TotalBounds(attached->node());
  bounds.Expand(margin);
  for (Ref<NineSliceSVGMesh> slicer : slicersToScale) slicer->ResizeMesh(bounds);
  dynamicCollisionArea->SetSizeToBounds(bounds);
  ShowVisualCopy(attached->node());
}

void NineSliceOnAttachItem::ShowVisualCopy(Ref<Node> original) {
  // The picture of what was framed before gives way to the new one.
  for (Ref<Node> earlier : visualCopyParent->Children()) Destroy(earlier);
  const Vec3 position = visualCopyParent->Position();
  visualCopyParent->SetPosition(Extensions::ReplaceZ(position, original->Position().z));
  VimoExtensions::MakeVisualCopy(visualCopyParent, original, true);
  visualCopyParent->SetPosition(position);
  visualCopyParent->SetLocalScale(Extensions::ReplaceZ(visualCopyParent->LocalScale(), kFramedCopyDepthScale));
  visualCopyParent->GetComponent<ComponentContainer>()->DepthSorting.CalculateBaseThickness();
}
