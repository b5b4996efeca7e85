/*
 * Poses the characters found on the first frame in alternate turns, one each time `interval`
 * seconds have gathered in the timer, and flips armsAreUp after each turn.
 */
#include "qa/panel/FacialExpressionTester.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"

DESCRIBE(FacialExpressionTester, Behaviour, expression, maxDistance, interval);

void FacialExpressionTester::OnFirstFrame() {
  characters = Scenes::FindAll<Character>();
  Log::Info("Found {} characters in scene!", characters.Count());
}

void FacialExpressionTester::Tick() {
  if (timer < interval) {
    timer += Time::Delta();
    if (timer < interval) return;
  }
  timer = 0;
  for (const Ref<Character> character : characters) {
    if (!character) continue;
    const bool near = glm::distance(XY(character->node()->Position()), XY(node()->Position())) < maxDistance;
    // A character beyond maxDistance is lowered in either turn, so one that moves away does not
    // keep its hands up.
    const bool raise = near && !armsAreUp;
    if (character->FaceAnimator) {
      character->FaceAnimator->SetExpressionAndStay(raise ? expression : CharacterExpression::Neutral, false, true);
    }
    raise ? character->HandsUp() : character->HandsDown();
  }
  armsAreUp = !armsAreUp;
}
