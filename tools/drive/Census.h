#pragma once

#include <optional>
#include <string>

namespace drive {

/// What is wrong with the game's characters, or nothing: each one that the package ships must be found exactly once
/// across the saves of the locations, the sidewalk and the trash, and no two bodies in play may show the same one.
/// Saves the location in play first, as pausing does, so that its saves are up to date.
std::optional<std::string> CharacterCensusFailure();

/// What holds input blocked, or nothing when fingers reach the game or a panel in front of it that they can close
/// (the grown-ups' gate, say).
std::optional<std::string> InputBlockFailure();

}  // namespace drive
