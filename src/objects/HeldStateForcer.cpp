/*
 * Puts items with the right tag into their held state once they are on a surface. Items attached
 * in the first second of a scene are posed at the attach event, later ones after they have landed
 * and bounced. AttachPost sets the pose, corrects the height, sorts, switches the toggle object
 * and mirrors; DetachPost turns the toggle object on again.
 */
#include "objects/HeldStateForcer.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "placement/VudizSurface.h"

DESCRIBE(HeldStateForcer, Behaviour, surface, filterTag, sideToMirrorOn);

namespace {

float LowestDrawnPoint(const Item& item) {
  float lowest = kInfinity;
  for (auto renderer : item.GetComponentsInChildren<MeshRenderer>())
    lowest = std::min(lowest, renderer->WorldBounds().Min().y);
  return lowest;
}

}  // namespace

void HeldStateForcer::OnActivate() {
  surface->OnAttachPost.Add(this, &HeldStateForcer::AttachPostOnStart);
  surface->OnObjectLandedOnThisAndBounced.Add(this, &HeldStateForcer::AttachPost);
  surface->OnDetachPost.Add(this, &HeldStateForcer::DetachPost);
}

void HeldStateForcer::OnDeactivate() {
  if (!surface) return;
  surface->OnAttachPost.Remove(this, &HeldStateForcer::AttachPostOnStart);
  surface->OnObjectLandedOnThisAndBounced.Remove(this, &HeldStateForcer::AttachPost);
  surface->OnDetachPost.Remove(this, &HeldStateForcer::DetachPost);
}

/// What is there from the start never bounces.
void HeldStateForcer::AttachPostOnStart(Ref<ComponentContainer>) {
  if (Time::SinceSceneLoad() > 1) return;
  // Goes through all that is attached, so one item can be posed several times.
  for (Ref<ComponentContainer> thing : surface->GetAttachedThings()) AttachPost(thing);
}

void HeldStateForcer::AttachPost(Ref<ComponentContainer> attached) {
  auto item = attached.As<Item>();
  if (!item || !item->HasTag(filterTag)) return;
  AttachableComponent& attachable = item->Attachable;
  // Measured before the pose changes, as the height correction needs the old foot.
  const float foot = LowestDrawnPoint(*item);
  attachable.SafeAnimate(attachable.HeldState);
  // If the new pose lowers the foot from 1 to 0.8, the item rises by 0.2. Without a mesh renderer
  // both heights are infinite and their difference is no number, hence the test.
  if (foot != kInfinity)
    CSTransform::SetY(item->transform(), item->transform()->Position().y + foot - LowestDrawnPoint(*item));
  item->DepthSorting.Sort();
  if (attachable.ToggleObject) attachable.ToggleObject->SetActive(attachable.ToggleObjectTrue);
  item->ScaleComponent.Mirror(ShouldMirror(*item));
}

bool HeldStateForcer::ShouldMirror(const Item& item) const {
  const float middle = surface->SurfaceCollider.GetCollider2D()->WorldBounds().center.x;
  // An item exactly in the middle counts as right.
  const DirectionX side = item.transform()->Position().x < middle ? DirectionX::Left : DirectionX::Right;
  return sideToMirrorOn == side || sideToMirrorOn == DirectionX::Both;
}

void HeldStateForcer::DetachPost(Ref<ComponentContainer> detached) {
  auto item = detached.As<Item>();
  if (item && item->HasTag(filterTag) && item->Attachable.ToggleObject) item->Attachable.ToggleObject->SetActive(true);
}
