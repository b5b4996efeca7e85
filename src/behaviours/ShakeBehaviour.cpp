// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/ShakeBehaviour.h"

auto ShakeBehaviour::Shake() -> void { NotBuiltYet("ShakeBehaviour::Shake"); }
auto ShakeBehaviour::ShakeForDuration() -> void { NotBuiltYet("ShakeBehaviour::ShakeForDuration"); }
auto ShakeBehaviour::StopShaking() -> void { NotBuiltYet("ShakeBehaviour::StopShaking"); }
auto ShakeBehaviour::OnActivate() -> void { NotBuiltYet("ShakeBehaviour::OnActivate"); }
auto ShakeBehaviour::Tick() -> void { NotBuiltYet("ShakeBehaviour::Tick"); }
auto ShakeBehaviour::SetNewGoals() -> void { NotBuiltYet("ShakeBehaviour::SetNewGoals"); }
auto ShakeBehaviour::ShowPoses(float /*towardsGoal*/) const -> void { NotBuiltYet("ShakeBehaviour::ShowPoses"); }
