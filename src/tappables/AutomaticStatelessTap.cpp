#include "tappables/AutomaticStatelessTap.h"

#include "frame/ShowChance.h"
#include "tappables/StatelessTappableObject.h"
#include "tappables/TapEffects.h"

DESCRIBE(AutomaticStatelessTap, Behaviour, Interval);
// Its container lists its parts when it is created.
EXECUTION_ORDER(AutomaticStatelessTap, 1);

void AutomaticStatelessTap::OnCreate() {
  chance_ = ShowChance::StreamFor(node()->Path());
  const auto aside = ShowChance::Aside(*chance_);
  currentInterval = Random::Float(Interval.x, Interval.y);
}

void AutomaticStatelessTap::OnActivate() {
  const auto tappables = TapEffects::PartsOf<StatelessTappableObject>(GetComponent<ComponentContainer>());
  tappable_ = tappables.Empty() ? nullptr : tappables.First();
  if (!tappable_) Log::Error("{} has no stateless tap to tap", node()->Name);
  // The first interval counts from the moment it comes into play, not from the start of the game.
  timeAtLastTap = Time::Now();
}

void AutomaticStatelessTap::Tick() {
  if (Time::Now() - timeAtLastTap < currentInterval) return;
  timeAtLastTap = Time::Now();
  const auto aside = ShowChance::Aside(*chance_);
  currentInterval = Random::Float(Interval.x, Interval.y);
  if (tappable_ && !tappable_->IsInTapMode()) tappable_->OnTap();
}
