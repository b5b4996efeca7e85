/*
 * Runs a two-player squirting match in which a tap on a player's button raises that player's
 * earned size and counter together, and the tick blows the balloon up towards that size during the
 * following half second. When a half second ends the counters are checked, and a win pops the
 * balloon, turns faces and plates and frees the play button. The next press of that button resets
 * both players. Saves hold the earned sizes, from which the first frame rebuilds the rest of the
 * match.
 */
#include "machines/WaterShooter.h"

#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/Persist.h"
#include "tappables/EffectObject.h"

using ShooterRecord = WaterShooter::SerializableWaterShooter;

DESCRIBE_ENUM(WaterShooter::animations, PlateTurn, NeutralToWin, NeutralToLose, WinToNeutral, LoseToNeutral);
DESCRIBE(WaterShooter, ComponentContainer, balloon1, balloon2, button1, button2, playButton, waterSpray, resetPuff,
         confetti, yellowFace, blueFace, yellowPlate, bluePlate, blueFaceAnimations, yellowFaceAnimations, pointsToWin,
         waterPos1, waterPos2, blueBalloonAnimator, yellowBalloonAnimator, pipeWaterLeft, pipeWaterRight,
         pipeWaterMiddle, leftPipeTransform, rightPipeTransform, middlePipeTransform, blueBalloonPop, yellowBalloonPop,
         WaterSpraySound, FaceFlipSound, WinSound, scaleSteps);
// Counters, shown sizes and the running state are not stored; InitiateFromSaveData derives them
// from these two and the play button.
PERSIST(ShooterRecord, ComponentContainer::SerializableBaseCC, SerializableWaterShooter, targetFrame1, targetFrame2);

namespace {

constexpr float kSquirtTime = 0.5f;  ///< Seconds that a balloon swells after a squirt.
constexpr float kSwellRate = 5;
constexpr float kRegrowRate = 4;
constexpr int kLargestBalloon = 9;
constexpr int kPoppedFrame = 13;  ///< The pop animation's last frame: nothing left.

// With `ownRotation` the copy keeps the template's rotation, as puffs and pipe water do; without
// it, it takes that of `at`, as the nozzle spray does. A missing template or place spawns nothing.
void Spawn(Ref<ParticleSystem> particles, Ref<Node> at, bool ownRotation, bool play = false) {
  if (!particles || !at) return;
  const Quat rotation = ownRotation ? particles->transform()->Rotation() : at->Rotation();
  const Ref<ParticleSystem> made = Instantiate(particles, at->Position(), rotation, at);
  if (play) made->Play();
}

void Show(Ref<ComponentContainer> balloon, bool shown) {
  if (balloon) balloon->node()->SetActive(shown);
}

}  // namespace

/// What each player has of their own.
struct WaterShooter::Player {
  Ref<ComponentContainer> balloon;
  Ref<MeshAnimator> balloonAnimator;
  Ref<Node> nozzle;
  // These four refer to the shooter's own members, so writing through even a const Player changes
  // the shooter, and a Player must not outlive it.
  int& counter;
  float& timer;
  int& currentFrame;
  int& targetFrame;
  List<std::pair<Ref<ParticleSystem>, Ref<Node>>> pipes;
};

WaterShooter::Player WaterShooter::PlayerOne() {
  return {balloon1, blueBalloonAnimator, waterPos1,    playerOneCounter,
          timer1,   currentFrame1,       targetFrame1, {{pipeWaterLeft, leftPipeTransform}}};
}

WaterShooter::Player WaterShooter::PlayerTwo() {
  return {balloon2,     yellowBalloonAnimator,
          waterPos2,    playerTwoCounter,
          timer2,       currentFrame2,
          targetFrame2, {{pipeWaterRight, rightPipeTransform}, {pipeWaterMiddle, middlePipeTransform}}};
}

void WaterShooter::OnCreate() {
  AddParts(WaterSpraySound, FaceFlipSound, WinSound);
  ComponentContainer::OnCreate();
}

