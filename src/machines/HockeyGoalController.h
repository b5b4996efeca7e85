#pragma once

#include "engine/animation/AnimationCurve.h"
#include "objects/EventAreaBase.h"

class EffectObject;

/// A hockey goal that rises out of a hatch in the ice and sinks back at its button, pushing aside whatever stands on
/// its spot.
class HockeyGoalController : public EventAreaBase {
 public:
  enum class leftOrRightEnum { Left, Right };

  Ref<EffectObject> button;  ///< On lowers the goal, Off raises it.
  leftOrRightEnum goalPosition = leftOrRightEnum::Left;
  Ref<Node> hatch;
  AnimationCurve hatchCurve;    ///< 0 closed to 1 open, over a move.
  AnimationCurve objectsCurve;  ///< Of the push, over a move.
  Vec2 openPosition{};          ///< The hatch's local position when open.
  float moveTime = 1;           ///< Seconds of every move.
  Ref<Node> movingGoal, movingGoalBack;
  Ref<Node> staticGoalFront, staticGoalBack;

  bool IsMoving() const { return movingUpTimer < 1 || movingDownTimer < 1 || objectTimer < 1; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void RiseUpGoal(bool silently, bool remotely);
  void LowerGoal(bool silently, bool remotely);
  void TakeObjectsToMove();
  void PushObjects();
  void ReleaseObjects();
  void MoveHatch(float& timer);

  Vec2 closedPosition{};
  List<Ref<PlaysetObject>> objectsToMove;
  List<Vec3> startPositions;
  float movingUpTimer = 1, movingDownTimer = 1, objectTimer = 1;
};
