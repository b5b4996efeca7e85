#pragma once

#include "engine/Engine.h"
#include "engine/render/PropertyBlock.h"

class GlobeMapScroller;
class SkewableMapObject;

/// Bends every skewable object of the map once a frame, with the movement of the strip.
class SkewableMapObjectManager : public Behaviour {
 public:
  Ref<GlobeMapScroller> scroller;

  void AddSkewableMapObject(Ref<SkewableMapObject> object);
  void RemoveSkewableMapObject(Ref<SkewableMapObject> object) { objects.Remove(object); }
  const List<Ref<SkewableMapObject>>& GetObjects() const { return objects; }
  void UpdateSkew();

 private:
  List<Ref<SkewableMapObject>> objects;
  PropertyBlock propertyBlock;  ///< Serves every object in turn.
};
