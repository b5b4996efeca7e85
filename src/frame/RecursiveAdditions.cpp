/*
 * Merges the world boxes of a subtree's renderers into one.
 */
#include "frame/RecursiveAdditions.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"

Bounds RecursiveAdditions::TotalBounds(Ref<Node> node, bool includeInactive, bool includeParticleSystems) {
  // An active-only search would find nothing under an inactive top node, so its own state is
  // remembered and put back afterwards.
  bool wasActive = node->IsActiveSelf();
  node->SetActive(true);

  std::optional<Bounds> total;
  Search search = includeInactive ? Search::IncludeInactive : Search::ActiveOnly;
  for (Ref<Renderer> renderer : node->GetComponentsInChildren<Renderer>(search)) {
    if (!includeParticleSystems && renderer.Is<ParticleSystem>()) continue;
    Bounds bounds = renderer->WorldBounds();
    if (Approximately(SqrLength(bounds.extents), 0)) continue;
    // Seeding with the first box keeps a default one from stretching the result.
    if (!total) total = bounds;
    total->Encapsulate(bounds);
  }

  node->SetActive(wasActive);
  return total.value_or(Bounds());
}
