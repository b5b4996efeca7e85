/*
 * Handles an object's time in water: finding the water it starts in, landing, floating or sinking,
 * being dragged and getting out. Attaching decides whether the object floats, works out the height
 * of the waterline, hands it to the drawings' shaders and spawns the line itself. From then on a
 * tick bobs and tilts a floater about its rest height, while a coroutine takes a sinker down. The
 * waterline is measured in a trial pose at the surface's rotation, so that tilting does not shift
 * it. Detaching forgets the surface only after the splash and the event that still need it.
 */
#include "characters/Hand.h"
#include "engine/animation/Ease.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "frame/LoadingManager.h"
#include "frame/ResourcePackageWater.h"
#include "graphics/animation/MeshAnimator.h"
#include "machines/ViziRaftAttachToWater.h"
#include "objects/Item.h"
#include "objects/MotionClock.h"
#include "objects/PlaysetObject.h"
#include "objects/TrialPose.h"
#include "objects/VimoDestroyer.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/AudioHelper.h"
#include "presentation/sound/AudioManager.h"

namespace {

constexpr Vec2 kRayDown{0, -1};
constexpr Vec2 kRayUp{0, 1};
/// Keeps a point on the lower edge of the water inside it.
constexpr Vec2 kIntoWater{0, 0.05f};
/// A water height that cuts nothing off.
constexpr float kDryHeight = -100;
/// Anything wider floats over the bends of a shore.
constexpr float kWidestThatFollowsShore = 4;

// Landing speeds.
constexpr float kSplashSpeed = 10;
// A fall this fast gets the ordinary splash too, as it also exceeds kSplashSpeed.
constexpr float kHighFallSpeed = 25;
constexpr float kSplashRise = 0.435f;

// Amplitudes are shares of the object's height, except after a high fall.
constexpr float kMinBobAmplitude = 0.05f;
constexpr float kMaxBobAmplitude = 0.1f;
constexpr float kHighFallBobAmplitude = 1.2f;
constexpr float kBobFrequency = 0.75f;
// Applied at each crossing of the rest height, so twice a wave.
constexpr float kBobDecay = 0.75f;
// How much of the extra frequency from a landing is lost in a second.
constexpr float kBobSlowing = 0.1f;

constexpr float kMaxWaterTilt = 22.5f;
// Divided by the angle still to turn, this gives the smoothing time: 15 degrees take 0.1 seconds,
// 3 degrees 0.5.
constexpr float kWaterTiltSlowness = 1.5f;
// Finger speeds, in pixels a frame.
constexpr float kDragSplashSpeed = 10;
constexpr float kDragRippleSpeed = 0.5f;
constexpr float kRippleInterval = 0.33f;

ResourcePackageWater& WaterEffects() { return *ResourcePackageWater::Instance(); }

// Inactive drawings are included, so that one shown later already has the right shader and water
// height.
List<Ref<SvgMeshInterface>> DrawingsOf(const Component& object) {
  return object.GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive);
}

Ref<Node> SpawnUnder(Ref<Node> parent, Ref<Node> effect, Vec3 position) {
  Ref<Node> copy = Instantiate(effect, position);
  copy->SetParent(parent);
  return copy;
}

/// The heights at which the water's edge lies below `height`, at the area's two ends.
List<float> ShoreHeights(Ref<Collider> water, const CollisionArea& area, float height) {
  List<float> heights;
  for (float x : {area.GetBottomLeftVudizPoint().x, area.GetBottomRightVudizPoint().x}) {
    // An end that is in the water at this height meets no shore. A ray that misses adds nothing
    // either, so the list holds from zero to two heights.
    if (water->Contains({x, height})) continue;
    if (CastHit hit = Physics::CastRayAt(water, {x, height}, kRayDown)) heights.Add(hit.point.y);
  }
  return heights;
}

