#pragma once

#include "objects/EventAreaBase.h"

class AirHockeyTable;

/// A goal of the air-hockey table: a puck that slides in towards it scores for the player it belongs to.
class GoalArea : public EventAreaBase {
 public:
  bool onlyOnRelease = false;  ///< A puck still under a finger does not count.
  bool isLeftGoal = false;     ///< Counts for player one, and takes pucks moving right; otherwise the reverse.
  Ref<AirHockeyTable> airHockeyTable;

  void EnterEvent(Ref<PlaysetObject> object) override;
  void ActivateArea(Ref<PlaysetObject> object);

 protected:
  void OnFirstFrame() override;
};
