#pragma once

#include "engine/Engine.h"

namespace Kelo::ReachKit {

/// The grown-ups tile, which leads through the swipe gate to the parents' page.
class Parents : public Behaviour {
 public:
  static constexpr char ParentsPrefsKey[] = "parents_enabled";

  /// The switch on the settings page.
  static bool ForParentsEnabled();
  static std::optional<std::string> ImageUrl();

  void TurnContentOn();
  void TurnContentOff();
};

}  // namespace Kelo::ReachKit
