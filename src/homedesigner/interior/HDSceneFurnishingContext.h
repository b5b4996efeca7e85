#pragma once

#include "engine/Engine.h"

class HDFurnishableSurface;
class HDFurniture;
class HDPaintableSurface;
class ISurfaceObstructor;

/// An interior's registry of what furniture must keep out of, and of the drags under way.
class HDSceneFurnishingContext {
 public:
  List<Ref<HDFurniture>> AllFurnitures;
  List<Ref<HDFurnishableSurface>> AllSurfaces;  ///< What furniture stands or hangs on.
  List<Ref<HDPaintableSurface>> AllPaintableSurfaces;

  Event<> OnLastDragEnded;
  Event<const ISurfaceObstructor*> OnActiveObstructorsChange;  ///< With the one added or removed.

  /// `drag` is any object that stands for one drag. A drag that is running already is not counted again, since only
  /// one end follows.
  void RegisterStartDrag(ObjectId drag) {
    if (!beingDragged_.Contains(drag)) beingDragged_.Add(drag);
  }
  void RegisterEndDrag(ObjectId drag);
  bool IsDraggingInProgress() const { return !beingDragged_.Empty(); }
  const List<ObjectId>& BeingDragged() const { return beingDragged_; }

  /// Those whose behaviour still lives.
  List<const ISurfaceObstructor*> ListActiveObstructors() const;
  /// An obstructor added twice is listed twice.
  void AddActiveObstructor(const ISurfaceObstructor* obstructor);
  /// Its first entry, if it has one; the change is told either way.
  void RemoveActiveObstructor(const ISurfaceObstructor* obstructor);

 private:
  List<ObjectId> beingDragged_;
  struct Entry {
    const ISurfaceObstructor* obstructor;
    Ref<Object> owner;  ///< The behaviour that it is.
  };
  List<Entry> activeObstructors_;
};
