/*
 * Handles a character or other object that can stand in the sidewalk's row, from touch to release.
 * The first hold or move either makes it the handle that drags the whole row, or takes it out into
 * the location. A handle is also taken out once the finger rises above the strip, and
 * MiddleOnRelease settles where the object ends up. SidewalkObjControllingSideWalk names the
 * present handle for all classes, and category switches are refused while it is set. The rest
 * measures the object's width and tells which saved records to spawn and in what order.
 */
#include "creator/SidewalkObj.h"

#include <chrono>

#include "creator/SideWalkCharacterFloor.h"
#include "creator/SideWalkDraggingController.h"
#include "creator/SidewalkCategorySign.h"
#include "creator/SidewalkController.h"
#include "engine/render/Camera.h"
#include "frame/ResourcePackageGeneral.h"
#include "frame/TweenExtensions.h"
#include "persistence/VimoSerialization.h"
#include "placement/CollisionArea.h"
#include "presentation/sound/AudioHelper.h"

DESCRIBE_ENUM(AgeSetting, None, Baby, Kid, Adult, Old);
DESCRIBE(SidewalkObj, PlaysetObject, Attachable);
// Its record has no fields of its own, but those of the records below it must reach those above it.
DESCRIBE(SidewalkObj::SerializableSidewalkObj, PlaysetObject::SerializablePlaysetObject);

namespace {

constexpr float kMoveToMiddleTime = 0.35f;  // Seconds.
constexpr float kMoveIntoRowTime = 0.15f;

const UtcTime kTimeStampEpoch = std::chrono::sys_days{std::chrono::year{2015} / std::chrono::October / 15};

Ref<SideWalkDraggingController> Strip() { return SideWalkDraggingController::Instance; }

}  // namespace

void SidewalkObj::OnCreate() {
  WalkingComponent.Activated = true;
  AddParts(WalkingComponent, Attachable);
  PlaysetObject::OnCreate();
}

void SidewalkObj::OnAppPause(bool paused) {
  // Left set, the control of the row would keep category switches refused and background taps
  // locked, so a pause ends the drag.
  if (paused && ControlsSidewalk() && TouchParser) TouchParser->ForceRelease();
}

void SidewalkObj::SetSidewalkPosition(Vec2 position, float walkSpeedModifier) {
  // The position is local to the row. Nothing moves here: the object walks there, while
  // PutCharacterInSideWalk and the sign's RevealRow use the stored value to place it directly.
  sidewalkPosition = position;
  WalkingComponent.SetDestination(position);
  WalkingComponent.WalkSpeedModifier = walkSpeedModifier;
}

void SidewalkObj::SetLastPlayedWithNow() {
  // Seconds since the epoch above, so a touch exactly one day after it gives 86400. Moving the
  // epoch would make earlier stamps incomparable with later ones.
  InteractedWithTimeStamp = std::chrono::duration<double>(Time::Utc() - kTimeStampEpoch).count();
}

void SidewalkObj::OnHold(const VTouch& touch, bool inside) {
  // HoldTime is a moment on the game clock: with 12.5, a hold at 12.3 is ignored. OnMove has no
  // such wait, so a moving finger decides at once.
  if (HoldTime > Time::Now()) return;
  Touching(touch);
  PlaysetObject::OnHold(touch, inside);
}

void SidewalkObj::OnMove(const VTouch& touch, bool inside) {
  Touching(touch);
  if (ControlsSidewalk()) {
    Strip()->UpdateWrapping();
    const float fingerY = Camera::Main()->ScreenToWorld(touch.Position).y;
    Ref<CollisionArea> stripArea = Strip()->GetTouchParser()->GetActiveArea();
    // The drag of the row is locked in y, so the finger's own height is what shows that the object
    // is being pulled out.
    if (stripArea && fingerY > stripArea->GetTopVudizPoint().y) DragOutsideSidewalk(touch);
  }
  Attachable.OnMove();
  PlaysetObject::OnMove(touch, inside);
}

