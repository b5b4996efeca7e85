/*
 * Moves the bin of edit mode and throws away what is being dragged. Each tick measures how near
 * the closest dragged thing is, runs the opening timer from that, and sets a target place, tilt
 * and scale, towards which the icon then eases. The late tick places the whole area against the
 * screen. Furniture is found through the scene manager's furnishing context and small items
 * through the list of current draggables, so both the measuring and the throwing away go through
 * two sources.
 */
#include "homedesigner/interior/HDTrashArea.h"

#include <limits>

#include "behaviours/TemporaryFlyingObject.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "homedesigner/interior/HDDraggableComponent.h"
#include "homedesigner/interior/HDFurniture.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "placement/Draggable.h"

DESCRIBE(HDTrashButtonBehaviour, Behaviour);
DESCRIBE(HDTrashArea, CountedBehaviour, TrashSpot, trashcanIconTransform, houseFullTooltipTransform,
         trashcanHoverPosTransform, minSqrDist, maxSqrDist, activationDelay);

namespace {

constexpr float kNoDrag = std::numeric_limits<float>::max();
constexpr float kFollow = 0.4f;            ///< Of the way to its targets that the icon goes each frame.
constexpr float kAwayX = -2.5f;            ///< The icon's local x while the bin is closed.
constexpr float kInsideScreenEdge = 1.2f;  ///< Vudiz units from the left edge of the screen.
constexpr float kLargest = 1.2f;           ///< The icon's scale when something is over it.
constexpr float kTilt = -30;               ///< Degrees, towards what comes near.
constexpr float kHoverShift = 0.4f;        ///< Vudiz units beyond the hover marker.
constexpr float kTooltipTime = 0.3f;       ///< Seconds to pop in, and as long to go.
constexpr float kInFrontOfTheRoom = 3;     ///< Vudiz z beyond the nearest that the camera shows.

}  // namespace

// The icon's place and scale as built are the open state at rest, so they are stored before the
// scale is set to zero. The closed place shares their height, so the icon slides sideways.
void HDTrashArea::OnCreate() {
  if (!trashcanIconTransform) return;
  trashcanInitLocalPos = XY(trashcanIconTransform->LocalPosition());
  trashcanIconInitScale = trashcanIconTransform->LocalScale();
  trashbinIconTargetLocalPos = {kAwayX, trashcanInitLocalPos.y};
  trashcanIconTransform->SetLocalScale(Vec3(0));
}

void HDTrashArea::OnActivate() {
  CountedBehaviour::OnActivate();
  if (houseFullTooltipTransform) houseFullTooltipTransform->SetLocalScale(Vec3(0));
  BehaviourUpdater::TickBehaviours.Add(this);
  BehaviourUpdater::LateTickBehaviours.Add(this);
}

void HDTrashArea::OnDeactivate() {
  CountedBehaviour::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  BehaviourUpdater::LateTickBehaviours.Remove(this);
}

void HDTrashArea::ManagedTick() {
  CountedBehaviour::ManagedTick();
  CalculateAndUpdateTargetValues();
  if (!trashcanIconTransform) return;
  // Each tick covers 0.4 of what is left, so after three ticks about 22% of the way remains.
  const Vec2 local = Lerp(XY(trashcanIconTransform->LocalPosition()), trashbinIconTargetLocalPos, kFollow);
  CSTransform::SetLocalXAndY(trashcanIconTransform, local.x, local.y);
  trashcanIconTransform->SetLocalRotation(
      Lerp(trashcanIconTransform->LocalRotation(), trashbinIconTargetRotation, kFollow));
  trashcanIconTransform->SetLocalScale(Lerp(trashcanIconTransform->LocalScale(), trashbinIconTargetScale, kFollow));
}

// It stays just inside the left edge of the screen while the room scrolls, in front of all that the room sorts.
void HDTrashArea::ManagedLateTick() {
  if (const Ref<Camera> camera = Camera::Main()) {
    CSTransform::SetX(transform(), camera->ScreenToWorld({0, 0, 0}).x + kInsideScreenEdge);
    CSTransform::SetZ(transform(), VimoExtensions::FrontmostZ() + kInFrontOfTheRoom);
  }
  CountedBehaviour::ManagedLateTick();
}

void HDTrashArea::CalculateAndUpdateTargetValues() {
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  const bool editing = manager && manager->IsEditModeActive();
  const float distance = editing ? CalculateClosestDraggedObjDistance() : kNoDrag;
  const bool heldOpen = Time::Now() < keepItOpenUntilTime_;
  // The timer grows while something is dragged in edit mode or the bin is held open, and one tick
  // without either sets it back to 0. A drag shorter than activationDelay therefore never opens
  // the bin, and a hold on a closed bin has to wait out the delay as well.
  timeSinceActivated_ = distance != kNoDrag || heldOpen ? timeSinceActivated_ + Time::Delta() : 0;
  if (editing && IsVisible()) {
    float t = 1;
    // With the default limits, t goes from 0 at a squared distance of 25 to 1 at 12. At 18.5 the
    // share is 0.5, cubed 0.125, so the icon hardly reacts until the thing is close. Inside the
    // area, or while held open, t stays 1.
    if (!heldOpen && distance >= minSqrDist) t = std::pow(InverseLerp(maxSqrDist, minSqrDist, distance), 3.0f);
    UpdateTargetValues(t);
    return;
  }
  // The target scale is left as it was, so the icon slides out at its last size instead of
  // shrinking.
  trashbinIconTargetLocalPos = {kAwayX, trashcanInitLocalPos.y};
  trashbinIconTargetRotation = Quat(1, 0, 0, 0);
}

