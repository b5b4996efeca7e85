#pragma once

#include <random>

#include "engine/Engine.h"

namespace drive {

class Game;

/// Plays at random, as a small child does: taps and drags with one or several fingers, mostly on things that take
/// touches, with rests, trips to the background, the back key and journeys to other locations. The same seed gives
/// the same play.
class Monkey {
 public:
  explicit Monkey(uint64_t seed) : random_(seed) {}

  /// Plays until `frames` frames have run, and leaves no finger down. Throws std::runtime_error when the game asks to
  /// quit, or when afterwards input stays blocked or a character is lost or doubled.
  void Play(Game& game, int frames);

 private:
  enum class Gesture { Tap, Drag, SeveralFingers, Rest, Background, Back, Journey };

  static std::string_view NameOf(Gesture gesture);
  Gesture ChooseGesture();
  /// Mostly on something that takes touches.
  Vec2 ChoosePoint();
  Vec2 AnyPoint();
  int Between(int least, int most);
  float Chance();

  void Tap();
  void Drag(int fingers);
  void LiftFingers();
  void Rest();
  void Background();
  void Back();
  void Journey();
  void CheckWhole();
  /// Runs a frame, unless the budget is spent.
  bool Step();
  void StepFrames(int frames);

  std::mt19937_64 random_;
  Game* game_ = nullptr;
  int due_ = 0;  ///< The frame count at which play ends.
  Gesture gesture_ = Gesture::Rest;
};

}  // namespace drive