/// The first hold or move of a touch decides whether the finger drags the whole row or takes the object out of it.
void SidewalkObj::Touching(const VTouch& touch) {
  if (HoldStart) return;
  if (ResourcePackageGeneral::IsPresent()) {
    AudioHelper::StopClip(ResourcePackageGeneral::Instance()->Sfx_CharacterWalkFast, transform());
    AudioHelper::StopClip(ResourcePackageGeneral::Instance()->Sfx_CharacterWalkSlow, transform());
  }
  Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance();
  if (floor && floor->SidewalkObjsOnSidewalk.Contains(this)) {
    // One object at a time can drag the row, so a second one touched meanwhile is taken out
    // instead, as is one touched while the strip is busy. Dragging the row returns early and
    // leaves the time stamp alone.
    if (!SidewalkObjControllingSideWalk && Strip() && !Strip()->IsTouchBusy()) {
      SetUpSideWalkDragging();
      return;
    }
    DragOutsideSidewalk(touch);
  }
  SetLastPlayedWithNow();
}

void SidewalkObj::SetUpSideWalkDragging() {
  Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance();
  const Vec3 local = transform()->LocalPosition();
  Drag.LocalSpace = true;
  Drag.BaseLocalPositionOnThis = floor->MySidewalkController->transform();
  Drag.StartPosition = XY(local);
  Drag.LockOnlyBase = true;
  Drag.LockedY = true;
  Drag.AutoScrollingEnabled = false;
  // The floor and the pavement follow together, which keeps the characters in step with the tiles.
  Drag.Followers = {floor->transform(), Strip()->transform()};
  Drag.NeverEaseIn = true;
  Drag.FollowerXOffset = local.x;
  BeginSidewalkDrag();
  SidewalkObjControllingSideWalk = this;
}

void SidewalkObj::ReleaseCharacterControllingSideWalk(const VTouch& touch) {
  // DragOutsideSidewalk calls this for objects that may not control the row, and for those it does
  // nothing.
  if (!ControlsSidewalk()) return;
  Drag.LocalSpace = false;
  // The start was stored in local coordinates for the row, and must be in world coordinates now
  // that LocalSpace is off.
  Drag.StartPosition = XY(transform()->Position());
  Drag.LockedY = Drag.LockedX = Drag.LockOnlyBase = false;
  Drag.MaxY = 0;
  Drag.Followers = {};
  Drag.NeverEaseIn = false;
  Drag.SetOnTouchTransformPos();
  if (touch.Phase != TouchPhase::Canceled) Drag.SetTouchPoint(touch.Position);
  Drag.AutoScrollingEnabled = true;
  EndSidewalkDrag();
  // Must be cleared before UpdateCategoriesAfterRemove runs in DragOutsideSidewalk, or the switch
  // away from an emptied category would be refused.
  SidewalkObjControllingSideWalk = nullptr;
  if (Strip()) Strip()->OnRelease(VTouch(), false);
}

void SidewalkObj::DragOutsideSidewalk(const VTouch& touch) {
  SetLastPlayedWithNow();
  ReleaseCharacterControllingSideWalk(touch);
  IsOnSideWalk = false;
  WalkingComponent.IsWalking = false;
  RemoveFromSidewalk(touch);
  SideWalkCharacterFloor::Instance()->RemoveSidewalkObj(this);
  // Notes that an event is still owed. MiddleOnRelease pays it when the object stays outside, and
  // PutCharacterInSideWalk drops it when the object returns to the row.
  pendingSelectEvent_ = true;
  VimoSerialization::Instance()->RemoveSidewalkObjFromChunk(this);
  // Comes last because it asks whether the category still has characters, so this one must have
  // left the floor and the chunk. If Babies is now empty, the sign moves on to Kids, or to the
  // next category that has someone.
  if (SidewalkCategorySign::Instance) SidewalkCategorySign::Instance->UpdateCategoriesAfterRemove();
}

bool SidewalkObj::MiddleOnRelease(const VTouch& touch) {
  // Remembered first, since the release below gives up the control. The result is true when the
  // object was attached or put in the row.
  const bool usedToControlSidewalk = ControlsSidewalk();
  if (usedToControlSidewalk) ReleaseCharacterControllingSideWalk(touch);
  if (IsInWater()) return false;
  if (touch.Phase == TouchPhase::Canceled && pendingSelectEvent_) DoPendingReleaseEvent();

  // One that was dragging the row is never attached elsewhere: it falls back into the row.
  if (!usedToControlSidewalk && Attachable.Attach()) {
    if (pendingSelectEvent_) DoPendingReleaseEvent();
    return true;
  }
  // During a switch the row is emptied and refilled, so nobody may join it then.
  if (!SidewalkCategorySign::SwitchingCategory && SidewalkController::IsSideWalkOpen() && IsOverOpenSidewalk()) {
    PutCharacterInSideWalk(usedToControlSidewalk, false);
    return true;
  }
  if (pendingSelectEvent_) DoPendingReleaseEvent();
  return false;
}

