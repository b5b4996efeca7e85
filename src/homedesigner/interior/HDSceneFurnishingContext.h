#pragma once

#include "engine/Engine.h"

class ISurfaceObstructor;

/// An interior's registry of what furniture must keep out of, and of the drags under way.
class HDSceneFurnishingContext {
 public:
  Event<> OnLastDragEnded;
  Event<const ISurfaceObstructor*> OnActiveObstructorsChange;  ///< With the one added or removed.

  /// `drag` is any object that stands for one drag.
  void RegisterStartDrag(ObjectId drag) { beingDragged_.Add(drag); }
  void RegisterEndDrag(ObjectId drag);
  bool IsDraggingInProgress() const { return !beingDragged_.Empty(); }

  const List<const ISurfaceObstructor*>& ListActiveObstructors() const { return activeObstructors_; }
  /// An obstructor added twice is listed twice.
  void AddActiveObstructor(const ISurfaceObstructor* obstructor);
  /// Its first entry, if it has one; the change is told either way.
  void RemoveActiveObstructor(const ISurfaceObstructor* obstructor);

 private:
  List<ObjectId> beingDragged_;
  List<const ISurfaceObstructor*> activeObstructors_;  ///< Each removes itself before it goes.
};
