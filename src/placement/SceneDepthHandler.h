#pragma once

#include "engine/Engine.h"
#include "frame/QuickList.h"

class DepthSort;

/// Does the depth work that the sorters have queued, once, at the end of the frame.
class SceneDepthHandler : public Behaviour {
 public:
  /// The scene's handler, which is made if there is none.
  static Ref<SceneDepthHandler> Instance();
  /// Drops the queued work, and forgets the handler.
  static void Die();

  bool IsSortZEnabled = true;
  bool ShouldAdjustFarPlane = false;  ///< Keeps the camera's far plane just behind the last slab.
  bool isDirty = false;               ///< Work is queued.

  void AddToPendingAttach(DepthSort& sorter, bool later);
  void AddToPendingDetach(DepthSort& sorter);
  void AddToPendingSort(DepthSort& sorter);
  void AddToPendingThickness(DepthSort& sorter);

  /// While it is disabled, requests are dropped.
  void Disable() { isDisabled_ = true; }
  void Enable() { isDisabled_ = false; }

  /// May be called to have the work done now.
  void LateTick() override;

 protected:
  void OnDeactivate() override { Die(); }

 private:
  using Queue = QuickList<Ref<DepthSort>>;

  void Enqueue(Queue& queue, Queue::ListNode& node);
  template <class Step>
  static void RunPass(Queue& queue, Step step);

  static inline Ref<SceneDepthHandler> instance_;
  Queue pendingThickness_, pendingSort_, pendingAttach_, pendingDetach_, pendingAttachLater_;
  bool shouldUpdateZ_ = false;
  bool isDisabled_ = false;
};
