/*
 * Draws step one shared 64-bit counter and scramble the result, so the order of calls decides the
 * numbers. `Aside` swaps that counter with the caller's stream, which holds the displaced state
 * until the destructor swaps them back. Nested ones must therefore end in reverse order.
 */
#include "engine/math/Random.h"

#include <utility>

namespace engine::Random {
namespace {

uint64_t generatorState = 0;
uint64_t lastSeed = 0;
uint64_t* asideStream = nullptr;  ///< The stream whose draws are being made, when not the game's.

/// SplitMix64.
uint64_t Mix(uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

uint64_t NextBits() { return Mix(generatorState += 0x9E3779B97F4A7C15); }

}  // namespace

void Seed(uint64_t seed) { generatorState = lastSeed = seed; }

// Uses the last seed, not the current state, so earlier draws don't affect it.
uint64_t StreamFor(uint64_t salt) { return Mix(lastSeed ^ Mix(salt)); }

// A `max` below `min` counts down: `Int(5, 2)` gives 5, 4 or 3. Equal ends return first, as a
// remainder by zero is undefined.
int Int(int min, int max) {
  if (min == max) return min;
  int64_t span = int64_t{max} - min;
  auto step = static_cast<int64_t>(NextBits() % std::abs(span));
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float Value() { return static_cast<float>(NextBits() >> 40) / 0xFFFFFF; }

float Float(float min, float max) {
  float t = Value();
  return Clamp(min * (1 - t) + max * t, std::fmin(min, max), std::fmax(min, max));
}

Vec2 InsideUnitCircle() {
  float angle = Value() * 2 * kPi;
  // The root spreads points evenly by area: a quarter of them land within half the radius.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

bool DrawingAside() { return asideStream != nullptr; }

Aside::Aside(uint64_t& stream) : stream_(&stream) {
  if (asideStream == stream_) return;
  std::swap(generatorState, *stream_);
  previous_ = std::exchange(asideStream, stream_);
  swapped_ = true;
}

Aside::~Aside() {
  if (!swapped_) return;
  std::swap(generatorState, *stream_);
  asideStream = previous_;
}

}  // namespace engine::Random