void WaterShooter::OnActivate() {
  ComponentContainer::OnActivate();
  if (button1) button1->StatelessTappable.OnTapped.Add(this, &WaterShooter::SprayWaterPlayerOne);
  if (button2) button2->StatelessTappable.OnTapped.Add(this, &WaterShooter::SprayWaterPlayerTwo);
  if (playButton) playButton->Tappable.OnTurnedOn.Add(this, &WaterShooter::PlayButtonClicked);
}

void WaterShooter::OnDeactivate() {
  if (button1) button1->StatelessTappable.OnTapped.Remove(this, &WaterShooter::SprayWaterPlayerOne);
  if (button2) button2->StatelessTappable.OnTapped.Remove(this, &WaterShooter::SprayWaterPlayerTwo);
  if (playButton) playButton->Tappable.OnTurnedOn.Remove(this, &WaterShooter::PlayButtonClicked);
  ComponentContainer::OnDeactivate();
}

void WaterShooter::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  for (const Ref<MeshAnimator>& pop : {blueBalloonPop, yellowBalloonPop})
    if (pop) pop->Jump(kPoppedFrame, 0);
  InitiateFromSaveData();
}

Shared<ComponentContainer::SerializableInternalCC> WaterShooter::ConstructSerializableObject() {
  return MakeShared<ShooterRecord>();
}

void WaterShooter::PlayButtonClicked(bool silently, bool /*remotely*/) {
  if (silently) return;
  gameIsActive = playButton && playButton->Tappable.IsOn();
  ResetWaterGame();
}

// The order matters: balloons are judged by their old sizes and the faces by the old counters
// before both are cleared.
void WaterShooter::ResetWaterGame() {
  for (const Player& player : {PlayerOne(), PlayerTwo()}) {
    if (!player.balloon) continue;
    // A balloon still shown with no points needs no reset. A popped one is hidden, so it goes on
    // to be shrunk to zero, from where Tick grows it back to full scale.
    if (player.targetFrame <= 0 && player.balloon->node()->IsActiveSelf()) continue;
    player.balloon->transform()->SetLocalScale(Vec3{0});
    Spawn(resetPuff, player.balloon->transform(), true);
  }
  // The faces play the reverse of what WinGame gave them: after a win by player one, blue went
  // NeutralToLose and now goes LoseToNeutral.
  if (playerOneCounter >= pointsToWin) {
    PlayFaces(animations::LoseToNeutral, animations::WinToNeutral);
    TurnPlates();
  } else if (playerTwoCounter >= pointsToWin) {
    PlayFaces(animations::WinToNeutral, animations::LoseToNeutral);
    TurnPlates();
  }
  playerOneCounter = playerTwoCounter = 0;
  currentFrame1 = currentFrame2 = targetFrame1 = targetFrame2 = 0;
  Show(balloon1, true);
  Show(balloon2, true);
  for (const Ref<MeshAnimator>& animator : {blueBalloonAnimator, yellowBalloonAnimator})
    if (animator) animator->Jump(0, 0);
  FaceFlipSound.Play();
  winnerIsDecided = false;
  if (!playButton) return;
  playButton->Tappable.SetState(TappableObject::StateEnum::On, true);
  playButton->Tappable.Enabled = false;
}

void WaterShooter::SprayWaterPlayerOne() { Spray(PlayerOne()); }

void WaterShooter::SprayWaterPlayerTwo() { Spray(PlayerTwo()); }

// Counter and earned size rise together, which is what lets InitiateFromSaveData restore one from
// the other. Setting the timer to 0 opens a fresh half second in which GrowBalloon works.
void WaterShooter::Spray(const Player& player) {
  if (!gameIsActive) return;
  player.timer = 0;
  ++player.targetFrame;
  ++player.counter;
  Spawn(waterSpray, player.nozzle, false);
  // Closes the match at the winning squirt, before the pop, so at most one player can reach
  // pointsToWin.
  if (player.counter >= pointsToWin) gameIsActive = false;
  for (const auto& [water, pipe] : player.pipes) Spawn(water, pipe, true);
  if (WaterSpraySound.IsPlaying()) WaterSpraySound.Stop();
  WaterSpraySound.Play();
}

