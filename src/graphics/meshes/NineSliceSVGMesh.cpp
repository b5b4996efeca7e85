/*
 * Stretches a drawing by moving its vertices: those outside the inner box shift along with their
 * corner or edge, and those within it spread out evenly. The unstretched vertices and the two
 * boxes are recorded at creation, and again at mesh changes while the component is active. A
 * resize starts from that record and not from the last result, so repeated resizes don't add up.
 */
#include "graphics/meshes/NineSliceSVGMesh.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "placement/CollisionArea.h"

DESCRIBE(NineSliceSVGMesh, Behaviour, sliceRectArea);

Vec2 NineSliceSVGMesh::NineSlice::Resize(Vec2 point, const Rect& destination) const {
  const Vec2 low = inner.Min(), high = inner.Max();
  // The borders keep their widths. With `outer` from 0 to 10, `inner` from 3 to 7 and a
  // destination from 0 to 20, the inner range becomes 3 to 17: 2 stays at 2, 5 goes to 10 and 8
  // goes to 18.
  const Vec2 newLow = low - outer.Min() + destination.Min(), newHigh = high - outer.Max() + destination.Max();
  const auto along = [&](int axis) {
    if (point[axis] < low[axis]) return point[axis] - low[axis] + newLow[axis];
    if (point[axis] > high[axis]) return point[axis] - high[axis] + newHigh[axis];
    return Remap(low[axis], high[axis], newLow[axis], newHigh[axis], point[axis]);
  };
  return {along(0), along(1)};
}

float NineSliceSVGMesh::NineSlice::Remap(float sourceMin, float sourceMax, float destinationMin, float destinationMax,
                                         float value) {
  return Lerp(destinationMin, destinationMax, InverseLerp(sourceMin, sourceMax, value));
}

void NineSliceSVGMesh::OnCreate() {
  svgMeshComponent = GetComponent<SVGMeshComponent>();
  HandleMeshChange();
}

void NineSliceSVGMesh::OnActivate() { svgMeshComponent->OnMeshChange.Add(this, &NineSliceSVGMesh::HandleMeshChange); }

void NineSliceSVGMesh::OnDeactivate() {
  if (svgMeshComponent) svgMeshComponent->OnMeshChange.Remove(this, &NineSliceSVGMesh::HandleMeshChange);
}

void NineSliceSVGMesh::HandleMeshChange() {
  const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  // With no mesh to read, the earlier record stays as it was; if there was none, `ResizeMeshLocal`
  // only logs a warning.
  if (!renderer || !renderer->SharedMesh) return;
  const Mesh& mesh = *renderer->SharedMesh;
  originalVerts = mesh.Vertices();
  slices.outer = Rect::FromMinMax(XY(mesh.LocalBounds().Min()), XY(mesh.LocalBounds().Max()));
  slices.inner = Rect::FromMinMax(sliceRectArea->GetLocalBottomLeft(),
                                  sliceRectArea->GetLocalBottomLeft() + sliceRectArea->GetLocalSize());
}

void NineSliceSVGMesh::ResizeMesh(const Bounds& worldBounds) {
  // On a mirrored node the corners change places.
  const Vec2 a = XY(transform()->InverseTransformPoint(worldBounds.Min()));
  // The size is converted as a vector, so that the node's position doesn't count in it.
  const Vec2 b = a + XY(transform()->InverseTransformVector(worldBounds.Size()));
  ResizeMeshLocal(Rect::FromMinMax(glm::min(a, b), glm::max(a, b)));
}

void NineSliceSVGMesh::ResizeMeshLocal(const Rect& destination) {
  if (!originalVerts) {
    Log::Warning("Trying to resize an uninitialized NineSliceSVGMesh");
    return;
  }
  List<Vec3> scaledVerts = *originalVerts;
  for (Vec3& vertex : scaledVerts) vertex = WithZ(slices.Resize(XY(vertex), destination), vertex.z);
  GetComponent<MeshRenderer>()->OwnMesh()->SetVertices(std::move(scaledVerts));
}
