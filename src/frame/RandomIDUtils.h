/*
 * Draws random ids and redraws while one is already taken.
 */
#pragma once

#include <limits>

#include "engine/Engine.h"

namespace RandomIDUtils {

/// Of either sign, and never between -9 and 9.
inline int MakeRandomID() {
  // Starting from a positive number keeps the negation from overflowing: the lowest id is
  // -2147483647.
  int magnitude = Random::Int(10, std::numeric_limits<int>::max());
  return Random::Value() > 0.5f ? -magnitude : magnitude;
}

template <class T, class IdOf>
int MakeRandomUniqueID(const List<T>& existing, IdOf idOf) {
  constexpr int kMaxDraws = 1000;
  // Gives up by throwing after 1000 taken ids in a row.
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    int id = MakeRandomID();
    if (existing.FindIndex([&](const T& item) { return idOf(item) == id; }) < 0) return id;
  }
  throw Fault("Failed to generate unique id");
}

}  // namespace RandomIDUtils