void WaterShooter::Tick() {
  const float dt = Time::Delta();
  for (const Player& player : {PlayerOne(), PlayerTwo()}) GrowBalloon(player, dt);
  for (const Ref<ComponentContainer>& balloon : {balloon1, balloon2}) {
    if (!balloon) continue;
    const Ref<Node> look = balloon->transform();
    const Vec3 scale = look->LocalScale();
    // Only a scale under 1 is pulled up here, as after a reset; a swollen balloon is left to
    // GrowBalloon.
    if (scale.x < 1) look->SetLocalScale(Lerp(scale, Vec3{1}, kRegrowRate * dt));
  }
}

// Works only while the half second since the last squirt is open; the timers start at 0.5, so
// nothing swells before the first squirt. The clamp on the step needs at least one entry in
// scaleSteps.
void WaterShooter::GrowBalloon(const Player& player, float dt) {
  if (player.timer >= kSquirtTime || !player.balloon) return;
  player.timer += dt;
  const Ref<Node> look = player.balloon->transform();
  const float step = scaleSteps[std::clamp(player.currentFrame, 0, scaleSteps.Count() - 1)];
  if (player.currentFrame != player.targetFrame) {
    // One size behind, at size 0 with step 0.3, the goal is 1.3, the very threshold tested below,
    // which the blend nears without normally reaching. Two sizes behind, the goal is 1.6, so 1.3
    // is passed after about 0.14 seconds; the next size then shows at scale 1 with one more still
    // to go.
    const float s = 1 + step * static_cast<float>(player.targetFrame - player.currentFrame);
    look->SetLocalScale(Lerp(look->LocalScale(), Vec3{s, s, 1}, kSwellRate * dt));
  }
  // The blend only nears its goal, so a squirt that earned one size shows it when its half second is over.
  const bool squirtOver = player.timer >= kSquirtTime && player.currentFrame < player.targetFrame;
  if (look->LocalScale().x >= 1 + step || squirtOver) {
    player.currentFrame = std::clamp(player.currentFrame + 1, 0, kLargestBalloon);
    if (player.balloonAnimator) player.balloonAnimator->Jump(player.currentFrame, 0);
    look->SetLocalScale(Vec3{1});
  }
  if (player.timer >= kSquirtTime) CheckForWinner();
}

// Either player's timer can lead here, so the win may be called while the winner's own half second
// is still running; winnerIsDecided keeps that later ending from popping the balloon again.
void WaterShooter::CheckForWinner() {
  if (winnerIsDecided) return;
  if (playerTwoCounter >= pointsToWin) {
    winnerIsDecided = true;
    WinGame(false);
  } else if (playerOneCounter >= pointsToWin) {
    winnerIsDecided = true;
    WinGame(true);
  }
}

void WaterShooter::WinGame(bool playerOneWon) {
  gameIsActive = false;
  if (playButton) {
    playButton->Tappable.SetState(TappableObject::StateEnum::Off, true);
    playButton->Tappable.Enabled = true;
  }
  TurnPlates();
  FaceFlipSound.Play();
  WinSound.Play();
  const Ref<MeshAnimator> pop = playerOneWon ? blueBalloonPop : yellowBalloonPop;
  if (pop) {
    // Rewound first, because OnFirstFrame parks the pop on its empty last frame.
    pop->Jump(0, 0);
    pop->Play(1);
  }
  Show(playerOneWon ? balloon1 : balloon2, false);
  if (playerOneWon) {
    PlayFaces(animations::NeutralToLose, animations::NeutralToWin);
  } else {
    PlayFaces(animations::NeutralToWin, animations::NeutralToLose);
  }
  if (confetti) {
    const Ref<Node> nozzle = playerOneWon ? waterPos1 : waterPos2;
    if (nozzle) Instantiate(confetti, nozzle->Position(), Quat{1, 0, 0, 0}, nozzle)->Play();
  }
}