/// The object, and the pickable objects that it carries.
List<Ref<const PlaysetObject>> WithCargo(const PlaysetObject& object) {
  // The object itself is listed even without a ground box, whereas cargo must have one.
  List<Ref<const PlaysetObject>> all{&object};
  for (Ref<ComponentContainer> attached : object.DepthSorting.AttachedBases) {
    if (auto cargo = attached.As<PlaysetObject>(); cargo && cargo->GroundBox()) all.Add(cargo);
  }
  return all;
}

}  // namespace

// The velocity is kept from step to step, so a target that changes midway bends the movement
// instead of breaking it.
void PlaysetObject::Damped::Step(float smoothTime) {
  value = SmoothDamp(value, target, velocity, smoothTime, kInfinity, Time::Delta());
}

// An object that does not float by itself is kept up by a floating creature among its children,
// even an inactive one. The answer can therefore change whenever something is attached or removed.
bool PlaysetObject::ShouldIFloat() const {
  auto swims = [](Ref<PlaysetObject> object) { return object->FloatsOnWater && object->IsCreature(); };
  return FloatsOnWater || std::ranges::any_of(GetComponentsInChildren<PlaysetObject>(Search::IncludeInactive), swims);
}

float PlaysetObject::GetCurWaterPosY() const {
  // A floater reports its rest height, so that callers do not see the bobbing.
  return isCurrentlyFloatingOnWater ? bob_.restHeight : transform()->LocalPosition().y;
}

bool PlaysetObject::HasWaterLine() const { return IsInWater() && waterLineInstance; }

// Heights.

/// How deep the area lies when it floats.
float PlaysetObject::Draught(Ref<SurfaceCollider> water, Ref<CollisionArea> area) const {
  // In deep water it is a share of the height: an area 2 high with a WaterFloatHeight of 0.3 lies
  // 0.6 deep.
  return water->isShallow ? water->GetVudizSurface()->WaterDepth : area->GetVudizHeight() * WaterFloatHeight;
}

// Starts from the bottom of the ground box and stores the result in waterLineHeight as well as
// returning it. Out of water it returns 0 and leaves the stored height alone.
float PlaysetObject::UpdateWaterLineHeight(bool forceDepthOffset) {
  if (!IsInWater()) return 0;
  {
    TrialPose trial(transform(), SurfaceRotation);
    waterLineHeight = GroundBox()->GetBottomVudizPoint().y;
  }
  if (!isCurrentlyFloatingOnWater) {
    // An object that has just landed and will sink keeps the line at its bottom, where it met the
    // water, and then goes down past it. One that was placed in the water or is held gets the
    // depth added instead.
    if (!forceDepthOffset && !IsBeingTouched()) return waterLineHeight;
    waterLineHeight += AttachedToWaterSurface->GetVudizSurface()->WaterDepth;
  }
  return waterLineHeight = WaterSortHeight(waterLineHeight, AttachedToWaterSurface);
}

// Returns the waterline for an area whose bottom is at `height`, kept within the water. It also
// makes the object's present height the one to bob about, so a call in mid-wave moves the rest
// height.
float PlaysetObject::WaterSortHeight(float height, Ref<SurfaceCollider> water) {
  TrialPose trial(transform(), SurfaceRotation);
  auto raft = GetComponent<ViziRaftAttachToWater>();
  Ref<CollisionArea> area = raft ? raft->alternateVudizCollisionArea : GroundBox();
  const Bounds bounds = water->GetCollider2D()->WorldBounds();
  const float draught = Draught(water, area);
  // The line cannot be lower than for an area resting on the bed. With a bed at -5 and a draught
  // of 0.6, a bottom at -5.5 gives -4.9, which is raised to -4.4.
  const float lowest = bounds.Min().y + draught;
  float highest = bounds.Max().y;
  if (!water->isShallow && area->GetVudizWidth() < kWidestThatFollowsShore) {
    for (float shore : ShoreHeights(water->GetCollider2D(), *area, height + draught)) {
      // A shore below the lowest line is ignored, as otherwise the upper limit of the clamp would
      // fall below the lower one.
      if (shore > lowest) highest = std::min(highest, shore);
    }
  }
  bob_.restHeight = transform()->Position().y;
  return Clamp(height + draught, lowest, highest);
}

