#include "tappables/AutomaticStatelessTap.h"

DESCRIBE(AutomaticStatelessTap, Behaviour, Interval);

void AutomaticStatelessTap::OnCreate() { currentInterval = Random::Float(Interval.x, Interval.y); }

void AutomaticStatelessTap::Tick() {
  if (Time::Now() - timeAtLastTap < currentInterval) return;
  timeAtLastTap = Time::Now();
  currentInterval = Random::Float(Interval.x, Interval.y);
}
