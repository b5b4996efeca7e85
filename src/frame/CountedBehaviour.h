#pragma once

#include "engine/Engine.h"

/// The base of nearly every behaviour of the game. It counts the routines that are started through it, so that a
/// scene load can wait for them, and has the hooks that `BehaviourUpdater` calls.
class CountedBehaviour : public Behaviour {
 public:
  CountedBehaviour() = default;
  CountedBehaviour(const CountedBehaviour&) = delete;
  ~CountedBehaviour() override;

  // Called only while the behaviour is in the matching list of `BehaviourUpdater`. Subclasses add themselves in
  // `OnActivate` and remove themselves in `OnDeactivate`.
  virtual void ManagedTick() {}
  virtual void ManagedLateTick() {}
  virtual void ManagedPhysicsTick() {}

  using ManagedHook = void (CountedBehaviour::*)();
  /// Asks for the memory that `hook` will read, a few entries before the list calls it, so that a crowded list does
  /// not wait on each behaviour in turn. It only names addresses: it changes nothing, and reads nothing that may be
  /// gone.
  virtual void PrefetchFor(ManagedHook /*hook*/) const {}

  /// Back into the walks of the managed lists, from the entry that the walk comes to next.
  void Wake();
  bool IsResting() const;
  /// Wakes every behaviour that rests, when what they rest on may have changed for all of them.
  static void WakeAll();

  /// Returns the handle to await, or to give to `StopCountedRoutine`. On an inactive node nothing starts or counts.
  Routine StartCountedRoutine(Routine routine);
  /// Takes what `StartCountedRoutine` returned. Any other handle is ignored.
  void StopCountedRoutine(const Routine& handle);
  /// Takes what `StartCountedRoutine` was given.
  void StopCountedRoutineByEnumerator(const Routine& routine);
  /// The one started last is stopped first.
  void StopCountedRoutines();

  static void StopAllCountedRoutines();
  /// A routine that ended because its node was switched off counts until it is stopped or its host destroyed.
  static int AmountOfRunningRoutines() { return totalRoutineCount_; }

 protected:
  /// Overrides call this.
  void OnDestroyed() override;
  /// Leaves the walks of the managed lists, keeping its places in them, until `Wake`. Only for a behaviour whose
  /// managed hooks provably do nothing until something wakes it: skipping them must change nothing.
  void Rest();
  /// For `PrefetchFor`: asks for the cache line of each field.
  template <class... Field>
  static void Prefetch(const Field&... fields) {
    (__builtin_prefetch(&fields), ...);
  }

 private:
  friend class BehaviourList;

  struct CountedRoutine {
    Routine Handle;
    Routine Enumerator;
  };

  Routine CountedRoutineIE(Routine routine);
  /// Drops the first record whose `member` is `routine`, and returns its body.
  Routine Uncount(Routine CountedRoutine::* member, const Routine& routine);

  static inline int totalRoutineCount_ = 0;
  List<CountedRoutine> countedRoutines_;
  int listings_ = 0;        ///< Entries in the lists of `BehaviourUpdater`.
  uint32_t restToken_ = 0;  ///< Its flag among the lists' resting ones, from its first listing on; 0 before.
};
