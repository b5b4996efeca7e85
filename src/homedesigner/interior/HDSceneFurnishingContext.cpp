/*
 * Keeps the lists of running drags and active obstructors, and raises an event when the last drag
 * ends or the obstructors change.
 */
#include "homedesigner/interior/HDSceneFurnishingContext.h"

#include "homedesigner/interior/HDSurface.h"

void HDSceneFurnishingContext::RegisterEndDrag(ObjectId drag) {
  beingDragged_.Remove(drag);
  // Also raised for a drag that was never registered, if no other is running.
  if (beingDragged_.Empty()) OnLastDragEnded.Raise();
}

void HDSceneFurnishingContext::AddActiveObstructor(const ISurfaceObstructor* obstructor) {
  const auto* object = dynamic_cast<const Object*>(obstructor);
  // The owner lets ListActiveObstructors leave out an obstructor whose object is gone. One that is
  // not an Object has no owner and is never listed.
  activeObstructors_.Add({obstructor, object ? Ref<Object>::FromId(object->Id()) : Ref<Object>()});
  OnActiveObstructorsChange.Raise(obstructor);
}

void HDSceneFurnishingContext::RemoveActiveObstructor(const ISurfaceObstructor* obstructor) {
  for (int i = 0; i < activeObstructors_.Count(); ++i) {
    if (activeObstructors_[i].obstructor != obstructor) continue;
    activeObstructors_.RemoveAt(i);
    break;
  }
  OnActiveObstructorsChange.Raise(obstructor);
}

List<const ISurfaceObstructor*> HDSceneFurnishingContext::ListActiveObstructors() const {
  List<const ISurfaceObstructor*> live;
  for (const Entry& entry : activeObstructors_) {
    if (entry.owner) live.Add(entry.obstructor);
  }
  return live;
}
