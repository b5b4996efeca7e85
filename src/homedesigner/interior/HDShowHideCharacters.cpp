#include "homedesigner/interior/HDShowHideCharacters.h"

#include "characters/Character.h"

void HDShowHideCharacters::SetVisibleInstantly(bool visible) {
  for (Ref<Character> character : Character::AllInScene.Copy()) {
    if (!character || !character->IsTopLevelCharacter()) continue;
    if (!visible && character->TouchParser) character->TouchParser->ForceRelease();
    if (!character->IsOnSideWalk) character->node()->SetActive(visible);
  }
}
