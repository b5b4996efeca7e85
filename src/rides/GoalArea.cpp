/*
 * Filters what enters by touch, kind and direction, then runs the base event and scores if the
 * table's goals are active.
 */
#include "rides/GoalArea.h"

#include "characters/Character.h"
#include "objects/PlaysetObject.h"
#include "rides/AirHockeyTable.h"

DESCRIBE(GoalArea, EventAreaBase, onlyOnRelease, isLeftGoal, airHockeyTable);

// Whoever already stands in the goal is known to it from the start.
void GoalArea::OnFirstFrame() {
  // Works on a copy, so the list may change during the checks.
  for (Ref<Character> character : Character::AllInScene.Copy())
    if (character) character->CheckForEventAreas(false);
}

void GoalArea::EnterEvent(Ref<PlaysetObject> object) {
  if (!object || (onlyOnRelease && object->IsBeingTouched()) || !object->canBePushedOnIce) return;
  if (object->MoveVelocity == 0) return;
  // Movement with an x of exactly 0, straight up or down, counts for neither goal.
  const bool towardsThisGoal = isLeftGoal ? object->MoveDirection.x > 0 : object->MoveDirection.x < 0;
  if (towardsThisGoal) ActivateArea(object);
}

void GoalArea::ActivateArea(Ref<PlaysetObject> object) {
  EventAreaBase::EnterEvent(object);
  if (airHockeyTable && airHockeyTable->GetGoalsActive()) airHockeyTable->ScoreGoal(isLeftGoal, object);
}
