/*
 * Turns the presence of an eel into a charge between 0 and 1, and the charge into lit bars and a
 * party. Attach and detach events set theEelIsInTheTank_, Tick moves powerupValue_ up or down
 * accordingly, and RefreshPowerupState converts it to a number of lights. SetParty runs when the
 * bar becomes full or stops being full, and once at the start to put everything in its proper
 * state. An eel that is already inside on the first frame skips the charging.
 */
#include "machines/ElectricEelTank.h"

#include "behaviours/BobStuffOnSurfaceModifiable.h"
#include "behaviours/GlowInTheDark.h"
#include "engine/animation/Tweens.h"
#include "machines/ElectricEel.h"
#include "objects/ComponentContainer.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(ElectricEelTank, Behaviour, powerupCurve, powerupBarStates, poolParty, powerupWobbler, surfaceBob,
         discoBallMover, discoBallLamp, glowInTheDark, discoLoop, generatorLoop, panelBlipSound, turnOffSound);

namespace {

constexpr float kBlipVolume = 0.5f;

Ref<ElectricEel> EelOf(Ref<ComponentContainer> thing) {
  return thing ? thing->GetComponent<ElectricEel>() : Ref<ElectricEel>();
}

}  // namespace

void ElectricEelTank::OnCreate() {
  surface_ = GetComponent<ComponentContainer>();
  if (surface_) discoLoop.OnCreate(surface_);  // The music comes from the tank.
  if (!generatorLoop.transform) generatorLoop.transform = transform();
}

void ElectricEelTank::OnFirstFrame() {
  if (surface_) {
    surface_->OnAttachPost.Add(this, &ElectricEelTank::CheckForAddedEel);
    surface_->OnDetachPost.Add(this, &ElectricEelTank::CheckForRemovedEel);
  }
  // A tank loaded with its eel in it is charged and partying already.
  if (const Ref<ElectricEel> eel = GetComponentInChildren<ElectricEel>()) {
    theEelIsInTheTank_ = true;
    powerupValue_ = 1;
    eel->AddedToTank();
  }
  // The startup flag keeps the blip and the turn-off sound quiet, and applies the party state even
  // when it equals the default of isPoolParty_.
  RefreshPowerupState(true);
}

void ElectricEelTank::OnDestroyed() {
  if (!surface_) return;
  surface_->OnAttachPost.Remove(this, &ElectricEelTank::CheckForAddedEel);
  surface_->OnDetachPost.Remove(this, &ElectricEelTank::CheckForRemovedEel);
}

void ElectricEelTank::Tick() {
  const float speed = theEelIsInTheTank_ ? POWERUP_SPEED : POWERDOWN_SPEED;
  // An empty tank takes 1 / 0.3, about 3.3 seconds, to charge fully, and a full one drains in one
  // second.
  powerupValue_ = Clamp01(powerupValue_ + Time::Delta() * speed);
  RefreshPowerupState();
  if (powerupWobbler) {
    const Vec3 was = powerupWobbler->LocalScale();
    const Vec2 wobble = theEelIsInTheTank_
                            ? Vec2(Random::Float(1 - WOBBLE_X, 1 + WOBBLE_X), Random::Float(1 - WOBBLE_Y, 1 + WOBBLE_Y))
                            : Vec2(1, 1);
    // The scale is set outright and not multiplied onto the last one, so the random wobble cannot
    // add up over time. Without the eel it returns to exactly 1.
    powerupWobbler->SetLocalScale({wobble.x, wobble.y, was.z});
  }
  if (generatorLoop.source.Clip) generatorLoop.SetIntensity(powerupValue_);
}

void ElectricEelTank::RefreshPowerupState(bool isFromSceneStartup) {
  const int lights = powerupBarStates.Count();
  // Rounds down, so a light comes on only when its whole share is reached. With 5 lights and a
  // curve value of 0.5, 2.5 becomes 2, and all 5 need a curve value of 1.
  const int state =
      static_cast<int>(std::floor(Lerp(0.f, static_cast<float>(lights), powerupCurve.Evaluate(powerupValue_))));
  // Called every tick, but goes on only when the number of lights changes. The initial -1 lets the
  // first call through even with no light lit.
  if (state == currentPowerupState_) return;
  currentPowerupState_ = state;
  for (int i = 0; i < lights; ++i) {
    if (powerupBarStates[i]) powerupBarStates[i]->SetActive(i < state);
  }
  const bool full = state == lights;
  if (!isFromSceneStartup) {
    if (panelBlipSound) {
      // The pitch follows the bar, rising as it fills and falling as it drains. With 2 of 4 lights
      // it is 0.77 + 0.33 * 0.5 = 0.935. The test for lights avoids dividing by zero.
      const float pitch = Lerp(BLIP_PITCH_MIN, BLIP_PITCH_MAX, lights > 0 ? static_cast<float>(state) / lights : 0);
      AudioManager::Play(AudioParams::Create(panelBlipSound, transform(), kBlipVolume, true, false, 0, pitch));
    }
    if (full == isPoolParty_) return;
  }
  SetParty(full, isFromSceneStartup);
}

void ElectricEelTank::SetParty(bool party, bool isFromSceneStartup) {
  isPoolParty_ = party;
  if (poolParty) {
    poolParty->node()->SetActive(party);
    // The node has just been shown or hidden, so its thickness is worked out anew before sorting.
    poolParty->DepthSorting.CalculateBaseThickness();
    poolParty->DepthSorting.Sort();
  }
  if (surfaceBob) {
    surfaceBob->SetValues(party ? BOB_LENGTH_DISCO : BOB_LENGTH_NORMAL, party ? BOB_SPEED_DISCO : BOB_SPEED_NORMAL);
  }
  if (discoBallMover) {
    Tweens::LocalMoveY(discoBallMover, party ? 0 : DISCO_BALL_HIDDEN_POSITION_Y, DISCO_BALL_ANIM_TIME)
        .SetEase(Ease::InOutCubic);
  }
  if (party) {
    if (discoBallLamp) discoBallLamp->Tappable.TurnOn(true);
    if (surfaceBob) surfaceBob->ChangeFacialExpressionSettings(true, CharacterExpression::Happy);
    discoLoop.Play();
  } else {
    if (discoBallLamp) discoBallLamp->Tappable.TurnOff(true);
    if (surfaceBob) surfaceBob->ChangeFacialExpressionSettings(false, CharacterExpression::Neutral);
    discoLoop.Stop();
    // A tank that loads without its eel also comes through here, and must not sound as if a party
    // had just ended.
    if (!isFromSceneStartup && turnOffSound.Clip) {
      AudioManager::Play(AudioParams::CreateForEmitter(transform(), turnOffSound));
    }
  }
  if (glowInTheDark) glowInTheDark->SetGlow(party);
}

void ElectricEelTank::CheckForAddedEel(Ref<ComponentContainer> componentContainer) {
  const Ref<ElectricEel> eel = EelOf(componentContainer);
  if (!eel) return;
  theEelIsInTheTank_ = true;
  eel->AddedToTank();
}

void ElectricEelTank::CheckForRemovedEel(Ref<ComponentContainer> componentContainer) {
  if (!theEelIsInTheTank_) return;
  const Ref<ElectricEel> eel = EelOf(componentContainer);
  if (!eel) return;
  // The charge is left alone here. Tick drains it, and the party ends when the first light goes
  // out.
  theEelIsInTheTank_ = false;
  eel->RemovedFromTank();
}
