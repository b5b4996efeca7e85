/*
 * Tilts a plank towards the heavier of two seats. A landing on a seat or a detachment from it
 * weighs both seats anew, and CalculateFlip turns the two weights into a side, a duration and a
 * target rotation. Tick then turns the plank until it reaches that target, with the seats disabled
 * meanwhile, and sets the duration to 0, which marks the seesaw as idle.
 */
#include "rides/Seesaw.h"

#include "objects/PlaysetObject.h"
#include "placement/CollisionArea.h"
#include "placement/VudizSurface.h"

DESCRIBE(Seesaw, ComponentContainer, leftSurface, rightSurface, plank, SeesawTipping, SeesawLanding);

namespace {

/// Seconds of a tip with one seat empty.
constexpr float kQuickestTip = 0.25f;

/// The handler of landings, among the overloads.
constexpr void (Seesaw::*kOnLanded)(Ref<PlaysetObject>) = &Seesaw::CalculateWeight;

// A quaternion and its negative are the same rotation, hence the absolute value; the margin
// accepts about 0.16 degrees of difference.
bool SameRotation(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

}  // namespace

void Seesaw::OnCreate() {
  AddParts(SeesawTipping, SeesawLanding);
  ComponentContainer::OnCreate();
}

void Seesaw::OnActivate() {
  ComponentContainer::OnActivate();
  for (Ref<VudizSurface> seat : {leftSurface, rightSurface}) {
    if (!seat) continue;
    seat->OnObjectLandedOnThis.Add(this, kOnLanded);
    seat->OnDetachPost.Add(this, &Seesaw::WeighObject);
  }
}

void Seesaw::OnDeactivate() {
  for (Ref<VudizSurface> seat : {leftSurface, rightSurface}) {
    if (!seat) continue;
    seat->OnObjectLandedOnThis.Remove(this, kOnLanded);
    seat->OnDetachPost.Remove(this, &Seesaw::WeighObject);
  }
  ComponentContainer::OnDeactivate();
}

// The tilt is not saved: it follows from what sits on the seats.
void Seesaw::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  WeighBoth();
  // Silent mutes both sounds, but the plank still takes its time to tip.
  CalculateFlip(true);
}

void Seesaw::CalculateWeight(float& weight, Ref<VudizSurface> seat) {
  weight = 0;
  if (!seat) return;
  float footprint = 0;
  for (Ref<ComponentContainer> thing : seat->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive)) {
    const Ref<PlaysetObject> object = thing.As<PlaysetObject>();
    if (!object || !object->GroundBox()) continue;
    const Vec2 size = object->GroundBox()->GetLocalSize();
    footprint += size.x * size.y;
  }
  // The sum is rounded, not each footprint: 1.25 and 0.25 together weigh 2.
  weight = std::nearbyint(footprint);  // Halves to the even one.
}

void Seesaw::CalculateWeight(Ref<PlaysetObject> /*object*/) {
  WeighBoth();
  CalculateFlip(false);
}

void Seesaw::WeighObject(Ref<ComponentContainer> /*object*/) {
  WeighBoth();
  CalculateFlip(false);
}

void Seesaw::WeighBoth() {
  CalculateWeight(leftWeight, leftSurface);
  CalculateWeight(rightWeight, rightSurface);
}

void Seesaw::CalculateFlip(bool silent) {
  const float total = leftWeight + rightWeight;
  const float balance = total == 0 ? 0 : (leftWeight - rightWeight) / total;
  const int state = balance > 0 ? 1 : balance < 0 ? -1 : 0;
  // A change of load that leaves the same side down starts nothing new, and a tip already running
  // goes on.
  if (state == currentState) return;
  currentState = state;
  // The more uneven the load, the quicker the tip: weights 3 and 1 give a balance of 0.5 and 0.5
  // seconds, one empty seat 0.25, equal loads 0.75.
  duration = (1 - std::abs(balance)) * DURATION + kQuickestTip;
  elapsedTime = 0;
  // Starting from the present rotation lets a new tip take over from one half done without a jump.
  start = plank ? plank->Rotation() : Quat{1, 0, 0, 0};
  end = FromEuler({0, 0, static_cast<float>(currentState * ROTATION_DEGREES)});
  playSound = !silent;
}

void Seesaw::Tick() {
  if (duration == 0 || !plank) return;
  if (elapsedTime == 0) {
    if (playSound) SeesawTipping.Play();
    EnableSeats(false);
  }
  plank->SetRotation(Slerp(start, end, std::min(elapsedTime / duration, 1.f)));
  elapsedTime += Time::Delta();
  LevelSeats();
  if (!SameRotation(plank->Rotation(), end)) return;
  if (currentState != 0 && playSound) SeesawLanding.Play();
  LevelSeats();
  EnableSeats(true);
  duration = 0;
}

void Seesaw::LevelSeats() {
  for (Ref<VudizSurface> seat : {leftSurface, rightSurface})
    if (seat) seat->transform()->SetRotation(Quat{1, 0, 0, 0});
}

void Seesaw::EnableSeats(bool enabled) {
  for (Ref<VudizSurface> seat : {leftSurface, rightSurface})
    if (seat) seat->SetIsEnabled(enabled);
}
