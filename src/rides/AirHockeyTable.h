#pragma once

#include "engine/animation/AnimationCurve.h"
#include "graphics/GraphicsForward.h"
#include "presentation/sound/PlayRandomClip.h"

class EffectObject;
class IceSurface;
class PlaysetObject;
class ShakeBehaviour;
class TouchInputParser;
class VudizSurface;
struct VTouch;
namespace engine {
class ParticleSystem;
}

/// The rules of the air-hockey table: a puck that slides into a goal shrinks into it, comes back in the tray and is
/// spat out onto the ice again, and the scorer's counter steps on. At the winning score the winner gets confetti and
/// the goals rest until the reset button zeroes both counters.
class AirHockeyTable : public Behaviour {
 public:
  Ref<EffectObject> playerOneCounter, playerTwoCounter;  ///< Their step frame is the score.
  Ref<VudizSurface> ejectSurface;                        ///< The tray.
  Ref<TouchInputParser> resetButtonTouchParser;
  Ref<MeshAnimator> resetButtonAnimator;  ///< Frame 0 up, frame 1 pressed.
  PlayRandomClip resetButtonSound, winSound, scoreSound, ejectPuckSound;
  Ref<Node> leftGoalTransform, rightGoalTransform;  ///< Where the puck shrinks to, for player one and two.
  Ref<ShakeBehaviour> shakeBehaviour;
  Ref<ParticleSystem> confettiParticles;  ///< A template.
  Ref<Node> confettiTransform;
  Ref<IceSurface> iceSurface;
  Ref<Node> hatchTransform;
  AnimationCurve hatchCurve{{0, 0}, {1, 1}};
  int numberOfGoalsToWin = 7;

  Vec3 closePosition, openPosition;
  bool goalsActive = true;
  Ref<PlaysetObject> scoringObject;
  float scaleTimer = 1;
  float hatchTimer = 0;
  Ref<Node> meshTransform;
  Vec3 puckMovement;

  void ScoreGoal(bool isPlayerOne, Ref<PlaysetObject> puck);
  bool GetGoalsActive() const { return goalsActive; }
  void ResetGame(const VTouch& touch, bool insideTouchArea);
  void OnRelease(const VTouch& touch, bool insideTouchArea);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  Routine ScaleDownPuck(bool isPlayerOne);
  Routine SpitOutPuck();
  Routine MoveHatch(Vec3 from, Vec3 to);
  int Score(Ref<EffectObject> counter) const;
  bool SomeoneHasWon() const;

  Routine scaleDownRoutine_;
};
