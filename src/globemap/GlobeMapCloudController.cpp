/*
 * Sends clouds from a pool across the map and takes them back once they pass the edge of the
 * visible area. A timed check in LateTick picks a cloud at random and gives it one of the distance
 * settings, which then decide its height, size, drift and tint. The scroll movement sets both the
 * side of entry and the drift, so a resting strip still gains clouds but doesn't move them.
 */
#include "globemap/GlobeMapCloudController.h"

#include "frame/CSTransform.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapScroller.h"
#include "globemap/GlobeMapSky.h"
#include "globemap/MapDraw.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/ComponentContainer.h"

DESCRIBE(GlobeMapCloudController::FakeDistanceSettings, void, LocalPosY, Scale, ScrollSpeedMod, Probability, Whiteness);
DESCRIBE(GlobeMapCloudController, Behaviour, scroller, trySpawnInterval, distanceVariations);

void GlobeMapCloudController::OnCreate() { availableCloudObjects = node()->Children(); }

void GlobeMapCloudController::OnEditorValidate() {
  // SpawnCloud takes the first entry that reaches its draw, so the values must not fall along the
  // list and the last must be 1. For example, 0.5, 0.3, 0.8 becomes 0.5, 0.5, 1, which leaves the
  // second entry no chance.
  for (int i = 1; i < distanceVariations.Count(); i++) {
    distanceVariations[i].Probability =
        std::max(distanceVariations[i].Probability, distanceVariations[i - 1].Probability);
  }
  if (!distanceVariations.Empty()) distanceVariations.Last().Probability = 1;
}

void GlobeMapCloudController::LateTick() {
  const float delta = scroller ? scroller->GetDeltaMovement() : 0;
  // The next check is counted from now, so a long frame brings one cloud and not a burst. While
  // the pool is empty the check stays due, and a returning cloud can go out again on the next
  // tick.
  if (Time::Now() > nextSpawnCheckTime && !availableCloudObjects.Empty()) {
    nextSpawnCheckTime = Time::Now() + trySpawnInterval;
    SpawnCloud(delta);
  }
  // Runs backwards, so that a removal doesn't shift the entries still to be visited.
  for (int i = cloudsInUse.Count() - 1; i >= 0; i--) {
    const Cloud& cloud = cloudsInUse[i];
    const float x = cloud.Transform->LocalPosition().x;
    if (std::abs(x) > VISIBLE_AREA_RADIUS) {
      CSTransform::SetLocalXAndYVector(cloud.Transform, POOL_POSITION);
      // The transform must reach the pool before RemoveAt, because cloud is a reference into the
      // list and would no longer stand for this entry afterwards.
      availableCloudObjects.Add(cloud.Transform);
      cloudsInUse.RemoveAt(i);
      continue;
    }
    CSTransform::SetLocalX(cloud.Transform, x + cloud.Settings.ScrollSpeedMod * delta);
    // A cloud spawned earlier in this tick is already in the list, so it gets its tint at once.
    Tint(cloud);
  }
}

// The cloud starts 0.1 inside the radius, at 41.1 to one side, because LateTick would otherwise
// pool it again in the same pass. A positive delta puts it at -41.1.
void GlobeMapCloudController::SpawnCloud(float delta) {
  if (availableCloudObjects.Empty() || distanceVariations.Empty()) return;
  Random::Aside aside(MapDraw::chance);
  const int pick = Random::Int(0, availableCloudObjects.Count());
  const Ref<Node> transform = availableCloudObjects[pick];
  availableCloudObjects.RemoveAt(pick);
  // A resting strip counts as moving right, so its clouds come in from the left.
  const float x = -Sign(delta) * (VISIBLE_AREA_RADIUS - VISIBLE_AREA_EDGE_DISTANCE_TO_SPAWN_AT);
  const float r = Random::Value();
  // Picks the first entry whose cumulative probability reaches the draw: with 0.2, 0.7 and 1, a
  // draw of 0.5 takes the second. Should none reach it, the last one is used.
  const int chosen = distanceVariations.FindIndex([r](const FakeDistanceSettings& s) { return r <= s.Probability; });
  const FakeDistanceSettings settings = distanceVariations[chosen < 0 ? distanceVariations.Count() - 1 : chosen];
  CSTransform::SetLocalXAndY(transform, x, settings.LocalPosY);
  CSTransform::SetLocalScaleXAndY(transform, settings.Scale, settings.Scale);
  cloudsInUse.Add({transform, transform->GetComponent<SvgMeshInterface>(), settings});

  List<Ref<Node>> children = node()->Children();
  // The lowest cloud becomes the first sibling. The sort is stable, so clouds of equal height
  // don't change places when another is sent out.
  std::stable_sort(children.begin(), children.end(),
                   [](Ref<Node> a, Ref<Node> b) { return a->LocalPosition().y < b->LocalPosition().y; });
  for (int i = 0; i < children.Count(); i++) children[i]->SetSiblingIndex(i);
  if (const Ref<ComponentContainer> container = GetComponent<ComponentContainer>()) {
    // Comes after the reordering, so that the thickness is worked out with the siblings in their
    // new order.
    container->DepthSorting.CalculateBaseThickness();
  }
}

void GlobeMapCloudController::Tint(const Cloud& cloud) const {
  if (!cloud.SVGMeshInterface) return;
  const Ref<GlobeMapController> controller = GlobeMapController::GetInstance();
  const Ref<GlobeMapSky> sky = controller ? controller->SkyController : nullptr;
  // With no controller or sky, both ends stay white, and so does the cloud, whatever its
  // Whiteness.
  Color top = Color::White(), bottom = Color::White();
  float along = 0;
  if (sky) {
    sky->GetCurrentSkyColor(top, bottom);
    along = sky->GetNormalizedYForPositionOnSky(cloud.Transform->Position().y);
  }
  const Color skyColor = Lerp(bottom, top, along);
  // Whiteness 0 gives the sky's colour at the cloud's height, and 1 gives plain white.
  cloud.SVGMeshInterface->SetColor(Lerp(skyColor, Color::White(), cloud.Settings.Whiteness));
}
