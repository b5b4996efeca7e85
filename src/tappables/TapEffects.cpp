/*
 * Gives the tappables a shared way to make characters react, and to measure how long a sound or an
 * animation lasts. The lengths fall back to 0 when there is nothing to measure, so callers can use
 * them as delays directly.
 */
#include "tappables/TapEffects.h"

#include "characters/Character.h"
#include "characters/CharacterExpression.h"
#include "characters/FaceAnimator.h"
#include "graphics/animation/MeshAnimator.h"
#include "tappables/EffectObject.h"

constexpr float kTapReactionTime = 2;
constexpr std::string_view kUnshockableCharacter = "Vezad(Clone)";

void TapEffects::ShowReaction(CharacterExpression expression) {
  if (expression == CharacterExpression::Neutral) return;
  for (Ref<Character> character : Character::AllInScene) {
    if (!character) continue;
    // Only Surprised is swapped, and only for this node name; other expressions reach that
    // character unchanged.
    const bool enjoysIt =
        expression == CharacterExpression::Surprised && character->NodeName() == kUnshockableCharacter;
    character->FaceAnimator->SetExpressionTemporarily(enjoysIt ? CharacterExpression::Happy : expression,
                                                      kTapReactionTime);
  }
}

float TapEffects::ClipLength(const PlayRandomClip& sound) {
  const Ref<SoundClip> clip = sound.Enabled && sound.AudioParams ? sound.AudioParams->Clip() : nullptr;
  return clip ? clip->Length() : 0;
}

float TapEffects::AnimationLength(Ref<MeshAnimator> animator, Ref<ComponentContainer> owner) {
  if (animator && animator->Animation()) return animator->Animation()->Duration();
  const Ref<EffectObject> prop = owner.As<EffectObject>();
  // The second call passes no owner, so the fallback goes one level deep and then ends in 0.
  return prop ? AnimationLength(prop->Tappable.Animator, nullptr) : 0;
}
