#pragma once

#include "engine/Engine.h"

class Character;

/// How the start screen's riders are put on what carries them: seated on its first surface, or laid on it.
namespace ParadeSeat {

void SitOn(Ref<Character> rider, Ref<Node> vehicle);
void LieOn(Ref<Character> rider, Ref<Node> vehicle);

}  // namespace ParadeSeat
