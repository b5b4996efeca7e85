#pragma once

#include "engine/Engine.h"

namespace RecursiveAdditions {

/// Visits the node and its descendants, parents before children.
template <class Visit>
void PerformActionRecursively(Ref<Node> node, Visit visit, bool includeInactive = false) {
  for (Ref<Node> each : node->Subtree(includeInactive ? Search::IncludeInactive : Search::ActiveOnly)) visit(each);
}

/// The box around the renderers of a subtree, measured with its top node switched on.
Bounds TotalBounds(Ref<Node> node, bool includeInactive = false, bool includeParticleSystems = false);

}  // namespace RecursiveAdditions
