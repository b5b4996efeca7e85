/*
 * Prepares a surface for fitting and keeps the list of pieces on it. OnCreate turns the collider's
 * outline into world-space quads, which the fitting reads later; attaching and detaching change
 * the list alone, while the caller does the depth sorting under the parent chosen here.
 */
#include "homedesigner/interior/HDFurnishableSurface.h"

#include "engine/physics/Collider.h"
#include "homedesigner/geometry/SplitPolyPathIntoHQuads.h"
#include "homedesigner/interior/HDFurniture.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "objects/ComponentContainer.h"

DESCRIBE_ENUM(HDSurfType, Floor, Wall);
DESCRIBE(HDFurnishableSurface, Behaviour, surfaceArea, surfaceType, wallCarpetsParent);

void HDFurnishableSurface::OnCreate() {
  // An outline set in the scene wins over the node's own collider; with neither, creation fails.
  if (!surfaceArea) surfaceArea = GetComponent<PolygonCollider>();
  if (!surfaceArea) throw ContentError(fmt::format("{} has no outline", node()->Name));
  List<Vec2> outline;
  for (const Vec2& point : surfaceArea->Points) {
    // The offset is in the collider's own units, so it is added before the change to world space.
    outline.Add(XY(surfaceArea->node()->TransformPoint(WithZ(point + surfaceArea->Offset))));
  }
  hQuads_ = HQuads::SplitPolyPathIntoHQuads::Do(outline);
}

void HDFurnishableSurface::OnEditorValidate() {
  // A parent already set is kept. Among several children of that name, the last is taken.
  if (surfaceType != HDSurfType::Wall || wallCarpetsParent) return;
  for (const Ref<Node>& child : node()->Children()) {
    if (child->Name == "_WallCarpets") wallCarpetsParent = child;
  }
}

void HDFurnishableSurface::AttachFurniture(Ref<HDFurniture> furniture, Ref<ComponentContainer> /*container*/) {
  childFurniture.Add(furniture);
}

void HDFurnishableSurface::DetachFurniture(Ref<HDFurniture> furniture, Ref<ComponentContainer> /*container*/) {
  childFurniture.Remove(furniture);
}

Ref<Node> HDFurnishableSurface::FigureOutFurnitureFutureParent(const HDFurniture& furniture) const {
  if (!furniture.IsCarpet) {
    const Ref<ComponentContainer> container = GetComponent<ComponentContainer>();
    // Pieces other than carpets sort under this node only if its container sorts at all.
    const bool sorts = container && container->DepthSorting.SortingType != DepthSort::SortType::None;
    return sorts ? transform() : Ref<Node>();
  }
  switch (surfaceType) {
    case HDSurfType::Wall: return wallCarpetsParent;
    case HDSurfType::Floor: {
      const Ref<HDSceneManager> manager = HDSceneManager::Instance();
      // Carpets of all floors share the manager's parent.
      return manager ? manager->FloorCarpetsParent : Ref<Node>();
    }
  }
  throw std::logic_error("A surface is a wall or a floor");
}
