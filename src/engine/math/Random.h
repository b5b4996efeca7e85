#pragma once

#include <cstdint>

#include "engine/math/Math.h"

/// The game's one random generator. The same seed gives the same numbers on every machine.
namespace engine::Random {

void Seed(uint64_t seed);
/// The first state of a stream of its own, told apart by `salt`: it follows the last seed, and draws nothing from the
/// game's generator.
uint64_t StreamFor(uint64_t salt);
/// Excludes `max`. An empty range gives `min`.
int Int(int min, int max);
/// Includes both ends, which may come in either order.
float Float(float min, float max);
/// From 0 to 1.
float Value();
Vec2 InsideUnitCircle();

/// While one lives, every draw comes from `stream`, and the game's own generator stands still: what is only for show
/// then leaves the game's chance as it found it. One within another on the same stream changes nothing more. None may
/// live across a routine's wait.
/// Whether an `Aside` lives, and draws come from its stream.
bool DrawingAside();

class Aside {
 public:
  explicit Aside(uint64_t& stream);
  ~Aside();
  Aside(const Aside&) = delete;
  Aside& operator=(const Aside&) = delete;

 private:
  uint64_t* stream_;
  uint64_t* previous_ = nullptr;
  bool swapped_ = false;
};

}  // namespace engine::Random
