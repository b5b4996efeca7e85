/*
 * Provides a pair of values that can be compared and used as a key in hashed containers.
 */
#pragma once

#include <cstddef>
#include <functional>

namespace Kelo::Utils {

template <class A, class B = A>
struct Pair {
  A First{};
  B Second{};

  bool operator==(const Pair&) const = default;
};

}  // namespace Kelo::Utils

template <class A, class B>
struct std::hash<Kelo::Utils::Pair<A, B>> {
  size_t operator()(const Kelo::Utils::Pair<A, B>& pair) const {
    // The factor makes order matter: hashes 1 and 2 give 399, swapped they give 795.
    return std::hash<A>()(pair.First) * 397 ^ std::hash<B>()(pair.Second);
  }
};