// Takes and returns a height of the object's position, not of its waterline, and lowers it by as
// much as the line would stand above the water or a shore. With a line at 0.6 and a top at 0.4, a
// height of 1 becomes 0.8. It does not raise the object, and it stores the rest height as
// WaterSortHeight does.
float PlaysetObject::ModWaterHeight(float height, Ref<SurfaceCollider> water) {
  TrialPose trial(transform(), SurfaceRotation);
  const float waterline = height + GroundBox()->GetOffsetToBottom().y + Draught(water, GroundBox());
  float top = water->GetCollider2D()->WorldBounds().Max().y;
  for (float shore : ShoreHeights(water->GetCollider2D(), *GroundBox(), waterline)) top = std::min(top, shore);
  bob_.restHeight = transform()->Position().y;
  return height - std::max(waterline - top, 0.f);
}

// Spans from the leftmost to the rightmost edge, gaps included: areas from -1 to 1 and from 0.5 to
// 2 give 3. Inactive cargo does not count, but the object itself does in any case.
float PlaysetObject::GetHierarchyWidth() const {
  if (DepthSorting.AttachedBases.Empty()) return VudizCollisionDetector.GetWidthTestArea()->GetVudizWidth();
  float left = kInfinity, right = -kInfinity;
  for (auto object : WithCargo(*this)) {
    if (object != this && !object->node()->IsActiveInHierarchy()) continue;
    Ref<CollisionArea> area = object->VudizCollisionDetector.GetWidthTestArea();
    left = std::min(left, area->GetLeftmostVudizPoint().x);
    right = std::max(right, area->GetRightmostVudizPoint().x);
  }
  return right - left;
}

// The object needs a ground box of its own here. Unlike for the width, inactive cargo counts.
float PlaysetObject::GetTopVudizPointInHierarchy() const {
  float top = -kInfinity;
  for (auto object : WithCargo(*this)) top = std::max(top, object->GroundBox()->GetTopCenterVudizPoint().y);
  return top;
}

// Shading.

void PlaysetObject::SetWaterShader(bool on) {
  for (auto drawing : DrawingsOf(*this)) drawing->UpdateWaterShader(on);
}

void PlaysetObject::UpdateWaterShader(bool forceDepthOffset) {
  if (!IsInWater()) return;
  const float height = UpdateWaterLineHeight(forceDepthOffset);
  for (auto drawing : DrawingsOf(*this)) drawing->SetWaterHeight(height);
  if (!AttachedToWaterSurface->isShallow) return;
  // Must follow the pass over the drawings, which includes those of held items: it overrides their
  // height, so that shallow water does not cut off what a hand holds.
  for (Ref<Item> item : GetComponentsInChildren<Item>()) {
    if (!item->ParentContainer().Is<Hand>()) continue;
    for (auto drawing : DrawingsOf(*item)) drawing->SetWaterHeight(kDryHeight);
  }
}

// Getting in.

Routine PlaysetObject::TryStartInWater() {
  co_await EndOfFrame();
  if (!GroundBox()) co_return;
  // Something in a container can start only in that container's water; the list of waters is not
  // searched for it.
  if (ParentContainer()) {
    TryStartInInternallySortedWater();
    co_return;
  }
  // Walks a copy, so that a change to the list while attaching does not upset the loop.
  for (Ref<SurfaceCollider> water : VudizSurface::WaterColliders.Copy()) {
    Ref<Collider> collider = water->GetCollider2D();
    const Vec2 position = XY(transform()->Position());
    // A floater is tested at the bottom of its ground box, anything else at its own position.
    if (collider->Contains((ShouldIFloat() ? GroundBox()->GetBottomCenterVudizPoint() : position) + kIntoWater)) {
      targetWaterRotation_ = OnGroundRotation;
      AttachToWater(water, true);
    }
    if (Physics::CastRayAt(collider, position, kRayUp, 1) || Physics::CastRayAt(collider, position, kRayDown, 1)) {
      AttachToWater(water, true);
      co_return;
    }
  }
}

