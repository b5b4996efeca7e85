#pragma once

#include "tools/bake/Blueprint.h"
#include "tools/bake/Package.h"

namespace bake {

/// The character pool's cache: for every character template, the pose of each node of the shared body, in the
/// body's order, with its look and its feature set. Fails when a character's nodes differ from the others' in count.
void PutCharacterPoolCache(const Templates& templates, Package& package);

/// The clothes pool's cache: for every clothes template, its look in the order of the pool's generic item, its
/// animations and whom it fits. Fails at a clothes template whose nodes differ from the generic item's, and when the
/// default clothes of the shared references are no clothes of the pool or do not fit whom they are for.
void PutClothesPoolCache(const Templates& templates, Package& package);

}  // namespace bake
