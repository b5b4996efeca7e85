/*
 * Looks up the configured name in a small table on the first frame and writes the matching layer,
 * then the order, to the node's renderer.
 */
#include "behaviours/SetSortingLayer.h"

#include "engine/render/Renderer.h"

DESCRIBE(SetSortingLayer, Behaviour, sortingLayerName, sortingOrder);

constexpr std::pair<std::string_view, SortingLayer> kLayers[] = {{"Background", SortingLayer::Background},
                                                                 {"Default", SortingLayer::Default},
                                                                 {"Foreground", SortingLayer::Foreground},
                                                                 {"Interface", SortingLayer::Interface}};

void SetSortingLayer::OnFirstFrame() {
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  // A name that matches no entry leaves the renderer's layer as it was; the order is set all the
  // same.
  for (const auto& [name, layer] : kLayers) {
    if (name == sortingLayerName) renderer->SortingLayer = layer;
  }
  renderer->SortingOrder = sortingOrder;
}