void PlaysetObject::TryStartInInternallySortedWater() {
  auto surface = ParentContainer().As<VudizSurface>();
  // Does nothing unless the container is a surface whose collider is registered as water.
  if (surface && VudizSurface::WaterColliders.Contains(&surface->SurfaceCollider)) {
    AttachToWater(&surface->SurfaceCollider, true);
  }
}

void PlaysetObject::LandInWater(Ref<SurfaceCollider> water) {
  // Made positive because the speed serves below as a divisor and in SplashDown as a threshold.
  curFallSpeed = std::abs(curFallSpeed);
  // A speed of 10 gives an extra frequency of 1.2 and an amplitude of 0.25, which TickBobbing then
  // fits to the object's height.
  RestartBobbing(0.12f * curFallSpeed, 0.025f * curFallSpeed);
  waterTiltVelocity_ = 0;
  if (!ShouldIFloat()) {
    // Has to be asked before AttachToWater, since the answer differs for an object that is already
    // in water.
    const float end = SinkingEndHeight(water);
    // Faster falls sink faster, and short ways take less time: at speed 10 over 0.8 units it is
    // the smaller of 2.5 and 2 seconds. At speed 0 the quotient is infinite and the distance
    // decides.
    StartCountedRoutine(Sink(std::min(25 / curFallSpeed, std::abs(transform()->Position().y - end) * 2.5f), end));
  }
  AttachToWater(water, false);
}

float PlaysetObject::SinkingEndHeight(Ref<SurfaceCollider> water) {
  Ref<Collider> collider = water->GetCollider2D();
  const Bounds bounds = collider->WorldBounds();
  const float depth = water->GetVudizSurface()->WaterDepth;
  const float height = transform()->Position().y;
  // The height of the object's position when its bottom touches the lower edge of the water: an
  // edge at -5 and a bottom offset of -1 give -4.
  const float bed = bounds.Min().y - GroundBox()->GetOffsetToBottom().y;
  if (!IsInWater()) return std::max(height - depth, bed);

  // It lies on the bed already, and goes lower only so that its waterline stays within the shore.
  TrialPose trial(transform(), SurfaceRotation);
  float waterline = height + depth;
  // The search starts above the top of the water, so that both ends lie outside it and their rays
  // can meet its edge.
  for (float shore : ShoreHeights(collider, *GroundBox(), bounds.Max().y + 1)) waterline = std::min(waterline, shore);
  // The object goes down by as much as its line stands above the shore. At height -4 and depth 2
  // the line is at -2; a shore at -2.5 takes the object to -4.5, if the bed allows it.
  return std::max(std::max(height, bed) - (height + depth - waterline), bed);
}

Routine PlaysetObject::Sink(float duration, float endHeight) {
  const float start = transform()->Position().y;
  IsFalling = true;
  // The clock is a member so that BackButtonPressed can reach it while the routine is waiting.
  for (sinkClock_ = MotionClock(duration); sinkClock_.IsRunning();) {
    // Slows down towards the end: after half the time, 87.5 percent of the way is done.
    CSTransform::SetY(transform(), Lerp(start, endHeight, Eased(Ease::OutCubic, sinkClock_.Step())));
    co_await NextFrame();
  }
  IsFalling = false;
}

/// What is still sinking must be at the bottom when the location is saved.
void PlaysetObject::BackButtonPressed() { sinkClock_.Hurry(); }

