/*
 * Picks the clip to play from named numbers, and leaves the playing to `AnimationPlayer`.
 * `Advance` takes the first transition that `CanTake` allows, cross-fades to its clip and then
 * moves the clips on, so a new state shows in the same frame.
 */
#include "engine/animation/AnimationStateMachine.h"

namespace engine {

DESCRIBE(AnimationStateMachine, AnimationPlayer, Transitions);
DESCRIBE(AnimationStateMachine::Transition, void, From, To, Conditions, WaitForEnd, BlendTime);
DESCRIBE(AnimationStateMachine::Condition, void, Parameter, When, Threshold);
DESCRIBE_ENUM(AnimationStateMachine::Test, IsTrue, IsFalse, Above, Below, Triggered);

float AnimationStateMachine::GetFloat(const std::string& parameter) const {
  const auto entry = parameters_.find(parameter);
  return entry == parameters_.end() ? 0 : entry->second;
}

void AnimationStateMachine::OnActivate() {
  AnimationPlayer::OnActivate();
  // Each activation goes back to the default state and plays it, whatever `AutoPlay` says. The
  // parameters keep their values.
  state_ = DefaultClip ? DefaultClip->Name : "";
  Play();
}

void AnimationStateMachine::Advance(float seconds) {
  const int index = Transitions.FindIndex([this](const Transition& transition) { return CanTake(transition); });
  if (index >= 0) {
    const Transition& transition = Transitions[index];
    // Triggers are used up by the transition that is taken; one that fails on another condition
    // leaves them set.
    for (const Condition& condition : transition.Conditions) {
      if (condition.When == Test::Triggered) SetBool(condition.Parameter, false);
    }
    state_ = transition.To;
    CrossFade(state_, transition.BlendTime);
  }
  AnimationPlayer::Advance(seconds);
}

bool AnimationStateMachine::Holds(const Condition& condition) const {
  const float value = GetFloat(condition.Parameter);
  switch (condition.When) {
    case Test::IsFalse: return value == 0;
    case Test::Above: return value > condition.Threshold;
    case Test::Below: return value < condition.Threshold;
    default: return value != 0;
  }
}

bool AnimationStateMachine::CanTake(const Transition& transition) const {
  // An empty `From` does not lead to the state it is in, or a condition that stays true would take
  // it again each frame. A named `From` may lead to itself.
  if (transition.From.empty() ? transition.To == state_ : transition.From != state_) return false;
  if (transition.WaitForEnd && IsPlaying(state_)) return false;
  return std::ranges::all_of(transition.Conditions, [this](const Condition& condition) { return Holds(condition); });
}

}  // namespace engine
