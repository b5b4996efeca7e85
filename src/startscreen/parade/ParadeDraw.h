#pragma once

#include <optional>

#include "engine/Engine.h"

/// The random picks of the start screen's parades, which end even when the list cannot give what was hoped for, and
/// the parade's own chance: what the parade does is for show, so it leaves the game's chance as it found it.
namespace ParadeDraw {

inline uint64_t chance = 0x5eed0f9a2ade;  ///< The parade's stream.
inline bool showing = false;              ///< A parade is in the scene.

/// While it lives, the parade's stream is drawn from, when a parade shows. None may live across a routine's wait.
inline std::optional<Random::Aside> Aside() {
  if (!showing) return std::nullopt;
  return std::optional<Random::Aside>(std::in_place, chance);
}

/// A uniformly random entry, or none from an empty list.
template <class T>
Ref<T> Any(const List<Ref<T>>& list) {
  return list.Empty() ? Ref<T>() : list[Random::Int(0, list.Count())];
}

/// A uniformly random entry other than `other`; `other` itself when it is all there is, none from an empty list.
template <class T>
Ref<T> AnyBut(const List<Ref<T>>& list, const Ref<T>& other) {
  List<Ref<T>> others = list;
  others.Remove(other);
  return others.Empty() ? Any(list) : Any(others);
}

/// Takes a uniformly random entry out of `from`, or none from an empty list.
template <class T>
Ref<T> Take(List<Ref<T>>& from) {
  Ref<T> taken = Any(from);
  if (taken) from.Remove(taken);
  return taken;
}

}  // namespace ParadeDraw
