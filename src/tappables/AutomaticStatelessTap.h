#pragma once

#include <optional>

#include "engine/Engine.h"

class StatelessTappableObject;

/// Taps the stateless tap of the prop on its node by itself, at random intervals: a wind chime that the breeze rings
/// now and then. A tap that is still playing is left to end.
class AutomaticStatelessTap : public Behaviour {
 public:
  Vec2 Interval;  ///< The shortest and the longest, in seconds.

  float timeAtLastTap = 0;
  float currentInterval = 0;

 protected:
  void OnCreate() override;
  void OnActivate() override;

 private:
  void Tick() override;

  Ref<StatelessTappableObject> tappable_;
  /// The breeze's own: its intervals and what its taps draw are for show, and move no other draw.
  std::optional<uint64_t> chance_;
};