// A won match stays won however often the fair is left and entered again: the winner's points stay earned, so that
// the next save keeps them, and only the balloon shown goes back to its smallest size, hidden. No squirt counts then,
// and the play button is free for the next match.
void WaterShooter::InitiateFromSaveData() {
  playerOneCounter = targetFrame1;
  playerTwoCounter = targetFrame2;
  const bool oneWon = playerOneCounter >= pointsToWin, twoWon = playerTwoCounter >= pointsToWin;
  if (oneWon) {
    Show(balloon1, false);
    PlayFaces(animations::NeutralToLose, animations::NeutralToWin);
  }
  if (twoWon) {
    Show(balloon2, false);
    PlayFaces(animations::NeutralToWin, animations::NeutralToLose);
  }
  // A winner's shown size goes to 0 while the earned size stays at, say, 5. Since the timers start
  // full, GrowBalloon does not chase that gap.
  currentFrame1 = oneWon ? 0 : targetFrame1;
  currentFrame2 = twoWon ? 0 : targetFrame2;
  if (blueBalloonAnimator) blueBalloonAnimator->Jump(currentFrame1, 0);
  if (yellowBalloonAnimator) yellowBalloonAnimator->Jump(currentFrame2, 0);
  if (oneWon || twoWon) gameIsActive = false;
  if (!playButton) return;
  // Saved in the half second between the last squirt and the pop, the match still ends as a pop leaves it.
  if (oneWon || twoWon) playButton->Tappable.SetState(TappableObject::StateEnum::Off, true);
  // Read after the switch-off above, so a won match counts as off. A match under way, say 3 to 2
  // with the button on, leaves Enabled untouched, while an unscored one frees the button.
  const bool off = !playButton->Tappable.IsOn();
  if (off) gameIsActive = false;
  if ((currentFrame1 == 0 && currentFrame2 == 0) || off) playButton->Tappable.Enabled = true;
}

// The enum value is the list index; a missing face, index or asset leaves that face as it is.
void WaterShooter::PlayFaces(animations blue, animations yellow) {
  const auto play = [](Ref<MeshAnimator> face, const List<Ref<MeshAnimationAsset>>& list, animations which) {
    const int index = static_cast<int>(which);
    if (face && list.HasIndex(index) && list[index]) face->PlayAsset(list[index]);
  };
  play(blueFace, blueFaceAnimations, blue);
  play(yellowFace, yellowFaceAnimations, yellow);
}

void WaterShooter::TurnPlates() {
  const auto turn = [](Ref<MeshAnimator> plate, const List<Ref<MeshAnimationAsset>>& list) {
    if (plate && !list.Empty() && list[0]) plate->PlayAsset(list[0]);
  };
  turn(bluePlate, blueFaceAnimations);
  turn(yellowPlate, yellowFaceAnimations);
}

ShooterRecord::Record ShooterRecord::Clone(Record target) const {
  auto copy = GetObjAsType<ShooterRecord>(target);
  copy->targetFrame1 = targetFrame1;
  copy->targetFrame2 = targetFrame2;
  return SerializableBaseCC::Clone(copy);
}

void ShooterRecord::Save() {
  const WaterShooter& shooter = Live<WaterShooter>();
  targetFrame1 = shooter.targetFrame1;
  targetFrame2 = shooter.targetFrame2;
  SerializableBaseCC::Save();
}

void ShooterRecord::Load() {
  WaterShooter& shooter = Live<WaterShooter>();
  shooter.targetFrame1 = targetFrame1;
  shooter.targetFrame2 = targetFrame2;
  SerializableBaseCC::Load();
}
