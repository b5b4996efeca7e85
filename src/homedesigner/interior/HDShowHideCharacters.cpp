/*
 * Switches the characters of a room on or off, either at once or through a routine that waits
 * between one and the next. The routine needs an instance to run on, so the first animated change
 * makes a node for it, and a static reference keeps that node for later ones. Both public setters
 * stop a running routine before they begin. What it has already switched stays so, and the filter
 * for characters already in the wanted state lets the next change do just the rest.
 */
#include "homedesigner/interior/HDShowHideCharacters.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "engine/render/Camera.h"
#include "frame/ResourcePackageGeneral.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(HDShowHideCharacters, Behaviour);

namespace {

constexpr float kFirstDelay = 0.14f;     ///< Seconds before the first poof.
constexpr float kDelayFactor = 0.7f;     ///< Each wait is shorter than the last,
constexpr float kShortestDelay = 0.01f;  ///< down to this.
constexpr int kHeardPoofs = 3;
constexpr float kViewMargin = 2;  ///< Vudiz units beyond the view where characters still poof.
constexpr float kPoofAboveFeet = 1.5f;
constexpr float kSurprisedFor = 0.6f;

}  // namespace

// The null test comes first, as the other tests read the character. Comparing the active flag with
// the wanted state makes a repeated call do nothing.
bool HDShowHideCharacters::ShouldIgnoreCharacter(const Ref<Character>& character, bool setActive) {
  return !character || character->IsOnSideWalk || character->node()->IsActiveSelf() == setActive ||
         !character->IsTopLevelCharacter();
}

void HDShowHideCharacters::SetVisible(bool visible, Ref<Node> poof, bool instant) {
  if (!visible) {
    for (const Ref<Character>& character : Character::AllInScene.Copy()) {
      // Fingers let go before anything is hidden, so no touch goes on holding a character that is
      // switched off.
      if (character && character->IsTopLevelCharacter() && character->TouchParser)
        character->TouchParser->ForceRelease();
    }
  }
  // Needed for the instant way too: a routine left waiting would go on switching characters after
  // this call had set them.
  TryCancelRoutine();
  if (instant) {
    SetCharactersActiveDelayedInstant(visible);
  } else {
    StartRoutine(visible, poof);
  }
}

void HDShowHideCharacters::SetVisibleInstantly(bool visible) {
  TryCancelRoutine();
  if (!visible) {
    for (const Ref<Character>& character : Character::AllInScene.Copy()) {
      if (character && character->IsTopLevelCharacter() && character->TouchParser)
        character->TouchParser->ForceRelease();
    }
  }
  SetCharactersActiveDelayedInstant(visible);
}

void HDShowHideCharacters::TryCancelRoutine() {
  if (routineRunnerInstance) routineRunnerInstance->StopRoutine(routineRunnerInstance->currentShowHideRoutine);
}

void HDShowHideCharacters::SetCharactersActiveDelayedInstant(bool setActive) {
  for (const Ref<Character>& character : Character::AllInScene.Copy()) {
    if (!ShouldIgnoreCharacter(character, setActive)) character->node()->SetActive(setActive);
  }
}

void HDShowHideCharacters::StartRoutine(bool visible, Ref<Node> poof) {
  if (!routineRunnerInstance)
    routineRunnerInstance = Node::Create("HDShowHideCharacters")->AddComponent<HDShowHideCharacters>();
  // The base's name is spelled out because the static StartRoutine of this class hides it.
  routineRunnerInstance->currentShowHideRoutine =
      routineRunnerInstance->Behaviour::StartRoutine(SetCharactersActiveDelayedRoutine(visible, poof));
}

Routine HDShowHideCharacters::SetCharactersActiveDelayedRoutine(bool setActive, Ref<Node> poof) {
  float delay = kFirstDelay;
  int soundsLeft = kHeardPoofs;
  List<Ref<Character>> characters = Character::AllInScene.Copy();
  // Hiding goes from the lowest up, showing from the highest down.
  const float key = setActive ? -1.0f : 1.0f;
  // Heights 1 and 3: hiding compares 1 < 3 and takes the lower first, showing compares -3 < -1 and
  // takes the higher. A null entry counts as height 0.
  std::stable_sort(characters.begin(), characters.end(), [key](const Ref<Character>& a, const Ref<Character>& b) {
    return key * (a ? a->transform()->Position().y : 0) < key * (b ? b->transform()->Position().y : 0);
  });
  const Ref<Camera> camera = Camera::Main();
  for (const Ref<Character>& character : characters) {
    if (ShouldIgnoreCharacter(character, setActive)) continue;
    const Vec3 at = character->transform()->Position();
    // Read anew for each character, since the view can move during the waits. Without a camera
    // both edges fall on the character, which then counts as in view.
    const float left = camera ? camera->ViewportToWorld({0, 0, 0}).x - kViewMargin : at.x;
    const float right = camera ? camera->ViewportToWorld({1, 0, 0}).x + kViewMargin : at.x;
    if (at.x < left || at.x > right) {
      character->node()->SetActive(setActive);
      continue;
    }
    // The waits run 0.14, 0.098, 0.069 seconds and so on, and stay at 0.01 from the ninth.
    // Characters out of view neither wait nor shorten the next wait.
    co_await Seconds{delay};
    delay = std::max(delay * kDelayFactor, kShortestDelay);
    // The character may have been destroyed during the wait.
    if (!character) continue;
    if (poof) {
      // Just past the camera's near plane, so that the poof is drawn in front of the room.
      const float z = camera ? camera->transform()->Position().z + camera->Near + 0.01f : at.z;
      Instantiate(poof, Vec3(at.x, at.y + kPoofAboveFeet, z), poof->LocalRotation());
    }
    if (soundsLeft > 0 && ResourcePackageGeneral::IsPresent()) {
      --soundsLeft;
      AudioManager::PlayClip(ResourcePackageGeneral::Instance()->Sfx_Poof);
    }
    character->node()->SetActive(setActive);
    if (setActive && character->FaceAnimator) {
      character->FaceAnimator->SetExpressionTemporarily(CharacterExpression::Surprised, kSurprisedFor);
    }
  }
}