// The order matters: the waterline's height depends on the surface, the rotation and whether the
// object floats, the line is spawned at that height, and the splash is placed at the line.
void PlaysetObject::AttachToWater(Ref<SurfaceCollider> water, bool immediate) {
  const bool wasInWater = IsInWater();
  AttachedToWaterSurface = water;
  Wake();
  SurfaceRotation = OnGroundRotation;
  for (auto drawing : DrawingsOf(*this)) {
    // The waterline's own drawings are left out, so that the water does not cut the line that
    // marks it.
    if (!waterLineInstance || !drawing->transform()->IsChildOf(waterLineInstance)) drawing->UpdateWaterShader(true);
  }
  OnAttachToWater(water->GetVudizSurface(), immediate);
  isCurrentlyFloatingOnWater = ShouldIFloat();
  UpdateWaterShader(wasInWater || immediate);
  AddWaterline();
  if (!immediate) SplashDown();
  DepthSorting.Sort();
}

void PlaysetObject::OnAttachToWater(Ref<VudizSurface>, bool) { OnAttachedToWater.Raise(); }

void PlaysetObject::AddWaterline() {
  // An object that moves from one water to another keeps its line.
  if (waterLineInstance) return;
  waterLineInstance = SpawnUnder(transform(), WaterEffects().WaterLine, transform()->Position());
  CSTransform::SetY(waterLineInstance, waterLineHeight);
  if (AttachedToWaterSurface->isShallow) {
    waterLineInstance->GetComponent<ComponentContainer>()->DepthSorting.SortInHierarchy =
        DepthSort::SortOrder::AheadParent;
  }
  waterLineAnimator_ = waterLineInstance->GetComponentInChildren<MeshAnimator>();
  DepthSorting.CalculateBaseThickness();
}

// Needs the waterline, whose position the effects take. Both speed limits must be exceeded, so a
// fall at exactly 10 makes ripples but no splash.
void PlaysetObject::SplashDown() {
  const Vec3 position = waterLineInstance->Position();
  AudioHelper::PlayEventSound(transform(), AudioParams::SoundEvents::DropDown, AudioType);
  Instantiate(WaterEffects().SplashRipple, position);
  if (!isCurrentlyFloatingOnWater) SpawnUnder(transform(), WaterEffects().PfxSinkingBubbles, position);
  if (curFallSpeed > kSplashSpeed) Instantiate(WaterEffects().PfxSplash, position);
  if (curFallSpeed > kHighFallSpeed) FallInWaterFromHighUp();
}

void PlaysetObject::FallInWaterFromHighUp() {
  const Vec3 position = transform()->Position();
  const float width = 1.1f * GetHierarchyWidth();
  splashInstance_ =
      SpawnUnder(transform(), WaterEffects().WaterLineDetach, {position.x, waterLineHeight + kSplashRise, position.z});
  // Narrow objects still get a splash of width 2: a hierarchy width of 1 gives an x scale of 2 and
  // a z scale of 1.1.
  splashInstance_->SetLocalScale({std::max(width, 2.f), 2.55f, width});
  // Starts the second in which TickBobbing blends from the large amplitude back to the usual one.
  bob_.sinceHighFall = 0;
  SpawnUnder(transform(), WaterEffects().PfxSinkingBubblesSort,
             WithZ(GroundBox()->GetBottomCenterVudizPoint(), position.z));
}

// Floating.

void PlaysetObject::RestartBobbing(float extraFrequency, float amplitude) {
  bob_.startTime = Time::Now();
  // At pi the sine is zero and falling, so the object dips first. That dip already counts as a
  // crossing and takes the first quarter off the amplitude.
  bob_.phase = kPi;
  bob_.below = false;
  bob_.extraFrequency = extraFrequency;
  bob_.amplitude = amplitude;
}

void PlaysetObject::TickWater() {
  if (isCurrentlyFloatingOnWater) {
    // Bobbing would fight over the height with a hand or a running movement, but the tilt goes on
    // meanwhile.
    if (!HoldStart && !IsFalling) TickBobbing();
    // The further it has to turn, the faster it does.
    const float angle = transform()->LocalEulerAngles().z;
    const float smoothTime = std::abs(kWaterTiltSlowness / DeltaAngle(angle, targetWaterRotation_));
    CSTransform::SetLocalEulerAngleZ(transform(), SmoothDampAngle(angle, targetWaterRotation_, waterTiltVelocity_,
                                                                  smoothTime, kInfinity, Time::Delta()));
  }
  AnimateWaterline();
}

