/*
 * Drives the arrival of a district as a small state machine. Run gathers the neighbours,
 * buildings, traffic and smoke, and each UpdateAnimation then moves the wait, the rumble and the
 * widening along by the frame time. The buildings' animations start during the widening and go on
 * after it, while Finish brings the traffic back and destroys this component. GetSkyColor reads
 * the same state and timer, so the sky changes in step with the width. Run has to come first,
 * because it fills in the references and leaves the Inactive state.
 */
#include "globemap/ScaleUpDistrictAnimation.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "frame/CSTransform.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapDistrictManager.h"
#include "globemap/GlobeMapFlyingObject.h"
#include "globemap/GlobeMapScroller.h"
#include "globemap/GlobeMapSky.h"
#include "globemap/GlobeMapVehicleWaypointFollower.h"
#include "globemap/MapAnimationManager.h"
#include "globemap/MapLocationAnimation.h"
#include "globemap/ScaleUpDistrictSettings.h"
#include "globemap/SkewableMapObject.h"
#include "objects/ComponentContainer.h"
#include "placement/SceneDepthHandler.h"
#include "presentation/sky/Sun.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE_ENUM(ScaleUpDistrictAnimation::State, Inactive, Delay, Rumbling, RunningScaleUp, Finished);
DESCRIBE(ScaleUpDistrictAnimation, MapAnimation, Settings);

namespace {

constexpr float kWholeDistrict = GlobeMapDistrictManager::DISTRICT_WIDTH;
constexpr float kHalfDistrict = kWholeDistrict / 2;
constexpr float kRumbleLean = -1.5f;
constexpr float kPushLean = 100;        ///< How much the neighbours lean for each unit that they are pushed.
constexpr int kLeadingEmptySlots = 2;   // Empty slots at the start delay the first building by this many gaps at most.
constexpr float kQuietestBuild = 0.6f;  // For nine buildings or more.
constexpr float kVehicleScaleUpGap = 0.35f;  ///< Seconds between the vehicles that come back.

Ref<GlobeMapScroller> StripScroller() {
  const Ref<GlobeMapController> controller = GlobeMapController::GetInstance();
  return controller ? controller->Scroller : nullptr;
}

float DistrictX(Ref<GlobeDistrict> district) { return district->transform()->Position().x; }

void SkyColorsOf(const GlobeDistrict& district, float night, Color& top, Color& bottom) {
  top = Lerp(district.SkyColorDayTop, district.SkyColorNightTop, night);
  bottom = Lerp(district.SkyColorDayBottom, district.SkyColorNightBottom, night);
}

}  // namespace

void ScaleUpDistrictAnimation::Run(Ref<GlobeDistrict> left, Ref<GlobeDistrict> right) {
  // Settings given on the component win over the base settings of the manager.
  if (!Settings && MapAnimationManager::Instance()) Settings = MapAnimationManager::Instance()->BaseScaleUpSettings;
  thisDistrict = node()->GetComponent<GlobeDistrict>();
  skewBlock = PropertyBlock();
  SubAnimations = GetComponentsInChildren<MapAnimation>(Search::IncludeInactive);

  for (Ref<ParticleSystem>* smoke : {&leftParticles, &rightParticles}) {
    if (Settings && Settings->RumbleSmoke)
      *smoke = Instantiate(Settings->RumbleSmoke, Vec3(0, PARTICLE_Y_POS, PARTICLE_Z_POS));
  }
  // This has to follow the collection of SubAnimations, which it walks to hand out delays,
  // priorities and volumes.
  TimeBuildings();

  for (Ref<ComponentContainer> sorter : GetComponentsInChildren<ComponentContainer>()) {
    sorters.Add(sorter);
    sorter->DepthSorting.Sort();
  }
  // Without this removal RunSubAnimations would call this object's own UpdateAnimation, which in
  // the Finished state calls RunSubAnimations again without end.
  SubAnimations.Remove(this);
  for (const Ref<MapAnimation> sub : SubAnimations.Copy()) {
    // Buildings are left out because TimeBuildings has already prepared them, after setting their
    // delays.
    if (sub && !sub.Is<MapLocationAnimation>()) sub->PrepareAnimation();
  }

  if (thisDistrict && right) thisDistrict->SetColors(right->LeftBlendColorFill, right->LeftBlendColorOutline);
  if (const Ref<SceneDepthHandler> depth = SceneDepthHandler::Instance()) depth->Disable();
  if (const Ref<GlobeMapScroller> scroller = StripScroller()) scroller->ResetSpeed();
  ParkTraffic();

  // Until the new district has any width, the left neighbour borders on the right one and takes
  // its blend colours. RumblingUpdate changes them to the new district's when the widening starts.
  if (left && right) left->SetColors(right->LeftBlendColorFill, right->LeftBlendColorOutline);
  // Half a width to either side of zero puts the edges of the neighbours together at x 0, where
  // the new district opens.
  if (left) CSTransform::SetX(left->transform(), -kHalfDistrict);
  if (right) CSTransform::SetX(right->transform(), kHalfDistrict);
  if (left) leftMapObjects = left->GetComponentsInChildren<SkewableMapObject>();
  if (right) rightMapObjects = right->GetComponentsInChildren<SkewableMapObject>();
  leftDistrict = left;
  rightDistrict = right;
  cam = Camera::Main();
  // The rumble adds its offsets to this fixed position, so they do not pile up from frame to
  // frame.
  if (cam) baseCameraPosition = cam->transform()->Position();
  currentState = State::Delay;
  // The smoke stays off until RumblingUpdate turns it on halfway through the rumble.
  SetSmoke(false);
  sun = Sun::GetInstance();
}

