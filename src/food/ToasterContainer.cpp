/*
 * Toasts an item placed in a container. AddContent and a tap on the owner both lead to
 * StartToaster, which puts the item in and starts PopUpRoutine on the host. That routine lowers
 * the lever, glows, waits and sends the item up in an arc. The handle popUpRoutine_ ties the
 * methods together: taps are ignored while it runs, and RemoveContent stops it and puts lever and
 * glow back.
 */
#include "food/ToasterContainer.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "frame/CSTransform.h"
#include "frame/TweenExtensions.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "tappables/EffectObject.h"

DESCRIBE(ToasterContainer, Container, popUpSwitch, popUpSwitchDownPosition, popUpAnimation, toastFood, meshOn,
         smokeParticles);

namespace {

constexpr float kSlotArcHeight = 1.5f;
constexpr float kSlotSortPoint = 0.5f;
constexpr float kLeverDownTime = 0.15f, kLeverUpTime = 0.1f;  ///< Seconds.
constexpr float kToastTime = 1.9f;
constexpr float kPopHeight = 0.4f;    ///< Above where the toast sat.
constexpr float kStickingOut = 0.2f;  ///< How far the toast's bottom sinks below the slot's rim.
constexpr float kPopTime = 0.2f, kPopArcHeight = 4;

}  // namespace

void ToasterContainer::OnFirstFrame() {
  Container::OnFirstFrame();
  if (const auto item = Owner.As<Item>()) item->StatelessTappable.OnTapped.Add(this, &ToasterContainer::OnTapped);
  if (const auto prop = Owner.As<EffectObject>())
    prop->StatelessTappable.OnTapped.Add(this, &ToasterContainer::OnTapped);
  if (meshOn) meshOn->SetActive(false);
}

// The host runs the toasting routine, and its transform is the lever's upper position. Without an
// owner the toaster is its own host.
Ref<ComponentContainer> ToasterContainer::Host() { return Owner ? Owner : Ref<ComponentContainer>(this); }

void ToasterContainer::AddContent(Ref<ComponentContainer> object) {
  if (const auto item = object.As<Item>()) StartToaster(item);
}

void ToasterContainer::OnTapped() {
  if (IsToasting() || ListContents().Empty()) return;
  const Ref<Item> toast = ListContents().First();
  // The base version is called by name, because the override would also stop the routine and send
  // the lever up just before StartToaster sends it down.
  Container::RemoveContent(toast);
  StartToaster(toast);
}

void ToasterContainer::StartToaster(Ref<Item> item) {
  AddContentItem(item, kSlotArcHeight, kSlotSortPoint);
  popUpRoutine_ = Host()->StartCountedRoutine(PopUpRoutine(item));
}

Routine ToasterContainer::PopUpRoutine(Ref<Item> item) {
  if (popUpSwitch && popUpSwitchDownPosition) {
    co_await TweenExtensions::LerpLinearToTransform(popUpSwitch, kLeverDownTime, popUpSwitchDownPosition,
                                                    popUpSwitchDownPosition->Position());
  }
  ShowToasting(true);
  co_await Seconds{kToastTime};
  if (toastFood && item && item->CookableComponent.Enabled) {
    item->CookableComponent.SetCookState(Cookable::CookStates::WELLCOOKED);
  }
  if (popUpAnimation) popUpAnimation->Play();
  PopSwitchBackUp();
  if (item && item->GroundBox() && VisualBlockingArea) {
    const Ref<Node> node = item->transform();
    const Vec3 sat = node->LocalPosition();
    const Vec3 raised = sat + Vec3(0, kPopHeight, 0);
    node->SetLocalPosition(raised);
    // The bottom can only be measured where the item stands, so the item is moved up, measured and
    // put back before anything is drawn from it. With the toast at 0, its raised bottom at 1.4 and
    // the rim at 1.5, the goal is 0.4 - (1.4 - 1.5 + 0.2) = 0.3, which leaves the bottom at 1.3,
    // 0.2 below the rim.
    const float bottom = item->GroundBox()->GetBottomVudizPoint().y;
    node->SetLocalPosition(sat);
    const float rim = VisualBlockingArea->GetTopVudizPoint().y;
    const Vec3 goal = raised - Vec3(0, bottom - rim + kStickingOut, 0);
    // The arc runs on the item, so it goes on after this routine has ended.
    item->StartCountedRoutine(item->ArcToGoal(this, sat, goal, kPopTime, kPopArcHeight, /*bounce=*/true,
                                              /*playSound=*/true, /*instantSortAtLerptime=*/0));
  }
  popUpRoutine_ = {};
  ShowToasting(false);
}

void ToasterContainer::RemoveContent(Ref<ComponentContainer> object) {
  Container::RemoveContent(object);
  Host()->StopCountedRoutine(popUpRoutine_);
  OnRecieveItemSound.Stop();
  PopSwitchBackUp();
  popUpRoutine_ = {};
  ShowToasting(false);  // Or an empty toaster would glow on.
}

void ToasterContainer::ShowToasting(bool toasting) {
  if (!meshOn) return;
  meshOn->SetActive(toasting);
  if (!smokeParticles) return;
  toasting ? smokeParticles->Play() : smokeParticles->Stop();
}

void ToasterContainer::PopSwitchBackUp() {
  if (!popUpSwitch) return;
  const Ref<Node> home = Host()->transform();
  popUpSwitch->StartCountedRoutine(
      TweenExtensions::LerpLinearToTransform(popUpSwitch, kLeverUpTime, home, home->Position()));
}

Vec2 ToasterContainer::CalculateContainedPosition(Ref<Item> item) {
  const Ref<CollisionArea> box = item->VudizCollisionDetector.GetWidthTestArea();
  Vec2 place = CalculateContainedPositionWithoutAdjustingForVisibility(item, GetCollider2D(), box);
  if (Type != ContainerType::Container || !box || !VisualBlockingArea) return place;
  const Ref<Node> node = item->transform();
  const Vec3 was = node->Position();
  // The item is moved only to measure its box, and `was` is restored before returning. The second
  // move cancels the box's offset from the node: for a place of 2 and a centre at 2.3, y becomes
  // 1.7 and the centre lies at 2.
  CSTransform::SetXAndY(node, place.x, place.y);
  CSTransform::SetY(node, place.y + (place.y - box->GetVudizCenter().y));
  const float rim = VisualBlockingArea->GetTopVudizPoint().y;
  // An item hidden wholly below the rim is lifted: a rim at 3 and a height of 1 give 2.5.
  // Otherwise the first place stands.
  if (rim > box->GetTopVudizPoint().y) place.y = rim - box->GetVudizHeight() / 2;
  node->SetPosition(was);
  return place;
}
