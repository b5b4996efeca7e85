/*
 * Poses items that are attached to a hook and finishes with a sound, particles and a pin. The
 * sorter's attach event leads to HangObject, which turns the item and either centres it or pushes
 * it inside hangArea. A second routine waits until the item is still and then calls
 * OnFinishAttach. Both routines of the hook give up as soon as the item is no longer its child.
 * The detach event leads to UnhangObject, which removes the pins and turns disableWhenHasObject on
 * again.
 */
#include "objects/Hook.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"

DESCRIBE(Hook, ComponentContainer, maxHangAmount, moveHangablesToCenter, canHangClothes, CanHangMisc,
         randomizeHangRotation, hangRotationMinMax, hangRotation, doesIgnoreBlockerAreas, hangArea,
         disableWhenHasObject, pinTemplate, OnHangSound, OnUnhangSound, OnHangParticle);

namespace {

constexpr float kPushInsideTime = 0.2f;
/// Pins go near the middle of the top edge.
constexpr Vec2 kPinReach{0.2f, 0.9f};

// Gives null for a node without an Item and for an item that cannot hang; TryAttachPin accepts
// that null and does nothing.
Ref<Item> HangableOn(Ref<Node> node) {
  auto item = node->GetComponent<Item>();
  return item && item->Attachable.Hangable ? item : nullptr;
}

}  // namespace

void Hook::OnEditorValidate() {
  ComponentContainer::OnEditorValidate();
  if (transform()->ChildCount() > maxHangAmount) {
    Log::Error("{} has more children than MaxHangAmount allows!", transform()->Path());
  }
  for (Ref<Node> child : transform()->Children()) {
    if (HangableOn(child)) continue;
    Log::Error("Only hangable Items are allowed as children of this Hook! '{}' is not allowed!", child->Path());
  }
}

void Hook::OnCreate() {
  AddParts(OnHangSound, OnUnhangSound);
  ComponentContainer::OnCreate();
}

void Hook::OnActivate() {
  AllHooks.Add(this);
  DepthSorting.OnAttachPost.Add(this, &Hook::HangObject);
  DepthSorting.OnDetachPost.Add(this, &Hook::UnhangObject);
}

void Hook::OnFirstFrame() {
  // Children present from the start get their pin without the hanging sound and particles.
  for (Ref<Node> child : transform()->Children()) TryAttachPin(HangableOn(child));
}

void Hook::OnDeactivate() {
  AllHooks.Remove(this);
  DepthSorting.OnAttachPost.Remove(this, &Hook::HangObject);
  DepthSorting.OnDetachPost.Remove(this, &Hook::UnhangObject);
}

float Hook::GetHangRotation() const {
  return randomizeHangRotation ? hangRotationMinMax.GetRandomValueInRange() : hangRotation;
}

void Hook::HangObject(Ref<ComponentContainer> object) {
  auto item = object.As<Item>();
  if (!item) return;
  // An item that is still loading is not moved or turned, and gets no sound, particles or pin from
  // here. The animation, the switch and the event below still follow.
  if (!item->IsLoading()) Hang(item);
  item->Attachable.SafeAnimate(ItemAnimator::StateEnum::Hanging);
  if (disableWhenHasObject) disableWhenHasObject->SetActive(false);
  OnHangObject.Raise(item);
}

void Hook::Hang(Ref<Item> item) {
  // With a hang rotation of 10 and an own angle of 5, an item of height 1 hangs at 15 degrees and
  // one of height 2 at 10.
  const float angle = item->Attachable.HangRotation + GetHangRotation() / item->GroundBox()->GetHeight();
  if (moveHangablesToCenter) {
    item->StartCountedRoutine(item->MoveToPivotAndRotate(angle, item->Attachable.HangTransform));
  } else {
    if (hangArea) PushInside(item);
    item->TurnTo(angle);
  }
  // Started last, because the wait ends as soon as the item neither falls nor rotates.
  StartRoutine(FinishWhenStill(item));
}

