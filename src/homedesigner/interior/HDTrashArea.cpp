#include "homedesigner/interior/HDTrashArea.h"

#include "frame/BehaviourUpdater.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "placement/Draggable.h"

DESCRIBE(HDTrashArea, CountedBehaviour, TrashSpot, minSqrDist, activationDelay);

void HDTrashArea::OnActivate() { BehaviourUpdater::TickBehaviours.Add(this); }

void HDTrashArea::OnDeactivate() { BehaviourUpdater::TickBehaviours.Remove(this); }

void HDTrashArea::ManagedTick() {
  const bool isDragging = HDSceneManager::Instance()->IsEditModeActive() && !Draggable::CurrentlyDraggedObjects.Empty();
  timeSinceActivated_ = isDragging || Time::Now() < keepItOpenUntilTime_ ? timeSinceActivated_ + Time::Delta() : 0;
}

bool HDTrashArea::IsTransformInsideArea(Ref<Node> other) const {
  return SqrLength(XY(other->Position() - transform()->Position())) < minSqrDist;
}

void HDTrashArea::KeepItOpenFor(float seconds) {
  keepItOpenUntilTime_ = std::max(keepItOpenUntilTime_, Time::Now() + seconds);
}
