#pragma once

#include "engine/Engine.h"

class Character;

/// The start screen's parade of characters. So far it holds only what the music steers.
class StartScreenCharacters : public Behaviour {
 public:
  float PoofVolume = 0;  ///< Of the sound with which a character changes its look.

  /// Gives the characters that walk in the parade, and the tractor's driver, back to the character pool.
  void ReturnCharacters();

 private:
  /// The pool's characters that it has borrowed.
  List<Ref<Character>> borrowed_;
};
