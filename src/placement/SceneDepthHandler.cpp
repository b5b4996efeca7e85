/*
 * Gathers the requests that depth sorters make during a frame in five queues and works them off
 * together in LateTick. The queues are linked through nodes that the sorters themselves own.
 * Thickness comes first, then sorting, attaching, detaching and the late attaches, and the slabs
 * are assigned after all of these, if a pass found that depths must change.
 */
#include "placement/SceneDepthHandler.h"

#include "placement/DepthSort.h"

DESCRIBE(SceneDepthHandler, Behaviour, IsSortZEnabled, ShouldAdjustFarPlane);
EXECUTION_ORDER(SceneDepthHandler, 1000);

Ref<SceneDepthHandler> SceneDepthHandler::Instance() {
  if (!instance_) instance_ = Scenes::Find<SceneDepthHandler>();
  if (!instance_) instance_ = Node::Create("_scene_depth_handler")->AddComponent<SceneDepthHandler>();
  return instance_;
}

void SceneDepthHandler::Die() {
  // The handler is forgotten before its queues are emptied, so the next call of Instance looks for
  // one in the scene again or makes it.
  SceneDepthHandler* handler = std::exchange(instance_, nullptr).Get();
  if (!handler) return;
  for (Queue* queue : {&handler->pendingThickness_, &handler->pendingSort_, &handler->pendingAttach_,
                       &handler->pendingDetach_, &handler->pendingAttachLater_}) {
    queue->Clear();
  }
}

void SceneDepthHandler::AddToPendingAttach(DepthSort& sorter, bool later) {
  later ? Enqueue(pendingAttachLater_, sorter.attachLaterNode_) : Enqueue(pendingAttach_, sorter.attachNode_);
}

void SceneDepthHandler::AddToPendingDetach(DepthSort& sorter) { Enqueue(pendingDetach_, sorter.detachNode_); }

void SceneDepthHandler::AddToPendingSort(DepthSort& sorter) { Enqueue(pendingSort_, sorter.sortNode_); }

void SceneDepthHandler::AddToPendingThickness(DepthSort& sorter) { Enqueue(pendingThickness_, sorter.thicknessNode_); }

void SceneDepthHandler::Enqueue(Queue& queue, Queue::ListNode& node) {
  if (isDisabled_) return;
  isDirty = true;
  queue.Add(node);
}

/// Newest first. What a step adds to the queue that is being run is dropped with it.
template <class Step>
void SceneDepthHandler::RunPass(Queue& queue, Step step) {
  for (Queue::ListNode* node = queue.FirstNode; node; node = node->Next) {
    if (DepthSort* sorter = node->value.Get()) Guarded([&] { std::invoke(step, *sorter); });
  }
  queue.Clear();
}

void SceneDepthHandler::LateTick() {
  if (!isDirty || isDisabled_) return;
  // Cleared before the passes, so that a step which queues work for a pass already done sets it
  // again, and the work runs at the next call.
  isDirty = false;
  RunPass(pendingThickness_, [this](DepthSort& sorter) {
    if (!sorter.IsInBaseDepthHandlers()) return;
    shouldUpdateZ_ = true;
    sorter.GrowHierarchy();
  });
  // One changed sort is enough to set the flag, and |= still sorts the nodes that follow.
  RunPass(pendingSort_,
          [this](DepthSort& sorter) { shouldUpdateZ_ |= DepthSort::BaseDepthHandlers.Sort(sorter.baseNode_); });
  RunPass(pendingAttach_, &DepthSort::FinishAttach);
  RunPass(pendingDetach_, &DepthSort::FinishDetach);
  RunPass(pendingAttachLater_, &DepthSort::FinishAttach);
  // While IsSortZEnabled is off, the exchange is not reached, so the request for new slabs is
  // kept.
  if (IsSortZEnabled && std::exchange(shouldUpdateZ_, false)) DepthSort::AssignSlabs(ShouldAdjustFarPlane);
}
