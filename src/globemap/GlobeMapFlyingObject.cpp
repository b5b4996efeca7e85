/*
 * Moves an object sideways through the districts by keeping a district index and a position
 * relative to that district. OnActivate picks heading, mirroring and starting point, Tick advances
 * the relative position and changes district at the edges, and Place turns both into a world
 * position.
 */
#include "globemap/GlobeMapFlyingObject.h"

#include "frame/CSTransform.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapDistrictManager.h"
#include "globemap/MapDraw.h"

DESCRIBE_ENUM(GlobeMapFlyingObject::Direction, None, Left, Right, Random);
DESCRIBE(GlobeMapFlyingObject, Behaviour, direction, mirrorOnMoveDirection, speed, bobFrequency, bobStrength);

namespace {

// Fetched anew on each use and null without a map, so callers have to test it and should not keep
// the pointer.
const List<GlobeMapDistrictManager::DistrictInfoContainer>* Districts() {
  const Ref<GlobeMapController> controller = GlobeMapController::GetInstance();
  if (!controller || !controller->DistrictManager) return nullptr;
  return &controller->DistrictManager->GetDistricts();
}

}  // namespace

void GlobeMapFlyingObject::OnActivate() {
  Random::Aside aside(MapDraw::chance);
  sinRandomStart = Random::Value() * 10;
  if (direction == Direction::Left) speed = -speed;
  if (direction == Direction::Random) speed *= Sign(2 * Random::Value() - 1);
  // Taking the size without its sign keeps a mirroring already on the transform from affecting the
  // result. Left then mirrors the object when it moves left, Right when it moves right.
  const float scaleX = std::abs(transform()->LocalScale().x);
  switch (mirrorOnMoveDirection) {
    case Direction::Left: CSTransform::SetLocalScaleX(transform(), scaleX * Sign(speed)); break;
    case Direction::Right: CSTransform::SetLocalScaleX(transform(), -scaleX * Sign(speed)); break;
    case Direction::Random: CSTransform::SetLocalScaleX(transform(), scaleX * Sign(2 * Random::Value() - 1)); break;
    case Direction::None: break;
  }
  PickRandomDistrict();
  currentLocalPos = {Random::Float(districtMinX, districtMaxX), transform()->LocalPosition().y};
  // The bob is computed from this height each tick, so it does not drift.
  originalLocalPosY = currentLocalPos.y;
  Place();
}

void GlobeMapFlyingObject::PickRandomDistrict() {
  Random::Aside aside(MapDraw::chance);
  const auto* districts = Districts();
  districtIndex = districts && !districts->Empty() ? Random::Int(0, districts->Count()) : -1;
}

void GlobeMapFlyingObject::Place() {
  const auto* districts = Districts();
  if (!districts || districtIndex < 0 || districtIndex >= districts->Count()) return;
  // Reads the district's current position every time, which is what makes the object follow the
  // scrolling.
  const Vec3 at = (*districts)[districtIndex].District->transform()->Position();
  districtPos = {at.x, at.y};
  CSTransform::SetXAndY(transform(), districtPos.x + currentLocalPos.x, districtPos.y + currentLocalPos.y);
}

void GlobeMapFlyingObject::Tick() {
  const auto* districts = Districts();
  if (!districts || districts->Empty()) return;
  // The index is invalid if no districts existed at activation or the list has since become
  // shorter.
  if (districtIndex < 0 || districtIndex >= districts->Count()) PickRandomDistrict();
  const int count = districts->Count();
  // The global modifier slows or speeds the flight but not the bob, which at strength 1 reaches
  // 0.1 up and down.
  currentLocalPos.x += speed * globalTimeMod * Time::Delta();
  currentLocalPos.y =
      originalLocalPosY + std::sin(sinRandomStart + Time::Now() * bobFrequency * 0.1f) * bobStrength * 0.1f;
  if (currentLocalPos.x < districtMinX) {
    districtIndex = districtIndex - 1 < 0 ? count - 1 : districtIndex - 1;
    // Districts are 41.2 apart, so 20.6 in one is the same point as -20.6 in the next and the
    // change does not show between neighbours. Past either end of the list the index wraps round.
    currentLocalPos.x = districtMaxX;
  } else if (currentLocalPos.x > districtMaxX) {
    districtIndex = districtIndex + 1 >= count ? 0 : districtIndex + 1;
    currentLocalPos.x = districtMinX;
  }
  Place();
}