void HDTrashArea::UpdateTargetValues(float t) {
  trashbinIconTargetScale = trashcanIconInitScale * Lerp(1.0f, kLargest, t);
  trashbinIconTargetRotation = glm::angleAxis(glm::radians(Lerp(0.0f, kTilt, t)), Vec3(0, 0, 1));
  // Without a hover marker both ends of the path are the resting place, and the icon just tilts
  // and grows.
  const Vec2 hover = trashcanHoverPosTransform ? XY(trashcanHoverPosTransform->LocalPosition()) + Vec2(kHoverShift, 0)
                                               : trashcanInitLocalPos;
  trashbinIconTargetLocalPos = Lerp(trashcanInitLocalPos, hover, t);
}

// Squared distances are compared throughout, which spares the roots and matches minSqrDist and
// maxSqrDist. For furniture the nearer of finger and middle counts. With nothing dragged the
// result is kNoDrag, which the caller tests for exactly.
float HDTrashArea::CalculateClosestDraggedObjDistance() const {
  float closest = kNoDrag;
  const Vec2 here = XY(transform()->Position());
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) {
    for (const ObjectId id : manager->FurnishingContext().BeingDragged()) {
      const Ref<HDDraggableComponent> drag = Ref<Object>::FromId(id).As<HDDraggableComponent>();
      // An id that no longer leads to a draggable component is passed over.
      if (!drag) continue;
      closest = std::min({closest, SqrLength(drag->DragTouchPos() - here), SqrLength(drag->DragCenterPos() - here)});
    }
  }
  for (const Ref<Draggable>& dragged : Draggable::CurrentlyDraggedObjects) {
    if (dragged && dragged->MyTransform)
      closest = std::min(closest, SqrLength(XY(dragged->MyTransform->Position()) - here));
  }
  return closest;
}

bool HDTrashArea::IsInsideArea(const HDDraggableComponent& drag) const {
  const Vec2 here = XY(transform()->Position());
  // The default of 12 is a radius of about 3.46 vudiz units around the area's own node, not around
  // the moving icon.
  return SqrLength(drag.DragTouchPos() - here) < minSqrDist || SqrLength(drag.DragCenterPos() - here) < minSqrDist;
}

bool HDTrashArea::IsInsideAreaY(const HDDraggableComponent& drag) const {
  const float y = transform()->Position().y;
  const auto square = [](float v) { return v * v; };
  return square(y - drag.DragCenterPos().y) < minSqrDist || square(y - drag.DragTouchPos().y) < minSqrDist;
}

bool HDTrashArea::IsTransformInsideArea(Ref<Node> other) const {
  return SqrLength(XY(other->Position() - transform()->Position())) < minSqrDist;
}

void HDTrashArea::KeepItOpenFor(float seconds) {
  // A shorter hold never cuts a longer one: if the bin is held until 105, a call at 102 for 0.5
  // seconds leaves it at 105.
  keepItOpenUntilTime_ = std::max(keepItOpenUntilTime_, Time::Now() + seconds);
}

void HDTrashArea::ShowHouseFullTooltip() {
  KeepItOpenFor(HOUSE_FULL_PROMPT_DISPLAY_TIME);
  // Stops the growing or shrinking of an earlier prompt, which would otherwise work against the
  // new one on the same scale.
  promptScaler.Kill();
  if (!houseFullTooltipTransform) return;
  const Ref<Node> tooltip = houseFullTooltipTransform;
  promptScaler =
      Tweens::Scale(tooltip, Vec3(1), kTooltipTime).SetEase(Ease::OutElastic).OnComplete(this, [this, tooltip] {
        // Stored in the same field, so that a new prompt can also stop the shrinking while it
        // still waits out its delay.
        promptScaler = Tweens::Scale(tooltip, Vec3(0), kTooltipTime)
                           .SetDelay(HOUSE_FULL_PROMPT_DISPLAY_TIME)
                           .SetEase(Ease::InElastic);
      });
}

void HDTrashButtonBehaviour::OnPointerDown(const PointerEvent& /*event*/) { TrashAllFurnitureBeingDragged(); }

void HDTrashButtonBehaviour::TrashAllFurnitureBeingDragged() {
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  if (!manager || !manager->TrashArea) return;
  const Ref<HDTrashArea> trash = manager->TrashArea;
  // Goes over a copy, as throwing an item away may end its drag and change the list. Draggables
  // without an item are left alone.
  for (const Ref<Draggable>& dragged : Draggable::CurrentlyDraggedObjects.Copy()) {
    if (!dragged || !dragged->MyTransform) continue;
    const Ref<Item> item = dragged->MyTransform->GetComponent<Item>();
    if (!item) continue;
    item->Trashable.ThrowAway(trash->TrashSpot);
    TemporaryFlyingObject::ArcCopyToTrash(item->transform(), trash->TrashSpot, /*flyTime=*/0.35f, /*heightOffset=*/5);
    // Longer than the flight of 0.35 seconds, so the hold outlasts the copy's way to the bin.
    trash->KeepItOpenFor(0.5f);
  }
  for (const Ref<HDFurniture>& furniture : manager->FurnishingContext().AllFurnitures.Copy()) {
    if (!furniture || !furniture->IsBeingDragged()) continue;
    // The drag ends before the manager takes the piece away, so no finger still holds it then.
    furniture->ForceRelease();
    manager->TrashFurnitureItem(furniture);
  }
}
