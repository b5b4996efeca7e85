/*
 * Waits for the PlaysetObject on its node to be attached, then restarts an animation and plays a
 * sound if flagMask includes the kind of the new parent. ShouldPlay decides this and also keeps
 * the effect off in the character creator scene.
 */
#include "objects/EffectOnAttach.h"

#include "characters/Hand.h"
#include "characters/HatSpot.h"
#include "characters/MaskSpot.h"
#include "frame/PlaysetPlugin.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/PlaysetObject.h"

DESCRIBE(EffectOnAttach, Behaviour, flagMask, effectAnimator, soundEffect);

void EffectOnAttach::OnFirstFrame() {
  GetComponent<PlaysetObject>()->OnAttachedTo.Add(this, &EffectOnAttach::OnAttached);
}

bool EffectOnAttach::ShouldPlay(Ref<ComponentContainer> parent) const {
  if (flagMask == static_cast<int>(Flag::None)) return false;
  if (PlaysetPlugin::CurrentSceneName() == PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE) return false;
  Flag kind = Flag::None;
  if (parent.Is<MaskSpot>()) kind = Flag::MaskSpot;
  if (parent.Is<HatSpot>()) kind = Flag::HatSpot;
  if (auto hand = parent.As<Hand>())
    kind = hand->HandOrientation == Hand::Orientation::Left ? Flag::LeftHand : Flag::RightHand;
  // A mask of 12, HatSpot and LeftHand, plays for a left hand (12 & 8 = 8) but not for a right one
  // (12 & 16 = 0).
  return flagMask & static_cast<int>(kind);
}

void EffectOnAttach::OnAttached(Ref<ComponentContainer> parent) {
  if (!ShouldPlay(parent)) return;
  if (effectAnimator) effectAnimator->PlayFromFrame(0);
  soundEffect.Play();
}
