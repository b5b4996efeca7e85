/*
 * Animates a goal's hatch and pushes the objects in its area sideways whenever the button is
 * switched. RiseUpGoal and LowerGoal choose which goal pictures are visible, reset the timers to 0
 * and note the objects with their starting positions. Tick then advances each timer to 1, which
 * means finished, and moves the hatch and the objects by their curves. The pushed objects are
 * marked as falling and busy until ReleaseObjects frees them at the end.
 */
#include "machines/HockeyGoalController.h"

#include "engine/render/Renderer.h"
#include "frame/CSTransform.h"
#include "objects/PlaysetObject.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(HockeyGoalController::leftOrRightEnum, Left, Right);
DESCRIBE(HockeyGoalController, EventAreaBase, button, goalPosition, hatch, hatchCurve, objectsCurve, openPosition,
         moveTime, movingGoal, movingGoalBack, staticGoalFront, staticGoalBack);

constexpr float kPushDistance = 2;  ///< Units, away from the goal.

namespace {

void ShowRenderers(Ref<Node> node, bool shown) {
  if (!node) return;
  // Switches the renderers and leaves the nodes active, and reaches those on inactive children
  // too.
  for (Ref<Renderer> look : node->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) look->SetEnabled(shown);
}

}  // namespace

void HockeyGoalController::OnActivate() {
  if (button) {
    button->Tappable.OnTurnedOff.Add(this, &HockeyGoalController::RiseUpGoal);
    button->Tappable.OnTurnedOn.Add(this, &HockeyGoalController::LowerGoal);
  }
  EventAreaBase::OnActivate();
}

void HockeyGoalController::OnDeactivate() {
  if (button) {
    button->Tappable.OnTurnedOff.Remove(this, &HockeyGoalController::RiseUpGoal);
    button->Tappable.OnTurnedOn.Remove(this, &HockeyGoalController::LowerGoal);
  }
  EventAreaBase::OnDeactivate();
}

void HockeyGoalController::OnFirstFrame() {
  // The closed position is read from the scene, so the hatch has to be placed closed there.
  if (hatch) closedPosition = XY(hatch->LocalPosition());
  movingUpTimer = movingDownTimer = objectTimer = 1;
  ShowRenderers(movingGoal, false);
  ShowRenderers(movingGoalBack, false);
}

void HockeyGoalController::RiseUpGoal(bool /*silently*/, bool /*remotely*/) {
  ShowRenderers(movingGoal, true);
  ShowRenderers(movingGoalBack, true);
  movingUpTimer = 0;
  objectTimer = 0;
  TakeObjectsToMove();
}

void HockeyGoalController::LowerGoal(bool /*silently*/, bool /*remotely*/) {
  // The static pictures make way for the moving ones at once when lowering. When rising, they
  // return only after the move is done.
  ShowRenderers(staticGoalFront, false);
  ShowRenderers(staticGoalBack, false);
  ShowRenderers(movingGoal, true);
  ShowRenderers(movingGoalBack, true);
  movingDownTimer = 0;
  objectTimer = 0;
  TakeObjectsToMove();
}

void HockeyGoalController::TakeObjectsToMove() {
  objectsToMove = affectedObjects;
  startPositions.Clear();
  // Built in the same order as objectsToMove, because PushObjects pairs the two by index.
  for (Ref<PlaysetObject> object : objectsToMove) startPositions.Add(object->transform()->Position());
}

void HockeyGoalController::Tick() {
  EventAreaBase::Tick();
  if (movingUpTimer < 1) {
    MoveHatch(movingUpTimer);
    if (movingUpTimer >= 1) {
      ShowRenderers(movingGoal, false);
      ShowRenderers(movingGoalBack, false);
      ShowRenderers(staticGoalFront, true);
      ShowRenderers(staticGoalBack, true);
    }
  }
  if (movingDownTimer < 1) MoveHatch(movingDownTimer);
  if (objectTimer < 1) {
    objectTimer = std::min(objectTimer + Time::Delta() / moveTime, 1.f);
    PushObjects();
    if (objectTimer >= 1) ReleaseObjects();
  }
}

void HockeyGoalController::MoveHatch(float& timer) {
  // Capped at 1 so that the last step evaluates the curve exactly at its end. With a moveTime of
  // 2, a tick of 0.5 seconds adds 0.25.
  timer = std::min(timer + Time::Delta() / moveTime, 1.f);
  if (hatch) CSTransform::SetLocalXAndYVector(hatch, Lerp(closedPosition, openPosition, hatchCurve.Evaluate(timer)));
}

void HockeyGoalController::PushObjects() {
  // A goal on the right pushes towards negative x, one on the left towards positive x.
  const float away = goalPosition == leftOrRightEnum::Right ? -kPushDistance : kPushDistance;
  for (int i = 0; i < objectsToMove.Count(); ++i) {
    const Ref<PlaysetObject> object = objectsToMove[i];
    if (!object) continue;
    object->IsFalling = true;
    if (object->TouchParser) object->TouchParser->TouchBusy = true;
    // An object with a parent is still marked, but its position is left to the parent.
    if (object->transform()->Parent()) continue;
    const Vec3 start = startPositions[i];
    // Measured from the noted start and not from the current position, so the steps do not add up.
    // For a left goal, a start at x = 5 and a curve value of 0.5 give x = 6.
    object->transform()->SetPosition(Lerp(start, start + Vec3{away, 0, 0}, objectsCurve.Evaluate(objectTimer)));
  }
}

void HockeyGoalController::ReleaseObjects() {
  for (Ref<PlaysetObject> object : objectsToMove) {
    if (!object) continue;
    object->IsFalling = false;
    if (object->TouchParser) object->TouchParser->TouchBusy = false;
    // Taken out of the area's list too, now that the push has moved it off the spot.
    RemoveFromAffectedObjects(object);
  }
  objectsToMove.Clear();
  startPositions.Clear();
}