void Hook::PushInside(Ref<Item> item) {
  Ref<CollisionArea> box = item->GroundBox();
  Ref<CollisionArea> alternative = item->VudizCollisionDetector.AltWidthCollisionBox;
  // The wider of the two boxes decides whether the item fits.
  if (alternative && alternative->GetVudizWidth() > box->GetVudizWidth()) box = alternative;
  const Vec2 left = box->GetTopLeftVudizPoint(), right = box->GetTopRightVudizPoint();
  // Only the top corners count, so a long item may hang out below the area.
  if (hangArea->Contains(left) && hangArea->Contains(right)) return;

  const Vec2 areaLeft = hangArea->GetTopLeftVudizPoint(), areaRight = hangArea->GetTopRightVudizPoint();
  // Moves right and down only. For an area from x 0 to 4 with its top at 3, an item from -0.5 to
  // 1.5 with its top at 3.2 shifts by (0.5, -0.2).
  Vec2 shift{std::max(areaLeft.x - left.x, 0.f), std::min(areaLeft.y - left.y, 0.f)};
  // The right side has the last word: an item from -1 to 5 over an area from 0 to 4 shifts by -1.
  if (right.x > areaRight.x) shift.x = areaRight.x - right.x;
  const Vec2 start = XY(item->transform()->Position());
  item->StartCountedRoutine(MoveToPoint(start, start + shift, item));
}

Routine Hook::MoveToPoint(Vec2 start, Vec2 goal, Ref<Item> item) {
  for (auto clock = MotionClock::HurriedByFade(kPushInsideTime); clock.IsRunning() && Holds(item);) {
    const Vec2 position = Lerp(start, goal, clock.Step());
    CSTransform::SetXAndY(item->transform(), position.x, position.y);
    co_await NextFrame();
  }
}

// The routines ask this again after each frame, as the item may be gone or taken off in between.
bool Hook::Holds(Ref<Item> item) const { return item && item->transform()->Parent() == transform(); }

Routine Hook::FinishWhenStill(Ref<Item> item) {
  while (Holds(item) && (item->IsFalling || item->IsRotating)) co_await NextFrame();
  if (Holds(item)) OnFinishAttach(item);
}

void Hook::OnFinishAttach(Ref<Item> item) {
  OnHangSound.Play();
  if (OnHangParticle) {
    VimoExtensions::SpawnUniqueAt(OnHangParticle->node(), transform()->Position())
        ->GetComponent<ParticleSystem>()
        ->Play();
  }
  TryAttachPin(item);
}

void Hook::UnhangObject(Ref<ComponentContainer> object) {
  RemoveAllPins(object);
  if (disableWhenHasObject) disableWhenHasObject->SetActive(true);
  OnUnhangObject.Raise(object);
  OnUnhangSound.Play();
}

void Hook::RemoteUnhang() {
  auto item = GetComponentInChildren<Item>();
  if (!item) return;
  UnhangObject(item);
  item->DepthSorting.DetachFromParentDepthSorter();
  item->BoxCastDown();
}

void Hook::TryAttachPin(Ref<Item> item) {
  if (!pinTemplate || !item) return;
  // Clears earlier pins, so that hanging an item again does not pile them up.
  RemoveAllPins(item);
  Ref<ComponentContainer> pin = Instantiate(pinTemplate);
  pin->transform()->SetParent(item->transform());
  // Pins stay out of the saved state; OnFirstFrame makes new ones for the children it finds.
  pin->MySaveState.ignoreSerialize = true;
  if (auto animator = pin->GetComponent<MeshAnimator>()) animator->Jump(Random::Int(0, animator->LastIndex() + 1));

  const CollisionArea& box = *item->GroundBox();
  // For a top edge from (-1, 2) to (1, 2), a random value of 0.75 gives (0.5, 2), which the reach
  // turns into (0.1, 1.8).
  CSTransform::SetLocalXAndYVector(pin->transform(),
                                   Lerp(box.GetLocalTopLeft(), box.GetLocalTopRight(), Random::Value()) * kPinReach);
  item->DepthSorting.CalculateBaseThickness();
  item->DepthSorting.Sort();
}

void Hook::RemoveAllPins(Ref<ComponentContainer> object) {
  // Direct children are enough, since that is where TryAttachPin puts a pin.
  for (Ref<Node> child : object->transform()->Children()) {
    if (IsPin(child->GetComponent<ComponentContainer>())) Destroy(child);
  }
}

bool Hook::IsPin(Ref<ComponentContainer> object) { return object && object->HasTag(Tag::NoticeBoardPin); }