/// Over the strip, or let go below the bottom of the screen.
bool SidewalkObj::IsOverOpenSidewalk() const {
  // Does not test whether the sidewalk is open, which the caller has to do first.
  Ref<CollisionArea> area = SidewalkDetectionArea();
  if (!area || !Strip()) return false;
  if (Strip()->CharacterDetectionArea && area->Touches(Strip()->CharacterDetectionArea)) return true;
  return area->GetBottomVudizPoint().y < Camera::Main()->ViewportToWorld({0, 0, 0}).y;
}

void SidewalkObj::PutCharacterInSideWalk(bool usedToControlSidewalk, bool addToMiddle) {
  pendingSelectEvent_ = false;
  Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance();
  DepthSorting.AttachToParentDepthSorter(floor->transform());

  const Vec3 position = transform()->Position();
  // Stands at the camera's x just while the floor takes it in, and is then put back so that the
  // glide starts from where it was seen.
  if (addToMiddle) transform()->SetPosition({Camera::Main()->transform()->Position().x, position.y, position.z});
  floor->AddSidewalkObjAndFillPosition(this, !usedToControlSidewalk);
  if (addToMiddle) transform()->SetPosition(position);

  IsOnSideWalk = true;
  StartCountedRoutine(TweenExtensions::LerpLocalPosition(this, addToMiddle ? kMoveToMiddleTime : kMoveIntoRowTime,
                                                         WithZ(sidewalkPosition)));
  if (SidewalkCategorySign::Instance) SidewalkCategorySign::Instance->UpdateCategoriesAfterAdd();
}

/// The leftmost and rightmost world x of its base objects' thickness.
std::pair<float, float> SidewalkObj::WorldSpan() const {
  // Without a base container the pair stays at plus and minus infinity, which the two width
  // methods turn into 0. Spans of -1 to 1 and 0.5 to 2 give -1 and 2.
  float left = kInfinity, right = -kInfinity;
  for (Ref<ComponentContainer> container : GetComponentsInChildren<ComponentContainer>()) {
    if (!container->IsBase()) continue;
    const Bounds& thickness = container->DepthSorting.Thickness();
    left = std::min(left, container->transform()->TransformPoint({thickness.Min().x, 0, 0}).x);
    right = std::max(right, container->transform()->TransformPoint({thickness.Max().x, 0, 0}).x);
  }
  return {left, right};
}

float SidewalkObj::ExtraWidthLeft() const {
  const float left = WorldSpan().first;
  if (left == kInfinity) return 0;
  // The edge is measured from the object's own origin in its local units, with the sign dropped.
  // Unscaled and unrotated at x 10, a left edge at 8.5 gives 1.5.
  return std::abs(transform()->InverseTransformPoint({left, transform()->Position().y, 0}).x);
}

float SidewalkObj::ExtraWidthRight() const {
  const float right = WorldSpan().second;
  if (right == -kInfinity) return 0;
  return std::abs(transform()->InverseTransformPoint({right, transform()->Position().y, 0}).x);
}

bool SidewalkObj::SerializableSidewalkObj::ShouldSpawn() {
  const int first = VimoSerialization::Instance()->ChunkIndex;
  // Both ends count. With a chunk size of 5, a first index of 10 spawns 10 to 14, and a first
  // index of -2 spawns 0 to 2.
  return std::max(0, first) <= SidewalkIndex && SidewalkIndex <= first + VimoSerialization::GetChunkSize() - 1;
}

int SidewalkObj::SerializableSidewalkObj::CompareTo(const SerializableSidewalkObj& other) const {
  const double mine = PriorityForSorting(), theirs = other.PriorityForSorting();
  // The higher priority sorts first: 5 against 3 gives -1. Comparing, rather than returning the
  // difference as an int, keeps gaps smaller than 1.
  return theirs < mine ? -1 : theirs > mine ? 1 : 0;
}
