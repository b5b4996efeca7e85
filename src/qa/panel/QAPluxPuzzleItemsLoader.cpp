/*
 * Spawns each item that has a template at a random point of a disc below the main camera, and does
 * nothing without a camera.
 */
#include "qa/panel/QAPluxPuzzleItemsLoader.h"

#include "engine/render/Camera.h"
#include "objects/VimoExtensions.h"

DESCRIBE(QAPluxPuzzleItemsLoader, Behaviour, Items);

constexpr float kBelowMiddle = 4;  ///< Units.
constexpr float kScatter = 2;      ///< Units.

void QAPluxPuzzleItemsLoader::OnFirstFrame() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  for (const KeloTemplateReference& reference : Items) {
    const Ref<Node> original = reference.GetTemplate();
    if (!original) continue;
    const float angle = Random::Float(0, 2 * kPi);
    // The square root spreads the points evenly over the disc: a random share of 0.25 gives half
    // the radius, 1 unit, which encloses a quarter of the area.
    const Vec2 at = XY(camera->node()->Position()) + Vec2(0, -kBelowMiddle) +
                    Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Value()) * kScatter;
    VimoExtensions::SpawnUniqueAt(original, WithZ(at), {1, 0, 0, 0}, reference.KeloTemplateGUID);
  }
}
