#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace drive {

class Ears;
class Game;

/// What a child cannot see or reach whole in the active location, one line for each: every thing that takes a touch
/// whose touch area or drawing reaches into the band along the screen's bottom (`band` of its height) or past it, and
/// every one that a button of the interface lies over wherever the view is scrolled to it, as tapping everything
/// scrolls. The view is put back where it was.
List<std::string> CrowdedThings(float band);

/// Taps, one by one, everything that takes touches in every location of the package, as a child trying everything
/// would, and notes how each answers: with a sound, with a change of its drawing, or by taking the child elsewhere.
class Tapper {
 public:
  /// `excepted` names, as `Location:Path`, things known to answer nothing yet. Of the package's locations it goes
  /// into every `shares`-th, from the `share`-th (counted from 1) on; exceptions in the others are left aside.
  Tapper(Game& game, Ears& ears, std::vector<std::string> excepted, int share = 1, int shares = 1)
      : game_(game), ears_(ears), excepted_(std::move(excepted)), share_(share), shares_(shares) {}

  /// Logs the answer of every thing. Throws std::runtime_error naming each that answered nothing, each that was not
  /// both seen and heard to answer (unless something in front of it took every finger), each person or animal that
  /// made no sound, and each excepted thing that is not found; an excepted thing that answers whole after all is warned
  /// of in the log.
  void TapEverywhere();
  /// The same in one location alone, whatever the shares; it throws too when fewer than `least` things answered.
  void TapOnlyIn(const std::string& location, int least);

 private:
  struct Answer {
    std::string heard;  ///< Empty when nothing was.
    bool moved = false;
    bool left = false;         ///< For another scene.
    bool unreachable = false;  ///< No finger could reach it.
    bool covered = false;      ///< Something in front of it took the finger.
    std::string coveredBy;     ///< What did, when it is known.
  };

  void TapAllIn(const std::string& location);
  /// Throws, naming every failure, when there is one.
  void Judge();
  /// `share` is the point of its touch area that the finger aims at, as for `Fingers::ScreenPointOf`.
  Answer TapOne(Ref<Node> thing, const std::string& location, Vec2 share = {0.5f, 0.5f});
  /// Lets the game run until the closed sidewalk's row stands beyond the view's edges.
  void WaitForTheRowToWalkOff();
  void Enter(const std::string& location);

  Game& game_;
  Ears& ears_;
  std::vector<std::string> excepted_;
  List<std::string> failures_;
  int share_;
  int shares_;
  int tapped_ = 0;
};

}  // namespace drive