void PlaysetObject::TickBobbing() {
  // Shallow water does not bob an object; it holds it at its rest height.
  if (AttachedToWaterSurface->isShallow) return CSTransform::SetY(transform(), bob_.restHeight);

  const float time = Time::Now() - bob_.startTime;
  const float angle = bob_.phase + time * (bob_.extraFrequency + kBobFrequency);
  const float wave = std::sin(angle);
  // A change of sign means that the wave has crossed the rest height since the last tick.
  if ((wave < 0) != bob_.below) {
    bob_.amplitude *= kBobDecay;
    bob_.below = !bob_.below;
  }
  const float height = GroundBox()->GetVudizHeight();
  // For an object 2 high the amplitude stays between 0.1 and 0.2, so the decay does not bring it
  // to rest.
  bob_.amplitude = Clamp(bob_.amplitude, kMinBobAmplitude * height, kMaxBobAmplitude * height);
  if (bob_.sinceHighFall < 1) {
    // The clamp above runs first in each tick, so the blend ends at the usual amplitude: from 1.2
    // towards 0.2, it is 0.7 after half a second.
    bob_.amplitude = Lerp(kHighFallBobAmplitude, bob_.amplitude, bob_.sinceHighFall);
    bob_.sinceHighFall += Time::Delta();
  }

  const float y = bob_.restHeight + wave * bob_.amplitude;
  const float bed = AttachedToWaterSurface->GetCollider2D()->WorldBounds().Min().y - GroundBox()->GetOffsetToBottom().y;
  // A deep dip stops where the bottom of the object meets the bed.
  CSTransform::SetY(transform(), std::max(y, bed));

  // The phase makes up for the change of frequency, so that the wave does not jump.
  bob_.extraFrequency = std::max(0.f, bob_.extraFrequency - kBobSlowing * Time::Delta());
  // Next tick's angle thus continues from this one at the new frequency. The remainders drop whole
  // turns, which a sine ignores, and keep the phase small.
  bob_.phase = std::fmod(angle, 2 * kPi) - std::fmod(time * (bob_.extraFrequency + kBobFrequency), 2 * kPi);
}

void PlaysetObject::AnimateWaterline() {
  waterLineStretch_.Step(0.2f);
  const float stretch = std::abs(waterLineStretch_.value);
  const float width = std::abs(waterLineInstance->LocalScale().x);
  // The sign of the stretch mirrors the line, so that it trails according to the direction of the
  // drag; its size goes into the height, from 1 to 3.
  CSTransform::SetLocalScaleXAndY(waterLineInstance, waterLineStretch_.value > 0 ? -width : width,
                                  Clamp(stretch, 1, 3));

  if (!waterLineAnimator_) return;
  Ref<MeshAnimationAsset> animation = stretch < 1.1f ? WaterEffects().WaterLineDefault : WaterEffects().WaterLineDrag;
  if (waterLineAnimator_->Animation() != animation) waterLineAnimator_->SetAnimation(animation);
  waterLineSpeed_.Step(0.1f);
  waterLineFrame_ =
      Repeat(waterLineFrame_ + waterLineSpeed_.value * Time::Delta(), waterLineAnimator_->LastIndex() + 1);
  waterLineAnimator_->Jump(ToInt(waterLineFrame_));
}

void PlaysetObject::PlaceWaterline() {
  const float x = VudizCollisionDetector.GetWidthTestArea()->GetVudizCenter().x;
  prevWaterEffectPos_ = {x, waterLineHeight, waterLineInstance->Position().z};
  waterLineInstance->SetPosition(prevWaterEffectPos_);
  // The line is a child of the object and would tilt with it, so its world angle is set back.
  CSTransform::SetVudizEulerAngleZ(waterLineInstance, 0);
  if (splashInstance_) {
    splashInstance_->SetPosition(prevWaterEffectPos_ + Vec3(0, kSplashRise, 0));
    CSTransform::SetVudizEulerAngleZ(splashInstance_, 0);
  }
  {
    TrialPose trial(transform(), SurfaceRotation);
    // The line is hidden once the object and its cargo are wholly below it.
    waterLineInstance->SetActive(waterLineHeight <= GetTopVudizPointInHierarchy());
  }
  const Vec3 authored = WaterEffects().WaterLine->LocalScale();
  waterLineInstance->SetLocalScale({std::max(GetHierarchyWidth(), authored.x), authored.y, authored.z});
}

