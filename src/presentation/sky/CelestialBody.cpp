/*
 * Drives a body in the sky from three ticks: it blinks in the tick, is set upright in the late
 * tick, and turns two sets of rays in the physics tick. `SetShining` shows or hides the rays and
 * sets the flag that lets them turn, while the blinking goes on either way.
 */
#include "presentation/sky/CelestialBody.h"

#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"

DESCRIBE(CelestialBody, ComponentContainer, Rays1, Rays2, RotationSpeed1, RotationSpeed2, BlinkBehaviour);

void CelestialBody::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  BehaviourUpdater::LateTickBehaviours.Add(this);
  BehaviourUpdater::PhysicsTickBehaviours.Add(this);
}

void CelestialBody::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  BehaviourUpdater::LateTickBehaviours.Remove(this);
  BehaviourUpdater::PhysicsTickBehaviours.Remove(this);
}

void CelestialBody::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  BlinkBehaviour.OnFirstFrame();
  if (!Rays1) Log::Error("{} is missing it's Rays1!", NodeName());
  if (!Rays2) Log::Error("{} is missing it's Rays2!", NodeName());
}

void CelestialBody::ManagedTick() { BlinkBehaviour.Tick(Time::Delta()); }

// These are world angles, so whatever the parent sky turned during the tick is undone here.
void CelestialBody::ManagedLateTick() { transform()->SetEulerAngles({}); }

void CelestialBody::ManagedPhysicsTick() {
  if (!isActive) return;
  RotateRays(Time::Delta(), Rays1, RotationSpeed1);
  RotateRays(Time::Delta(), Rays2, RotationSpeed2);
}

void CelestialBody::InitAnimation() {
  SetShining(true);
  DepthSorting.CalculateBaseThickness();
}

void CelestialBody::SetShining(bool shining) {
  isActive = shining;
  for (const Ref<Node> rays : {Rays1, Rays2}) {
    if (rays) rays->SetActive(shining);
  }
}

void CelestialBody::RotateRays(float delta, Ref<Node> rays, float rotationSpeed) {
  // At -2.5 degrees a second, a step of 0.02 seconds turns the rays by -0.05 degrees.
  if (rays) CSTransform::SetLocalEulerAngleZ(rays, rays->LocalEulerAngles().z + delta * rotationSpeed);
}
