#pragma once

#include "behaviours/LoopingAudioIntensityContainer.h"
#include "engine/animation/AnimationCurve.h"
#include "presentation/sound/AudioParameters.h"
#include "presentation/sound/PlaySoundLoop.h"

class BobStuffOnSurfaceModifiable;
class ComponentContainer;
class GlowInTheDark;
class SceneLamp;

/// The eel's tank, whose generator the eel charges: a bar of lights fills while it swims there and drains when it is
/// out, and a full bar starts a pool party with a disco ball, music, happy bobbing swimmers and a glowing tank.
class ElectricEelTank : public Behaviour {
 public:
  static constexpr float POWERUP_SPEED = 0.3f;  ///< Charge a second with the eel in.
  static constexpr float POWERDOWN_SPEED = -1;  ///< Without it.
  static constexpr float WOBBLE_X = 0.01f, WOBBLE_Y = 0.017f;
  static constexpr float BOB_SPEED_NORMAL = 1, BOB_SPEED_DISCO = 10;
  static constexpr float BOB_LENGTH_NORMAL = 0.1f, BOB_LENGTH_DISCO = 0.3f;
  static constexpr float DISCO_BALL_HIDDEN_POSITION_Y = 5;
  static constexpr float DISCO_BALL_ANIM_TIME = 1.5f;  ///< Seconds.
  static constexpr float BLIP_PITCH_MIN = 0.77f, BLIP_PITCH_MAX = 1.1f;

  AnimationCurve powerupCurve;  ///< From the charge to the share of the bar that is lit.
  List<Ref<Node>> powerupBarStates;
  Ref<ComponentContainer> poolParty;
  Ref<Node> powerupWobbler;
  Ref<BobStuffOnSurfaceModifiable> surfaceBob;
  Ref<Node> discoBallMover;
  Ref<SceneLamp> discoBallLamp;
  Ref<GlowInTheDark> glowInTheDark;
  PlaySoundLoop discoLoop;
  LoopingAudioIntensityContainer generatorLoop;
  Ref<SoundClip> panelBlipSound;
  AudioParameters turnOffSound;

  bool EelIsInTheTank() const { return theEelIsInTheTank_; }
  float PowerupValue() const { return powerupValue_; }
  int CurrentPowerupState() const { return currentPowerupState_; }
  bool IsPoolParty() const { return isPoolParty_; }

  void RefreshPowerupState(bool isFromSceneStartup = false);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void Tick() override;

 private:
  void CheckForAddedEel(Ref<ComponentContainer> componentContainer);
  void CheckForRemovedEel(Ref<ComponentContainer> componentContainer);
  void SetParty(bool party, bool isFromSceneStartup);

  Ref<ComponentContainer> surface_;
  bool theEelIsInTheTank_ = false;
  float powerupValue_ = 0;
  int currentPowerupState_ = -1;
  bool isPoolParty_ = false;
};
