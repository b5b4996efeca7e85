/*
 * Turns an item to an angle when it is dragged in and back to 0 when it leaves. The way back does
 * not ask for a drag, so an item released inside is still straightened.
 */
#include "objects/TiltItemArea.h"

#include "objects/Item.h"

DESCRIBE(TiltItemArea, EventAreaBase, angle, timeToRotate, onlyContainerAttachables, maxWidthOfItem);

void TiltItemArea::EnterEvent(Ref<PlaysetObject> object) {
  EventAreaBase::EnterEvent(object);
  if (object->Drag.IsDragging()) Tilt(object.As<Item>(), angle);
}

void TiltItemArea::ExitEvent(Ref<PlaysetObject> object) {
  EventAreaBase::ExitEvent(object);
  Tilt(object.As<Item>(), 0);
}

void TiltItemArea::Tilt(Ref<Item> item, float degrees) const {
  if (!item || (maxWidthOfItem > 0 && item->GroundBox()->GetWidth() > maxWidthOfItem)) return;
  if (onlyContainerAttachables && !item->Attachable.AttachToContainer) return;
  // Ends a turn still under way, so that a quick exit does not leave two routines setting the
  // angle.
  item->StopAllRoutinesAndCleanDelegates();
  item->StopAllRoutines();
  // Not counted, so that a release does not leave the item half turned.
  item->StartRoutine(item->LerpAngle(degrees, timeToRotate, true, true));
}