// Empty slots at the start hold the first building back a little; the playable ones then follow at even gaps, and
// the more of them there are, the quieter each one's sound, so that a big district does not roar. Every empty slot
// is done at once, however many there are, or the district would wait for ever on the third.
void ScaleUpDistrictAnimation::TimeBuildings() {
  const float gap = Settings ? Settings->TimeBetweenLocations : 0;
  float t = Settings ? Settings->LocationBuildBeginTime : 0;
  int empty = 0;
  for (const Ref<MapLocationAnimation> building :
       GetComponentsInChildren<MapLocationAnimation>(Search::IncludeInactive)) {
    if (building->CanPlay()) continue;
    building->PrepareAnimation();  // It has nothing to show, and marks itself finished.
    // With a begin time of 0.6, a gap of 0.2 and three empty slots, t goes to 0.8 and 1.0 and
    // stays there. The playable buildings then get delays of 1.0, 1.2, 1.4 and so on.
    if (++empty <= kLeadingEmptySlots) t += gap;
  }
  int playable = 0;
  for (const Ref<MapAnimation> sub : SubAnimations) {
    const Ref<MapLocationAnimation> building = sub.As<MapLocationAnimation>();
    if (!building || !building->CanPlay()) continue;
    building->Delay = t;
    building->PrepareAnimation();
    ++playable;
    t += gap;
  }
  // One playable building starts at full volume, five at 0.8, and nine or more at 0.6.
  float volume = Lerp(kQuietestBuild, 1, InverseLerp(9, 1, static_cast<float>(playable)));
  for (int k = 0; k < SubAnimations.Count(); ++k) {
    const Ref<MapLocationAnimation> building = SubAnimations[k].As<MapLocationAnimation>();
    if (!building || !building->CanPlay()) continue;
    // The priority falls with the place in SubAnimations, where other animations count too, so the
    // numbers of two successive buildings can lie more than one apart.
    building->Priority = 30 - k;
    building->AudioVolume = volume;
    // Later buildings climb back towards full volume, and more slowly the more there are. With
    // five the factor is 0.5, which gives 0.8, 0.9, 0.95; from ten on it is zero or less and the
    // volume stays put.
    volume = Lerp(volume, 1, 1 - 0.1f * static_cast<float>(playable));
  }
}

