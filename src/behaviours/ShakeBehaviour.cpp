/*
 * Jerks the listed nodes about the rest poses recorded on activation. SetNewGoals picks a random
 * goal pose for each node, and ShowPoses places the nodes between rest and goal by the share of
 * the interval that has passed. Each jerk thus sets out from the rest pose again, not from the
 * last goal. Tick keeps a running shake going through Shake and ends it through StopShaking once a
 * positive duration is used up.
 */
#include "behaviours/ShakeBehaviour.h"

#include "frame/CSTransform.h"

DESCRIBE(ShakeBehaviour, Behaviour, shakeTransforms, duration, moveStrengthMod, rotationStrengthMod,
         strengthModOverTime, useRandomShakeInterval, shakeInterval, randomShakeInterval, onStartSound,
         whileShakingSound, onEndSound);

constexpr float kShakeReach = 0.05f;   // Local units, at strength 1.
constexpr float kShakeDegrees = 1.5f;  // To each side, at strength 1.

void ShakeBehaviour::OnActivate() {
  // Rest poses are read afresh on each activation, so nodes moved while this was inactive shake
  // about their new place.
  shaken_.Clear();
  for (Ref<Node> node : shakeTransforms) {
    Pose rest{XY(node->LocalPosition()), node->LocalEulerAngles().z};
    shaken_.Add({node, rest, rest});
  }
}

void ShakeBehaviour::Tick() {
  if (!isShaking_) return;
  if (duration <= 0 || timeShaken_ < duration) {
    Shake();
  } else {
    StopShaking();
  }
}

void ShakeBehaviour::Shake() {
  if (!isShaking_) {
    isShaking_ = true;
    timeShaken_ = 0;
    SetNewGoals();
    onStartSound.Play();
  } else if (!whileShakingSound.IsPlaying()) {
    // Reached from the second step on, so the sound for the shake itself is started again whenever
    // it has run out.
    whileShakingSound.Play(-1, /*allowDuplicates=*/true);
  }
  timeShaken_ += Time::Delta();
  timeSinceLastInterval_ += Time::Delta();
  if (currentShakeInterval_ <= 0) {  // Not a valid setting: a fresh jerk every frame.
    SetNewGoals();
    return ShowPoses(1);
  }
  // A long frame can span several jerks: with an interval of 0.05 and 0.12 seconds gathered, two
  // are used up and 0.02 remain, which shows the second new goal at 0.4 of the way.
  while (timeSinceLastInterval_ >= currentShakeInterval_) {
    timeSinceLastInterval_ -= currentShakeInterval_;
    SetNewGoals();
  }
  ShowPoses(std::min(timeSinceLastInterval_ / currentShakeInterval_, 1.f));
}

void ShakeBehaviour::ShakeForDuration() {
  // Setting the flag here makes the next tick's Shake take its running branch, which is how the
  // start sound is skipped.
  isShaking_ = true;
  timeShaken_ = 0;
  SetNewGoals();
}

void ShakeBehaviour::StopShaking() {
  isShaking_ = false;
  // Zero puts the nodes exactly on their rest poses, whatever the goals are.
  ShowPoses(0);
  if (onStartSound.IsPlaying()) onStartSound.Stop();
  if (whileShakingSound.IsPlaying()) whileShakingSound.Stop();
  onEndSound.Play();
}

void ShakeBehaviour::SetNewGoals() {
  float move = moveStrengthMod, rotation = rotationStrengthMod;
  if (duration > 0 && !strengthModOverTime.Keys().Empty()) {
    // With a duration of 2, one second in reads the curve at 0.5. If it gives 0.5 there and both
    // modifiers are 1, nodes move at most 0.025 units and turn at most 0.75 degrees.
    float strength = strengthModOverTime.Evaluate(timeShaken_ / duration);
    move *= strength;
    rotation *= strength;
  }
  for (Shaken& shaken : shaken_) {
    shaken.goal.position = shaken.rest.position + Random::InsideUnitCircle() * kShakeReach * move;
    shaken.goal.angle = shaken.rest.angle + rotation * Random::Float(-kShakeDegrees, kShakeDegrees);
  }
  currentShakeInterval_ = useRandomShakeInterval ? randomShakeInterval.GetRandomValueInRange() : shakeInterval;
}

void ShakeBehaviour::ShowPoses(float towardsGoal) const {
  for (const Shaken& shaken : shaken_) {
    CSTransform::SetLocalXAndYVector(shaken.node, Lerp(shaken.rest.position, shaken.goal.position, towardsGoal));
    CSTransform::SetLocalEulerAngleZ(shaken.node, LerpUnclamped(shaken.rest.angle, shaken.goal.angle, towardsGoal));
  }
}

void ShakeBehaviour::SetThisTransform() {
  if (shakeTransforms.Empty()) shakeTransforms.Add({});
  // Replaces the last entry of a list that has some. The change shows from the next activation,
  // when shaken_ is rebuilt.
  shakeTransforms.Last() = transform();
}
