#include "homedesigner/interior/HDFurnishableSurface.h"

#include "engine/physics/Collider.h"
#include "homedesigner/geometry/SplitPolyPathIntoHQuads.h"

DESCRIBE_ENUM(HDSurfType, Floor, Wall);
DESCRIBE(HDFurnishableSurface, Behaviour, surfaceArea, surfaceType, wallCarpetsParent);

void HDFurnishableSurface::OnCreate() {
  if (!surfaceArea) surfaceArea = GetComponent<PolygonCollider>();
  if (!surfaceArea) throw ContentError(fmt::format("{} has no outline", node()->Name));
  List<Vec2> outline;
  for (const Vec2& point : surfaceArea->Points) {
    outline.Add(XY(surfaceArea->node()->TransformPoint(WithZ(point + surfaceArea->Offset))));
  }
  hQuads_ = HQuads::SplitPolyPathIntoHQuads::Do(outline);
}

void HDFurnishableSurface::OnEditorValidate() {
  if (surfaceType != HDSurfType::Wall || wallCarpetsParent) return;
  for (const Ref<Node>& child : node()->Children()) {
    if (child->Name == "_WallCarpets") wallCarpetsParent = child;
  }
}