// What drives or flies over the map waits until the district stands, and then comes back.
void ScaleUpDistrictAnimation::ParkTraffic() {
  vehicles = GetComponentsInChildren<GlobeMapVehicleWaypointFollower>();
  for (const Ref<GlobeMapVehicleWaypointFollower> vehicle : vehicles) vehicle->node()->SetActive(false);
  const Ref<GlobeMapScroller> scroller = StripScroller();
  if (scroller && scroller->GetScrollTransform())
    flyingObjects = scroller->GetScrollTransform()->GetComponentsInChildren<GlobeMapFlyingObject>();
  for (const Ref<GlobeMapFlyingObject> flyer : flyingObjects) flyer->node()->SetActive(false);
}

void ScaleUpDistrictAnimation::UpdateAnimation() {
  switch (currentState) {
    case State::Inactive: return;
    case State::Delay:
      Delay -= Time::Delta();
      // The step that takes Delay below zero just starts the rumble and its sound; the rumble's
      // own clock first moves on the next call.
      if (Delay >= 0) return;
      currentState = State::Rumbling;
      animationTimer = 0;
      if (Settings && Settings->RumbleSound) AudioManager::PlayClip(Settings->RumbleSound);
      return;
    case State::Rumbling: return RumblingUpdate();
    case State::RunningScaleUp: return AnimationUpdate();
    // The buildings may still be going up when the widening is over, so they keep being updated
    // until Finish is called.
    case State::Finished: return RunSubAnimations();
  }
  throw Fault(fmt::format("{} is no state of a district's scale-up", static_cast<int>(currentState)));
}

void ScaleUpDistrictAnimation::RumblingUpdate() {
  animationTimer += Time::Delta();
  const float x = Settings->CameraRumbleX.Evaluate(animationTimer);
  if (cam)
    cam->transform()->SetPosition(baseCameraPosition + Vec3(x, Settings->CameraRumbleY.Evaluate(animationTimer), 0));
  // Both neighbours lean the same way, against the camera's offset: an x of 0.2 gives a lean of
  // -0.3. They can share one block because UpdateSkew clears it for each object.
  Lean(leftMapObjects, skewBlock, x * kRumbleLean);
  Lean(rightMapObjects, skewBlock, x * kRumbleLean);
  // The longer curve sets the length. With curves of 1.5 and 2 seconds the rumble lasts 2, and the
  // smoke comes on just after the first.
  const float duration = std::max(Settings->CameraRumbleX.EndTime(), Settings->CameraRumbleY.EndTime());
  if (animationTimer > duration * 0.5f) SetSmoke(true);
  if (animationTimer <= duration) return;
  animationTimer = 0;
  currentState = State::RunningScaleUp;
  if (leftDistrict && thisDistrict)
    leftDistrict->SetColors(thisDistrict->LeftBlendColorFill, thisDistrict->LeftBlendColorOutline);
  SetSmoke(false);
}

void ScaleUpDistrictAnimation::AnimationUpdate() {
  animationTimer += Time::Delta();
  const float a = Settings->ScaleX.Evaluate(animationTimer);
  transform()->SetLocalScale({a, 1, 1});
  // Moves one neighbour along the widening and leans its objects by the distance covered in this
  // frame, so the lean dies down as the push slows. A step of 0.02 gives a lean of 2.
  const auto push = [&](Ref<GlobeDistrict> district, const List<Ref<SkewableMapObject>>& objects, float from,
                        float to) {
    if (!district) return;
    const float before = DistrictX(district);
    // Unclamped, so that a curve running past 1 keeps the edges together. At 1.1 the left centre
    // is at -1.05 widths and its right edge at -0.55, just where the widened district begins.
    CSTransform::SetX(district->transform(), LerpUnclamped(from, to, a));
    Lean(objects, skewBlock, (DistrictX(district) - before) * kPushLean);
  };
  push(leftDistrict, leftMapObjects, -kHalfDistrict, -kWholeDistrict);
  push(rightDistrict, rightMapObjects, kHalfDistrict, kWholeDistrict);
  // The smoke follows the two edges of the district; at half width it stands a quarter of a
  // district to either side of zero.
  PlaceSmoke(LerpUnclamped(0, -kHalfDistrict, a), LerpUnclamped(0, kHalfDistrict, a));
  if (animationTimer > Settings->SubAnimationsStartTime) RunSubAnimations();
  // The check comes last, so the frame that passes the end has already set the width, the
  // neighbours and the smoke from the curve at that time.
  if (animationTimer <= Settings->ScaleX.EndTime()) return;
  currentState = State::Finished;
  animationTimer = 0;
  SetSmoke(false);
}

