#pragma once

#include "engine/Engine.h"

class Character;

/// Keeps the characters out of a room while it is being edited: they vanish one after another in a poof, lowest
/// first, and come back highest first, looking surprised. One change runs at a time; a new one takes over from where
/// the characters stand.
class HDShowHideCharacters : public Behaviour {
 public:
  static void SetVisible(bool visible, Ref<Node> poof, bool instant);
  /// Shows or hides every character that stands in the room by itself, with no effect and no delay.
  static void SetVisibleInstantly(bool visible);
  static void TryCancelRoutine();

 private:
  static void SetCharactersActiveDelayedInstant(bool setActive);
  static void StartRoutine(bool visible, Ref<Node> poof);
  static Routine SetCharactersActiveDelayedRoutine(bool setActive, Ref<Node> poof);
  static bool ShouldIgnoreCharacter(const Ref<Character>& character, bool setActive);

  static inline Ref<HDShowHideCharacters> routineRunnerInstance;
  Routine currentShowHideRoutine;
};
