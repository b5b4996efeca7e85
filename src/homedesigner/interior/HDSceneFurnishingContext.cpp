#include "homedesigner/interior/HDSceneFurnishingContext.h"

void HDSceneFurnishingContext::RegisterEndDrag(ObjectId drag) {
  beingDragged_.Remove(drag);
  if (beingDragged_.Empty()) OnLastDragEnded.Raise();
}

void HDSceneFurnishingContext::AddActiveObstructor(const ISurfaceObstructor* obstructor) {
  activeObstructors_.Add(obstructor);
  OnActiveObstructorsChange.Raise(obstructor);
}

void HDSceneFurnishingContext::RemoveActiveObstructor(const ISurfaceObstructor* obstructor) {
  activeObstructors_.Remove(obstructor);
  OnActiveObstructorsChange.Raise(obstructor);
}