void ScaleUpDistrictAnimation::RunSubAnimations() {
  for (int i = 0; i < SubAnimations.Count(); ++i) {
    if (SubAnimations[i]) SubAnimations[i]->UpdateAnimation();
  }
}

void ScaleUpDistrictAnimation::Lean(const List<Ref<SkewableMapObject>>& objects, PropertyBlock& block, float value) {
  for (const Ref<SkewableMapObject> object : objects) {
    if (object) object->UpdateSkew(block, value);
  }
}

void ScaleUpDistrictAnimation::SetSmoke(bool emitting) {
  for (const Ref<ParticleSystem> smoke : {leftParticles, rightParticles}) {
    if (!smoke) continue;
    emitting ? smoke->Play() : smoke->Stop();
  }
}

void ScaleUpDistrictAnimation::PlaceSmoke(float leftX, float rightX) {
  if (leftParticles) leftParticles->transform()->SetPosition({leftX, PARTICLE_Y_POS, PARTICLE_Z_POS});
  if (rightParticles) rightParticles->transform()->SetPosition({rightX, PARTICLE_Y_POS, PARTICLE_Z_POS});
}

// Undoes what Run switched off: the scroller's movement is reset, depth handling comes back, and
// the parked traffic is woken.
void ScaleUpDistrictAnimation::Finish() {
  if (const Ref<GlobeMapScroller> scroller = StripScroller()) scroller->ResetMovement();
  if (const Ref<SceneDepthHandler> depth = SceneDepthHandler::Instance()) depth->Enable();
  for (int i = 0; i < vehicles.Count(); ++i) {
    if (!vehicles[i]) continue;
    vehicles[i]->node()->SetActive(true);
    vehicles[i]->transform()->SetLocalScale({0, 0, 1});
    // Vehicles start from zero scale and return in turn, after 0, 0.35, 0.7 seconds and so on. A
    // missing one leaves its turn empty, as the index still counts it.
    vehicles[i]->ScheduleScaleUp(static_cast<float>(i) * kVehicleScaleUpGap);
  }
  for (const Ref<GlobeMapFlyingObject> flyer : flyingObjects) {
    if (flyer) flyer->node()->SetActive(true);
  }
  MapAnimation::Finish();
  for (const Ref<ParticleSystem> smoke : {leftParticles, rightParticles}) {
    if (smoke) Destroy(smoke->node());
  }
  // Only the component goes, after the base class has finished; the node with the district on it
  // stays.
  Destroy(this);
}

void ScaleUpDistrictAnimation::OwnSkyColors(Color& top, Color& bottom) const {
  SkyColorsOf(*thisDistrict, sun ? sun->GetDayToNightLerp() : 0, top, bottom);
}

// Gives the sky colours for the present state through the two references. They keep the caller's
// values if there is no district yet, or if a neighbour is missing before the widening.
void ScaleUpDistrictAnimation::GetSkyColor(Color& top, Color& bottom) {
  if (!thisDistrict) return;
  if (currentState == State::Finished) return OwnSkyColors(top, bottom);
  if (currentState == State::Delay || currentState == State::Rumbling) {
    if (!leftDistrict || !rightDistrict) return;
    // Before the widening the sky is an even mix of both neighbours, as the camera stands where
    // they meet.
    GlobeMapSky::GetSkyColorsForDistricts(leftDistrict, rightDistrict, sun ? sun->GetDayToNightLerp() : 0, 0.5f, top,
                                          bottom);
    // The last mix is kept as the starting point of the fade, so the sky does not jump when the
    // widening begins.
    prevColorTop = top;
    prevColorBottom = bottom;
    return;
  }
  Color ownTop, ownBottom;
  OwnSkyColors(ownTop, ownBottom);
  const float b = Settings->ScaleX.Evaluate(animationTimer);
  // The clamped Lerp stops at the district's own colour even where the width curve runs past 1.
  top = Lerp(prevColorTop, ownTop, b);
  bottom = Lerp(prevColorBottom, ownBottom, b);
}