void PlaysetObject::UpdateWaterlineWhenThingAttach(Ref<ComponentContainer> added) {
  // Updated even out of water, as the new thing may be what keeps the object afloat.
  isCurrentlyFloatingOnWater = ShouldIFloat();
  if (!IsInWater()) return;
  for (auto drawing : DrawingsOf(*added)) {
    drawing->UpdateWaterShader(true);
    // Shallow water does not cut off things that are attached to the object.
    drawing->SetWaterHeight(AttachedToWaterSurface->isShallow ? kDryHeight : waterLineHeight);
  }
  // Skipped for an object that was itself passed as the added thing, and while the screen fades.
  if (!isCurrentlyFloatingOnWater && !LoadingManager::ScreenIsFading && added != this) BoxCastDown();
}

void PlaysetObject::UpdateWaterStuffWhenDetachThing(Ref<ComponentContainer> removed) {
  Ref<PlaysetObject> object = removed.As<PlaysetObject>();
  if (!object) {
    throw Fault("Expected PlaysetObject to be removed from parent in UpdateWaterStuffWhenDetachThing: " +
                removed->NodeName());
  }
  // Needed besides the detaching, which returns at once for an object that is not attached to
  // water itself.
  object->SetWaterShader(false);
  object->DetachFromWater(true);
  // The removed object must have left the hierarchy by now, or ShouldIFloat would still find it.
  // Comparing old and new shows whether it was what kept this one afloat.
  const bool wasFloating = std::exchange(isCurrentlyFloatingOnWater, ShouldIFloat());
  if (IsInWater() && wasFloating && !isCurrentlyFloatingOnWater) BoxCastDown();
}

// Dragging. Speeds are the finger's, sideways.

void PlaysetObject::StirWater(float speed) {
  if (!waterLineInstance || !waterLineAnimator_) return;
  const Vec3 position = waterLineInstance->Position();
  if (std::abs(speed) >= kDragSplashSpeed) {
    // The trail is made at the first fast drag and then kept, to be stopped and played again as
    // the speed changes.
    if (!waterTrail_) {
      waterTrail_ = SpawnUnder(transform(), WaterEffects().PfxDragSplashing, position)->GetComponent<ParticleSystem>();
      DepthSorting.CalculateBaseThickness();
    }
    waterTrail_->Play();
  } else if (waterTrail_) {
    waterTrail_->Stop();
  }

  // Ripples need some speed and come at most about three times a second.
  if (std::abs(speed) <= kDragRippleSpeed || Time::Now() - lastRippleTime_ < kRippleInterval) return;
  lastRippleTime_ = Time::Now();
  Ref<Node> ripples = Instantiate(WaterEffects().DragRipples, position);
  CSTransform::SetLocalScaleX(ripples, speed > 0 ? -1 : 1);
  ripples->GetComponent<ComponentContainer>()->DepthSorting.OverrideAddToBaseDepthHandlers();
}

void PlaysetObject::SteerInWater(float speed) {
  // The tilt follows the speed up to a limit: at speed 30 it is 22.5 degrees from the surface's
  // rotation.
  targetWaterRotation_ = SurfaceRotation + Clamp(speed, -kMaxWaterTilt, kMaxWaterTilt);
  DepthSorting.Sort();
  UpdateWaterShader(false);
  waterLineSpeed_.target = std::max(kWaterAnimSpeed, 7.5f * std::abs(speed));
  // Speed 4 leads to a stretch of 1.2, which is enough for AnimateWaterline to change to the drag
  // animation.
  waterLineStretch_.target = 0.3f * speed;
}

