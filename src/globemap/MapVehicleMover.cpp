/*
 * Moves a vehicle along a straight line in local space by switching between Move and Wait. Both
 * count a progress from 0 to 1 on the managed tick, then reset it, hand over to the other state
 * and draw the random value that state will use. A mover left in None stays still.
 */
#include "globemap/MapVehicleMover.h"

#include "frame/BehaviourUpdater.h"
#include "globemap/MapDraw.h"
#include "graphics/animation/MeshAnimator.h"

DESCRIBE(MapVehicleMover::RandomValue, void, BaseValue, ModifierMin, ModifierMax);
DESCRIBE_ENUM(MapVehicleMover::StateEnum, None, Move, Wait);
DESCRIBE(MapVehicleMover, ComponentContainer, startLocal, endLocal, state, acceleration, setRandomAnimationFrameOnMove,
         speed, wait);

void MapVehicleMover::RandomValue::RandomizeCurrentValue() {
  Random::Aside aside(MapDraw::chance);
  currentValue = BaseValue * Random::Float(ModifierMin, ModifierMax);
}

void MapVehicleMover::OnEditorValidate() {
  ComponentContainer::OnEditorValidate();
  speed.BaseValue = std::max(speed.BaseValue, 0.0f);
  wait.BaseValue = std::max(wait.BaseValue, 0.0f);
}

void MapVehicleMover::OnCreate() {
  ComponentContainer::OnCreate();
  myAnimator = GetComponent<MeshAnimator>();
}

void MapVehicleMover::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
}

void MapVehicleMover::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
}

void MapVehicleMover::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // Current values start at 0, so without this draw the first move would not advance.
  speed.RandomizeCurrentValue();
  wait.RandomizeCurrentValue();
}

void MapVehicleMover::ManagedTick() {
  switch (state) {
    case StateEnum::None: return;
    case StateEnum::Move: return Move();
    case StateEnum::Wait: return Wait();
  }
  Log::Error("{} hasn't been properly implemented yet!", EnumName(state));
}

void MapVehicleMover::Move() {
  // Progress of exactly 0 marks the start of a move, so the random frame is picked once per trip.
  if (moveProgress == 0 && setRandomAnimationFrameOnMove && myAnimator) {
    Random::Aside aside(MapDraw::chance);
    myAnimator->Jump(Random::Int(0, myAnimator->LastIndex() + 1));
  }
  // With a curve value of 1, a speed of 0.25 takes four seconds.
  moveProgress += Time::Delta() * acceleration.Evaluate(moveProgress) * speed.GetCurrentValue();
  newPos = Lerp(startLocal, endLocal, moveProgress);
  const Vec3 local = transform()->LocalPosition();
  // Keeps z, as the path has just x and y.
  transform()->SetLocalPosition({newPos.x, newPos.y, local.z});
  if (moveProgress < 1) return;
  moveProgress = 0;
  state = StateEnum::Wait;
  wait.RandomizeCurrentValue();
}

void MapVehicleMover::Wait() {
  const float waitTime = wait.GetCurrentValue();
  // A wait of zero ends within one tick and is not divided by.
  waitProgress += waitTime > 0 ? Time::Delta() / waitTime : 1;
  if (waitProgress < 1) return;
  waitProgress = 0;
  state = StateEnum::Move;
  speed.RandomizeCurrentValue();
}
