/*
 * Slides a hood down and up on taps and shakes it while it is down. A release starts one of two
 * routines, picked by the tappable's state, and both slide the hood through `MoveIt`, which keeps
 * the touch parser busy meanwhile. The closing routine ends by raising `shaking_`, and from then
 * on `ManagedTick` writes the pose until the opening routine drops the flag. A save cuts across
 * this: it stops the routines and sets the open state directly.
 */
#include "food/DishWasher.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"

DESCRIBE(DishWasher, ComponentContainer, Tappable, Contents, CloseTime, ItemShimmerParticles, ShimmerSound);

namespace {

constexpr float kShakeReach = 0.05f;  ///< Units from the rest position.
constexpr float kShakeDegrees = 2.5f;
constexpr float kShimmerDepth = -2;  ///< In front of the clean thing.

}  // namespace

void DishWasher::OnCreate() {
  AddParts(Tappable, ShimmerSound);
  ComponentContainer::OnCreate();
}

void DishWasher::OnActivate() {
  CountedBehaviour::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  touchParser_ = GetSafeComponent<TouchInputParser>();
  if (touchParser_) touchParser_->OnRelease.Add(this, &DishWasher::OnRelease);
  Tappable.OnActivate(touchParser_);
}

void DishWasher::OnDeactivate() {
  CountedBehaviour::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  if (touchParser_) touchParser_->OnRelease.Remove(this, &DishWasher::OnRelease);
  Tappable.OnDeactivate();
}

void DishWasher::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  startAng_ = transform()->LocalEulerAngles().z;
  Tappable.OnFirstFrame();
}

void DishWasher::SyncLoadStateWhenInstantiated() {
  ComponentContainer::SyncLoadStateWhenInstantiated();
  Tappable.SyncLoadStateWhenInstantiated();
}

void DishWasher::ManagedTick() {
  ComponentContainer::ManagedTick();
  Tappable.Tick(Time::Delta());
  if (!shaking_) return;
  shakeTime_ += Time::Delta();
  // A long frame may span several intervals. With 0.12 s on the clock two new goals are drawn and
  // 0.02 s stay, so the pose is 0.4 of the way from rest to the latest goal.
  while (shakeTime_ >= SHAKE_INTERVAL) {
    shakeTime_ -= SHAKE_INTERVAL;
    SetNewGoals();
  }
  const float f = std::min(shakeTime_ / SHAKE_INTERVAL, 1.f);
  const Vec3 pose = Lerp(shakeStartPos_, goalPos_, f);
  const Ref<Node> hood = transform();
  hood->SetLocalPosition({pose.x, pose.y, hood->LocalPosition().z});
  CSTransform::SetLocalEulerAngleZ(hood, Lerp(startAng_, goalAng_, f));
}

void DishWasher::OnRelease(const VTouch& /*touch*/, bool /*inside*/) {
  // The state still tells where the hood was before this tap, since `MoveIt` switches it.
  StartCountedRoutine(Tappable.State == TappableObject::StateEnum::Off ? TurnOn() : TurnOff());
}

Routine DishWasher::TurnOn() {
  co_await MoveIt(CLOSED_Y);
  // Taken after the slide, so that the shake centres on the lowered hood. The goals must be set
  // before the flag lets `ManagedTick` use them.
  shakeStartPos_ = transform()->LocalPosition();
  SetNewGoals();
  shaking_ = true;
}

Routine DishWasher::TurnOff() {
  // Comes first, or `ManagedTick` would go on writing the y that the slide is moving.
  shaking_ = false;
  if (Contents) {
    const List<Ref<ComponentContainer>> attached = Contents->GetAttachedThings();
    for (const Ref<ComponentContainer>& thing : attached) {
      if (!thing) continue;
      // The walk through the hierarchy covers just what lies inside an item, so the thing itself
      // gets its shimmer here.
      SpawnShimmerParticles(thing);
      if (const Ref<Item> item = thing.As<Item>()) SpawnShimmerParticlesInHierarchy(item);
    }
  }
  ShimmerSound.Play();
  co_await MoveIt(OPEN_Y);
}

Routine DishWasher::MoveIt(float targetY) {
  if (touchParser_) touchParser_->TouchBusy = true;
  Tappable.SwitchState();
  const Vec3 at = transform()->LocalPosition();
  co_await LerpLocalPosition({at.x, targetY, at.z});
  if (touchParser_) touchParser_->TouchBusy = false;
}

Routine DishWasher::LerpLocalPosition(Vec3 target) {
  const Vec3 start = transform()->LocalPosition();
  for (float t = 0; t < CloseTime;) {
    // Clamped so that the last step lands exactly on the target: with 0.6 s and frames of 0.25 s,
    // t runs 0.25, 0.5, 0.6.
    t = std::min(t + Time::Delta(), CloseTime);
    CSTransform::SetLocalY(transform(), Lerp(start, target, t / CloseTime).y);
    co_await NextFrame();
  }
}

void DishWasher::SetNewGoals() {
  const Vec2 offset = Random::InsideUnitCircle() * kShakeReach;
  goalPos_ = shakeStartPos_ + Vec3(offset.x, offset.y, 0);
  goalAng_ = startAng_ + Random::Float(-kShakeDegrees, kShakeDegrees);
}

void DishWasher::SpawnShimmerParticles(Ref<ComponentContainer> container) {
  if (!ItemShimmerParticles) return;
  const Ref<Node> clean = container->transform();
  // Our particle systems aim in the plane by themselves, so the shimmer needs no turn to rise.
  const Ref<ParticleSystem> shimmer = Instantiate(ItemShimmerParticles, clean->Position());
  const Ref<Node> node = shimmer->transform();
  node->SetParent(clean);
  CSTransform::SetLocalZ(node, kShimmerDepth);
  node->SetLocalScale({1, 1, 1});
}

void DishWasher::SpawnShimmerParticlesInHierarchy(Ref<Item> item) {
  for (const Ref<Container>& container : item->MyContainers) {
    if (!container) continue;
    for (const Ref<Item>& inside : container->ListContents()) {
      if (!inside) continue;
      SpawnShimmerParticlesInHierarchy(inside);
      SpawnShimmerParticles(inside);
    }
  }
}

void DishWasher::OnWillSaveVudiz() {
  // A slide stopped here never reaches the end of `MoveIt`, so `TouchBusy` is still set. That is
  // how the next line knows of the slide, and why the flag is cleared by hand below.
  StopCountedRoutines();
  const bool moving = touchParser_ && touchParser_->TouchBusy;
  if (moving || shaking_) {
    CSTransform::SetLocalY(transform(), OPEN_Y);
    CSTransform::SetLocalEulerAngleZ(transform(), startAng_);
  }
  if (Tappable.State == TappableObject::StateEnum::On) {
    Tappable.SwitchState();
    if (Contents) Contents->node()->SetActive(true);
  }
  if (touchParser_) touchParser_->TouchBusy = false;
  shaking_ = false;
}
