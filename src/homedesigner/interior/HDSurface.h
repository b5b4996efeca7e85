#pragma once

#include "homedesigner/geometry/HQuad.h"

/// What a piece of furniture stands or hangs on.
enum class HDSurfType { Floor = 0, Wall = 1 };

/// A wall or floor as horizontal quads, in the vudiz's coordinates.
class IHDSurface {
 public:
  virtual ~IHDSurface() = default;
  virtual bool MatchesType(HDSurfType type) const = 0;
  virtual const List<HQuads::HQuad>& HQuads() const = 0;
};

/// A rectangle of the room that keeps the furniture of one kind of surface out.
class ISurfaceObstructor {
 public:
  virtual ~ISurfaceObstructor() = default;
  virtual Rect GetVudizCollisionRect() const = 0;
  virtual HDSurfType SurfaceType() const = 0;
  /// Even furniture that ignores collisions keeps out of it.
  virtual bool CantIgnore() const = 0;
};
