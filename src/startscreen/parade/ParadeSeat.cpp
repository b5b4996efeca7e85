/*
 * Places a rider on the first VudizSurface found under a vehicle: both functions tie the rider's
 * depth sorting to that surface, ask the rider for its seat or bed spot, and move it there.
 */
#include "startscreen/parade/ParadeSeat.h"

#include "characters/Character.h"
#include "frame/CSTransform.h"
#include "placement/VudizSurface.h"

namespace ParadeSeat {

void SitOn(Ref<Character> rider, Ref<Node> vehicle) {
  // The vehicle must exist; a missing rider or surface just leaves everything as it was.
  const Ref<VudizSurface> surface = vehicle->GetComponentInChildren<VudizSurface>();
  if (!rider || !surface) return;
  rider->DepthSorting.AttachToParentDepthSorter(surface->node(), false);
  const Vec2 seat = rider->GetSitPos(surface->SurfaceCollider.GetCollider2D(), {}, SurfaceCollider::SurfaceType::Chair);
  surface->OnReachedCollider(rider);
  CSTransform::SetXAndY(rider->transform(), seat.x, seat.y);
}

void LieOn(Ref<Character> rider, Ref<Node> vehicle) {
  const Ref<VudizSurface> surface = vehicle->GetComponentInChildren<VudizSurface>();
  if (!rider || !surface) return;
  rider->DepthSorting.AttachToParentDepthSorter(surface->node(), false);
  const Vec2 bed = rider->GetBedPos(surface->SurfaceCollider.GetCollider2D(), {}, surface->BedHeadSide);
  surface->OnReachedCollider(rider);
  CSTransform::SetXAndY(rider->transform(), bed.x, bed.y);
}

}  // namespace ParadeSeat
