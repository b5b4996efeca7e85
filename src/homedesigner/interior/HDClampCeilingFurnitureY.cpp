#include "homedesigner/interior/HDClampCeilingFurnitureY.h"

#include "engine/render/LineRenderer.h"
#include "frame/CSTransform.h"
#include "homedesigner/interior/HDFurniture.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "objects/ComponentContainer.h"
#include "placement/CollisionArea.h"

DESCRIBE(HDClampCeilingFurnitureY, Behaviour, hdFurniture, lineToTheGround, shouldClampMesh, minY, maxY,
         shouldClampRootObject, rootMinY, rootMaxY);
// After the scene's depth pass, so that the line stands at the depth that its lamp has in this frame, also in the
// first, when a lamp just taken from the catalog is sorted into the room.
EXECUTION_ORDER(HDClampCeilingFurnitureY, 1001);

namespace {

constexpr float kFrontShare = 0.6f;  ///< Of the floor from the front, where it hangs lowest.

}  // namespace

void HDClampCeilingFurnitureY::OnFirstFrame() {
  if (hdFurniture && hdFurniture->MainComponentContainer())
    rootObject = hdFurniture->MainComponentContainer()->transform();
}

void HDClampCeilingFurnitureY::SetYPosRatio(float t) {
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  if (!manager || !hdFurniture) return;
  if (hdFurniture->PosStatus() == HDFurniture::PositionStatus::TrashArea) {
    CSTransform::SetLocalY(transform(), 0);
    return;
  }
  const float a = Length(transform()->TransformVector({0, maxY, 0}));
  const float c = Length(transform()->TransformVector({0, minY, 0}));
  const float top = manager->SceneTopY;
  CSTransform::SetY(transform(), Lerp(top - a, top - c, t));
}

void HDClampCeilingFurnitureY::LateTick() {
  if (!rootObject) OnFirstFrame();
  if (!rootObject || !hdFurniture) return;
  if (shouldClampRootObject) {
    const float y = rootObject->Position().y;
    if (y > rootMaxY) CSTransform::SetY(rootObject, rootMaxY);
    if (y < rootMinY) CSTransform::SetY(rootObject, rootMinY);
  }
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  if (!shouldClampMesh || !manager || !hdFurniture->CollisionArea()) return;
  const float bottom = hdFurniture->CollisionArea()->GetBottomVudizPoint().y;
  const float u = InverseLerp(manager->SceneBottomY, manager->SceneWallsFloorSeparationY, bottom);
  SetYPosRatio(Clamp01((u - kFrontShare) / (1 - kFrontShare)));
  if (lineToTheGround) {
    const Vec3 from = lineToTheGround->node()->Position();
    const float x = rootObject->Position().x;
    lineToTheGround->InWorld = true;
    lineToTheGround->Points = {{x, from.y, from.z}, {x, Lerp(from.y, bottom, visibility), from.z}};
  }
  visibility = MoveTowards(visibility, hdFurniture->IsBeingDragged() ? 1.0f : 0.0f, kLineSpeed * Time::Delta());
}
