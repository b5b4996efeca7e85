/*
 * Hands the borrowed characters back to their pool, skipping empty references. The list is then
 * cleared, so a second call returns nobody twice.
 */
#include "startscreen/StartScreenCharacters.h"

#include "characters/Character.h"

DESCRIBE(StartScreenCharacters, Behaviour, PoofVolume);

void StartScreenCharacters::ReturnCharacters() {
  for (const Ref<Character>& character : borrowed_) {
    if (character) character->ReturnToPool();
  }
  borrowed_.Clear();
}
