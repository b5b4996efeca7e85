#pragma once

#include "tools/bake/Blueprint.h"
#include "tools/bake/Package.h"

namespace bake {

/// The character pool's cache: for every character template, the pose of each node of the shared body, in the
/// body's order, with its look and its feature set. Fails when a character's nodes differ from the others' in count.
void PutCharacterPoolCache(const Templates& templates, Package& package);

}  // namespace bake
