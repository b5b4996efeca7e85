#pragma once

#include "homedesigner/interior/HDSurface.h"

class CollisionArea;

/// A fixed rectangle of a room, such as a window or a radiator, where furniture of one kind of surface may not go,
/// even furniture that ignores other pieces.
class HDSurfaceObstructor : public Behaviour, public ISurfaceObstructor {
 public:
  Ref<CollisionArea> collisionArea;  ///< The one beside it, unless set.
  HDSurfType surfaceType = HDSurfType::Wall;

  Rect GetVudizCollisionRect() const override;
  HDSurfType SurfaceType() const override { return surfaceType; }
  bool CantIgnore() const override { return true; }
  bool IsRegistered() const { return isRegistered; }

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  void Register();

  bool isRegistered = false;
};