void PlaysetObject::CalmWater() {
  // Starts again at the smallest amplitude; without a ground box there is no height to take a
  // share of.
  RestartBobbing(0, GroundBox() ? kMinBobAmplitude * GroundBox()->GetVudizHeight() : 0);
  waterLineSpeed_.target = kWaterAnimSpeed;
  waterLineStretch_.target = 1;
  targetWaterRotation_ = SurfaceRotation;
  if (waterTrail_) waterTrail_->Stop();
}

void PlaysetObject::PlayWaterDragSound() {
  // The kept handle stops repeated calls during a drag from piling up loops.
  if (waterDragSound_) return;
  waterDragSound_ = AudioParams::CreateForEmitter(transform(), WaterEffects().DragSoundLoop);
  AudioManager::Play(waterDragSound_);
}

void PlaysetObject::StopWaterDragSound() {
  // The handle is cleared as well, so that the next drag can start a new loop.
  if (waterDragSound_) AudioManager::Stop(std::exchange(waterDragSound_, nullptr));
}

// Getting out.

void PlaysetObject::TryDetachingFromWater() {
  if (!IsInWater()) return;
  Vec2 left, right;
  {
    TrialPose trial(transform(), SurfaceRotation);
    left = GroundBox()->GetBottomLeftVudizPoint();
    right = GroundBox()->GetBottomRightVudizPoint();
  }
  Ref<Collider> water = AttachedToWaterSurface->GetCollider2D();
  // One bottom corner outside the water is enough to leave it.
  if (!water->Contains(left + kIntoWater) || !water->Contains(right + kIntoWater)) DetachFromWater();
}

void PlaysetObject::DetachFromWater(bool silently, bool immediately) {
  if (!IsInWater()) return;
  SetWaterShader(false);
  // Takes the line out of the hierarchy at once, so that a search through the children right
  // afterwards does not find it.
  if (waterLineInstance && immediately) waterLineInstance->SetParent({});
  VimoDestroyer::Destroy(std::exchange(waterLineInstance, nullptr));
  waterLineAnimator_ = nullptr;
  // SplashOut and the handlers of the event run while the surface is still set; SplashOut reads
  // its collider.
  if (!silently) SplashOut();

  OnDetachedFromWater.Raise();
  AttachedToWaterSurface = nullptr;
  StopWaterDragSound();
  if (!IsBeingTouched()) return;
  AudioHelper::PlayEventSound(transform(), AudioParams::SoundEvents::Pickup, AudioType);
  DepthSorting.ForceToFront = true;
  DepthSorting.Sort();
}

void PlaysetObject::SplashOut() {
  Ref<Collider> water = AttachedToWaterSurface->GetCollider2D();
  const Vec2 position = XY(transform()->Position());
  Vec3 splash{VudizCollisionDetector.GetWidthTestArea()->GetVudizCenter().x, GroundBox()->GetVudizCenter().y,
              prevWaterEffectPos_.z};
  // If the middle of the object is outside the water, the splash goes to the water's edge below,
  // or failing that above. If neither ray hits, it stays at the middle.
  if (!water->Contains({position.x, splash.y})) {
    CastHit hit = Physics::CastRayAt(water, position, kRayDown);
    if (!hit) hit = Physics::CastRayAt(water, position, kRayUp);
    if (hit) splash.y = hit.point.y;
  }
  CSTransform::SetLocalScaleX(Instantiate(WaterEffects().WaterLineDetach, splash), GetHierarchyWidth());
  // Clearing the pointer along with the node lets StirWater make a new trail next time.
  if (waterTrail_) Destroy(std::exchange(waterTrail_, nullptr)->node());
  Instantiate(WaterEffects().SplashRipple, splash);

  auto* item = dynamic_cast<Item*>(this);
  // Undoes the tilt from the water gradually; what is not an item turns upright.
  TurnTo(item ? item->DraggedRotation() : 0);
}
