/*
 * Runs a goal from the puck's fall to its return or the win. ScoreGoal takes the puck out of play
 * and starts ScaleDownPuck, which shrinks it into the goal, moves it to the tray and steps the
 * scorer's counter. Then either SpitOutPuck opens the hatch and puts the puck back on the ice, or
 * the win is celebrated and the puck waits for ResetGame. The counters' frames are the score
 * itself. These steps share scoringObject, the puck in question, and goalsActive, which is
 * switched off at a goal so that it counts once.
 */
#include "rides/AirHockeyTable.h"

#include "behaviours/ShakeBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "placement/IceSurface.h"
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"
#include "rides/AirHockeyPuck.h"
#include "tappables/EffectObject.h"

DESCRIBE(AirHockeyTable, Behaviour, playerOneCounter, playerTwoCounter, ejectSurface, resetButtonTouchParser,
         resetButtonAnimator, resetButtonSound, winSound, scoreSound, ejectPuckSound, leftGoalTransform,
         rightGoalTransform, shakeBehaviour, confettiParticles, confettiTransform, iceSurface, hatchTransform,
         hatchCurve, numberOfGoalsToWin);

namespace {

constexpr float kShrinkRate = 6;  ///< A shrink into the goal takes a sixth of a second.
constexpr float kHatchRate = 2;   ///< A move of the hatch takes half a second.
constexpr float kHatchTravel = 0.25f;
constexpr float kTrayPause = 0.5f;  ///< Seconds in the tray before the counter steps on.
constexpr float kEjectDrop = 0.5f;  ///< How far below the tray the puck lands on the ice.
constexpr float kEjectSpeed = 3;

}  // namespace

void AirHockeyTable::OnActivate() {
  if (!resetButtonTouchParser) return;
  resetButtonTouchParser->OnPick.Add(this, &AirHockeyTable::ResetGame);
  resetButtonTouchParser->OnRelease.Add(this, &AirHockeyTable::OnRelease);
}

void AirHockeyTable::OnDeactivate() {
  if (resetButtonTouchParser) {
    resetButtonTouchParser->OnPick.Remove(this, &AirHockeyTable::ResetGame);
    resetButtonTouchParser->OnRelease.Remove(this, &AirHockeyTable::OnRelease);
  }
  StopRoutine(scaleDownRoutine_);
  // A shrink cut short would leave the mesh small, so it gets its full scale back.
  if (meshTransform) meshTransform->SetLocalScale(Vec3{1});
  if (scoringObject) {
    // The routine that would give the puck back to touch and pushing may not reach its end, so it
    // is done here.
    if (scoringObject->TouchParser) scoringObject->TouchParser->TouchBusy = false;
    IceSurface::TryAddOrRemoveFromPushersAndPushables(scoringObject, AddOrRemove::Add);
  }
  if (hatchTransform) hatchTransform->SetLocalPosition(closePosition);
}

// A game that was won when the child left stays won. A puck found in the pocket is out of play, as after a goal: in
// a won game it waits there for the reset, and otherwise it was on its way back and is spat out onto the ice again.
// Anything else put in the pocket stays.
void AirHockeyTable::OnFirstFrame() {
  // Remembered before a routine moves the hatch, since OnDeactivate puts it back here.
  if (hatchTransform) closePosition = hatchTransform->LocalPosition();
  const bool won = SomeoneHasWon();
  if (won) goalsActive = false;
  const Ref<AirHockeyPuck> inPocket = ejectSurface ? ejectSurface->GetComponentInChildren<AirHockeyPuck>() : nullptr;
  const Ref<Item> puck = inPocket ? inPocket->GetComponent<Item>() : Ref<Item>{};
  if (!puck) return;
  scoringObject = puck;
  goalsActive = false;
  if (puck->TouchParser) puck->TouchParser->TouchBusy = true;
  IceSurface::TryAddOrRemoveFromPushersAndPushables(puck, AddOrRemove::Remove);
  if (!won) StartRoutine(SpitOutPuck());
}

// A missing counter scores 0, so its player cannot win while numberOfGoalsToWin is above 0.
int AirHockeyTable::Score(Ref<EffectObject> counter) const { return counter ? counter->StepTappable.CurrentFrame : 0; }

bool AirHockeyTable::SomeoneHasWon() const {
  return Score(playerOneCounter) >= numberOfGoalsToWin || Score(playerTwoCounter) >= numberOfGoalsToWin;
}

void AirHockeyTable::ScoreGoal(bool isPlayerOne, Ref<PlaysetObject> puck) {
  if (!goalsActive || !puck) return;
  scoreSound.Play();
  goalsActive = false;
  scoringObject = puck;
  // Shrinks the separate scale node where the puck has one, and otherwise the puck's own
  // transform.
  meshTransform = puck->ScaleComponent.ScaleTransform;
  if (!meshTransform) meshTransform = puck->transform();
  const Ref<Node> goal = isPlayerOne ? leftGoalTransform : rightGoalTransform;
  // The goal's place in the mesh's own space, taken before the shrink changes the mesh's position
  // and scale. Without a goal node it is zero, and the mesh shrinks at its local origin.
  puckMovement = goal ? meshTransform->InverseTransformPoint(goal->Position()) : Vec3{};
  if (puck->TouchParser) puck->TouchParser->TouchBusy = true;
  IceSurface::TryAddOrRemoveFromPushersAndPushables(puck, AddOrRemove::Remove);
  puck->SetMovement({}, 0);
  scaleTimer = 0;
  scaleDownRoutine_ = StartRoutine(ScaleDownPuck(isPlayerOne));
}

