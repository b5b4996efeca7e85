/*
 * Keeps a record of each counted routine and a total over all behaviours, and switches a
 * behaviour's flag in the table that the managed lists read. A counted routine runs inside a
 * wrapper that awaits it: callers hold the wrapper as handle, while the record links it to the
 * body. Whether the body ends by itself or is stopped, the record leaves through `Uncount`, which
 * keeps the total in step.
 */
#include "frame/CountedBehaviour.h"

#include "frame/BehaviourUpdater.h"

DESCRIBE(CountedBehaviour, Behaviour);

CountedBehaviour::~CountedBehaviour() {
  // Walking the three lists is needed only while some entry still points here.
  if (listings_ > 0) {
    for (BehaviourList* list : {&BehaviourUpdater::TickBehaviours, &BehaviourUpdater::LateTickBehaviours,
                                &BehaviourUpdater::PhysicsTickBehaviours})
      list->Forget(*this);
  }
  // Given back only after the entries have let go of it, since a flag that is handed out again
  // would otherwise govern the entries of two behaviours.
  if (restToken_ != 0) BehaviourList::GiveBackToken(restToken_);
}

void CountedBehaviour::Rest() {
  // Token 0 means never listed. Its flag must stay clear, because the entries of freed behaviours
  // share it.
  if (restToken_ != 0) BehaviourList::Resting()[restToken_] = 1;
}

void CountedBehaviour::Wake() {
  if (restToken_ != 0) BehaviourList::Resting()[restToken_] = 0;
}

bool CountedBehaviour::IsResting() const { return restToken_ != 0 && BehaviourList::Resting()[restToken_] != 0; }

void CountedBehaviour::WakeAll() {
  std::vector<uint8_t>& resting = BehaviourList::Resting();
  std::ranges::fill(resting, 0);
}

Routine CountedBehaviour::StartCountedRoutine(Routine routine) {
  Routine handle = StartRoutine(CountedRoutineIE(routine));
  // A record without a handle could never be stopped, and would hold up every later scene load.
  if (!handle || IsDestroyed()) return handle;
  // Record and total go up together here and come down together in `Uncount`.
  countedRoutines_.Add({handle, routine});
  ++totalRoutineCount_;
  return handle;
}

void CountedBehaviour::StopCountedRoutine(const Routine& handle) { Uncount(&CountedRoutine::Handle, handle).Stop(); }

void CountedBehaviour::StopCountedRoutineByEnumerator(const Routine& routine) {
  Uncount(&CountedRoutine::Enumerator, routine).Stop();
}

// Ends because each stop removes a record. The handle is copied first, as the record that holds it
// is erased on the way.
void CountedBehaviour::StopCountedRoutines() {
  while (!countedRoutines_.Empty()) StopCountedRoutine(Routine(countedRoutines_.Last().Handle));
}

void CountedBehaviour::StopAllCountedRoutines() {
  for (Ref<CountedBehaviour> behaviour : Scenes::FindAllLoaded<CountedBehaviour>()) behaviour->StopCountedRoutines();
  // Also clears what was counted by behaviours that the search did not return.
  totalRoutineCount_ = 0;
}

void CountedBehaviour::OnDestroyed() {
  // Its entries are dropped by the next walk that comes to them.
  Wake();
  StopCountedRoutines();
}

Routine CountedBehaviour::CountedRoutineIE(Routine routine) {
  StartRoutine(routine);
  co_await routine;
  // Finds nothing when a stop has already removed the record, so the routine is not counted down
  // twice.
  Uncount(&CountedRoutine::Enumerator, routine);
}

Routine CountedBehaviour::Uncount(Routine CountedRoutine::* member, const Routine& routine) {
  int index = countedRoutines_.FindIndex([&](const CountedRoutine& record) { return record.*member == routine; });
  if (index < 0) return {};
  Routine body = countedRoutines_[index].Enumerator;
  countedRoutines_.RemoveAt(index);
  // After `StopAllCountedRoutines` has set the total to 0, a record left elsewhere may still be
  // removed; the floor keeps that from giving -1.
  totalRoutineCount_ = std::max(totalRoutineCount_ - 1, 0);
  return body;
}
