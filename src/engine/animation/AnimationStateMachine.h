#pragma once

#include "engine/animation/AnimationPlayer.h"

namespace engine {

/// Goes from clip to clip as its parameters change. Its states are its clips' names, and it starts in the default.
class AnimationStateMachine : public AnimationPlayer {
 public:
  enum class Test { IsTrue, IsFalse, Above, Below, Triggered };

  struct Condition {
    std::string Parameter;
    Test When = Test::IsTrue;
    float Threshold = 0;
  };

  /// The first whose conditions all hold is taken, at most one in a frame.
  struct Transition {
    std::string From;  ///< Empty: any other state.
    std::string To;
    List<Condition> Conditions;
    bool WaitForEnd = false;  ///< Not while the state's clip plays.
    float BlendTime = 0.1f;   ///< Seconds.
  };

  List<Transition> Transitions;

  void SetBool(const std::string& parameter, bool value) { SetFloat(parameter, value); }
  bool GetBool(const std::string& parameter) const { return GetFloat(parameter) != 0; }
  void SetFloat(const std::string& parameter, float value) { parameters_[parameter] = value; }
  float GetFloat(const std::string& parameter) const;
  /// Stays set until a transition uses it.
  void SetTrigger(const std::string& parameter) { SetBool(parameter, true); }
  const std::string& State() const { return state_; }

 protected:
  void OnActivate() override;
  void Advance(float seconds) override;

 private:
  bool Holds(const Condition& condition) const;
  bool CanTake(const Transition& transition) const;

  std::map<std::string, float> parameters_;
  std::string state_;
};

}  // namespace engine