Routine AirHockeyTable::ScaleDownPuck(bool isPlayerOne) {
  const Ref<Node> look = meshTransform;
  while (scaleTimer < 1) {
    scaleTimer += kShrinkRate * Time::Delta();
    // At 60 frames a second each step adds 0.1; the clamp keeps a last step past 1 from turning
    // the scale negative.
    const float share = std::clamp(scaleTimer, 0.f, 1.f);
    look->SetLocalScale(Vec3{1 - share});
    // The depth is the goal's from the start and only x and y glide: for a goal at (2, 0, 1),
    // half-way is (1, 0, 1).
    look->SetLocalPosition(Lerp(Vec3{0, 0, puckMovement.z}, puckMovement, share));
    co_await NextFrame();
  }
  const Ref<PlaysetObject> puck = scoringObject;
  // Moved while the mesh is shrunk to nothing, so that the jump to the tray is not seen.
  if (ejectSurface) puck->transform()->SetPosition(ejectSurface->transform()->Position());
  look->SetLocalScale(Vec3{1});
  look->SetLocalPosition({});
  // The puck is sorted with the tray until SpitOutPuck detaches it.
  if (ejectSurface) puck->DepthSorting.AttachToParentDepthSorter(ejectSurface->transform());
  if (shakeBehaviour) shakeBehaviour->Shake();
  co_await Seconds{kTrayPause};

  const Ref<EffectObject> counter = isPlayerOne ? playerOneCounter : playerTwoCounter;
  // Comes before the test for a win, which reads the counter's frame and has to include this goal.
  if (counter) counter->StepTappable.OnTap(1);
  scaleTimer = 0;
  if (!SomeoneHasWon()) {
    StartRoutine(SpitOutPuck());
    co_return;
  }
  // goalsActive stays off after a win, until ResetGame switches it on.
  winSound.Play();
  if (confettiParticles && confettiTransform) {
    const Ref<ParticleSystem> confetti =
        Instantiate(confettiParticles, confettiTransform->Position(), Quat{1, 0, 0, 0}, confettiTransform);
    confetti->Play();
  }
}

// Uses hatchTransform unchecked, so a caller has to test it first, as SpitOutPuck does.
Routine AirHockeyTable::MoveHatch(Vec3 from, Vec3 to) {
  hatchTimer = 0;
  while (hatchTimer < 1) {
    hatchTimer += kHatchRate * Time::Delta();
    // The timer may pass 1 on the last step, so the curve's value there decides where the hatch
    // stops.
    hatchTransform->SetLocalPosition(Lerp(from, to, hatchCurve.Evaluate(hatchTimer)));
    co_await NextFrame();
  }
}

Routine AirHockeyTable::SpitOutPuck() {
  if (hatchTransform) {
    closePosition = hatchTransform->LocalPosition();
    openPosition = closePosition + Vec3{0, kHatchTravel, 0};
    co_await MoveHatch(closePosition, openPosition);
  }
  ejectPuckSound.Play();
  if (const Ref<PlaysetObject> puck = scoringObject) {
    puck->DepthSorting.DetachFromParentDepthSorter();
    if (iceSurface) {
      const Ref<SurfaceCollider> ice = iceSurface->GetSurfaceCollider();
      const Vec3 at = puck->transform()->Position();
      puck->MoveToCollider(Vec2{at.x, at.y - kEjectDrop}, ice);
      iceSurface->TryDropOnIce(puck, ice);
    }
    puck->SetMovement({0, -1}, kEjectSpeed);
    // Undoes what ScoreGoal or OnFirstFrame did to take the puck out of play.
    if (puck->TouchParser) puck->TouchParser->TouchBusy = false;
    IceSurface::TryAddOrRemoveFromPushersAndPushables(puck, AddOrRemove::Add);
  }
  if (hatchTransform) {
    // Measured from where the hatch stopped, and the same distance down again.
    openPosition = hatchTransform->LocalPosition();
    closePosition = openPosition - Vec3{0, kHatchTravel, 0};
    co_await MoveHatch(openPosition, closePosition);
  }
  // On this path goals count again once the hatch has closed, not as soon as the puck lands.
  goalsActive = true;
}

void AirHockeyTable::ResetGame(const VTouch& /*touch*/, bool /*insideTouchArea*/) {
  if (resetButtonAnimator) resetButtonAnimator->Jump(1, 0);
  resetButtonSound.Play();
  const Ref<Item> puck = ejectSurface ? ejectSurface->GetComponentInChildren<Item>() : Ref<Item>{};
  // An earlier scoringObject is kept; the item in the tray is taken only if there is none, so that
  // SpitOutPuck has something to eject.
  if (!scoringObject && puck) scoringObject = puck;
  // Tested before the counters go back to 0 below, as no win could be seen afterwards and the puck
  // would stay in the tray. Without a win no ejection starts here, since a scored puck is returned
  // by the routine of its own goal.
  if (puck && SomeoneHasWon()) StartRoutine(SpitOutPuck());
  goalsActive = true;
  for (const Ref<EffectObject>& counter : {playerOneCounter, playerTwoCounter}) {
    if (!counter) continue;
    // Frame and animator are set together, so that the counter's look matches its score of 0.
    counter->StepTappable.CurrentFrame = 0;
    if (counter->StepTappable.Animator) counter->StepTappable.Animator->Jump(0, 0);
  }
}

void AirHockeyTable::OnRelease(const VTouch& /*touch*/, bool /*insideTouchArea*/) {
  // Only the button's look changes here; the reset itself was done on the press.
  if (resetButtonAnimator) resetButtonAnimator->Jump(0, 0);
}
