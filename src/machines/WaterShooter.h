#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class EffectObject;
namespace engine {
class ParticleSystem;
}

/// The water game for two: the play button starts a match, and each squirt of a player's button scores a point and
/// blows that player's balloon up a size. The first to `pointsToWin` pops their balloon, the faces on the stand turn
/// to show who won, and the play button can start the next match.
class WaterShooter : public ComponentContainer {
 public:
  class SerializableWaterShooter;
  /// Entries of the face animation lists.
  enum class animations { PlateTurn = 0, NeutralToWin = 1, NeutralToLose = 2, WinToNeutral = 3, LoseToNeutral = 4 };

  Ref<ComponentContainer> balloon1, balloon2;
  Ref<EffectObject> button1, button2;
  Ref<EffectObject> playButton;                         ///< On while a match runs.
  Ref<ParticleSystem> waterSpray, resetPuff, confetti;  ///< Templates.
  Ref<MeshAnimator> yellowFace, blueFace, yellowPlate, bluePlate;
  List<Ref<MeshAnimationAsset>> blueFaceAnimations, yellowFaceAnimations;  ///< By `animations`.
  int pointsToWin = 5;
  Ref<Node> waterPos1, waterPos2;                                      ///< The nozzles.
  Ref<MeshAnimator> blueBalloonAnimator, yellowBalloonAnimator;        ///< Sizes 0 to 9.
  Ref<ParticleSystem> pipeWaterLeft, pipeWaterRight, pipeWaterMiddle;  ///< Templates.
  Ref<Node> leftPipeTransform, rightPipeTransform, middlePipeTransform;
  Ref<MeshAnimator> blueBalloonPop, yellowBalloonPop;
  PlayRandomClip WaterSpraySound, FaceFlipSound, WinSound;

  int playerOneCounter = 0, playerTwoCounter = 0;
  float timer1 = 0.5f, timer2 = 0.5f;  ///< Seconds since the player's last squirt, up to half a second.
  bool gameIsActive = true;
  /// How far past its size a balloon swells before it shows the next, for each size.
  List<float> scaleSteps{0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.1f, 0.1f, 0.05f, 0.05f, 0.05f};
  int currentFrame1 = 0, currentFrame2 = 0;  ///< The size shown.
  int targetFrame1 = 0, targetFrame2 = 0;    ///< The size earned: the player's points.
  bool winnerIsDecided = false;

  void SprayWaterPlayerOne();
  void SprayWaterPlayerTwo();
  void PlayButtonClicked(bool silently, bool remotely);
  void ResetWaterGame();
  void CheckForWinner();
  void WinGame(bool playerOneWon);
  void InitiateFromSaveData();

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  struct Player;
  Player PlayerOne();
  Player PlayerTwo();
  void Spray(const Player& player);
  void GrowBalloon(const Player& player, float dt);
  void PlayFaces(animations blue, animations yellow);
  void TurnPlates();
  void Tick() override;
};

class WaterShooter::SerializableWaterShooter : public ComponentContainer::SerializableBaseCC {
 public:
  int targetFrame1 = 0;
  int targetFrame2 = 0;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
