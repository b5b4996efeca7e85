#pragma once

#include "objects/ComponentContainer.h"

enum class CharacterExpression;
class PlayRandomClip;

/// What the kinds of tappable have in common.
namespace TapEffects {

/// Has everyone in the scene make a face for a moment. `Neutral` is no reaction.
void ShowReaction(CharacterExpression expression);
/// Seconds, of the clip that it last asked for; 0 when there is none.
float ClipLength(const PlayRandomClip& sound);
/// Seconds, of what the animator shows, or else the switch of an effect object; 0 when there is nothing.
float AnimationLength(Ref<MeshAnimator> animator, Ref<ComponentContainer> owner);

/// The container must have been created.
template <class Part>
List<Ref<Part>> PartsOf(Ref<ComponentContainer> container) {
  List<Ref<Part>> parts;
  for (Ref<KeloComponent> part : container->MyComponents) {
    if (part.Is<Part>()) parts.Add(part.As<Part>());
  }
  return parts;
}

}  // namespace TapEffects
