/*
 * Keeps a rectangle listed in the furnishing context of the room's manager for as long as the
 * component is active. Registration is tried on activation and again on the first frame, and the
 * flag keeps the second try from adding it twice.
 */
#include "homedesigner/interior/HDSurfaceObstructor.h"

#include "homedesigner/interior/HDSceneFurnishingContext.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "placement/CollisionArea.h"

DESCRIBE(HDSurfaceObstructor, Behaviour, collisionArea, surfaceType);

void HDSurfaceObstructor::Register() {
  if (isRegistered) return;
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  if (!manager) return;
  manager->FurnishingContext().AddActiveObstructor(this);
  isRegistered = true;
}

void HDSurfaceObstructor::OnActivate() {
  if (!collisionArea) collisionArea = GetComponent<CollisionArea>();
  Register();
}

// The room's manager may come after the obstructor.
void HDSurfaceObstructor::OnFirstFrame() { Register(); }

void HDSurfaceObstructor::OnDeactivate() {
  if (!isRegistered) return;
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance())
    manager->FurnishingContext().RemoveActiveObstructor(this);
  // Cleared even when the manager is already gone, so that the next activation can register again.
  isRegistered = false;
}

Rect HDSurfaceObstructor::GetVudizCollisionRect() const {
  if (!collisionArea) return {};
  const Vec2 corner = collisionArea->GetBottomLeftVudizPoint();
  return {corner.x, corner.y, collisionArea->GetVudizWidth(), collisionArea->GetVudizHeight()};
}
