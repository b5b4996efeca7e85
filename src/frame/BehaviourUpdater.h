#pragma once

#include <vector>

#include "frame/CountedBehaviour.h"

/// Behaviours whose managed hook runs once per frame or step, in order. It may hold one more than once.
///
/// Each entry keeps the behaviour's address beside its reference, so that the loop tells whether it is alive from
/// the behaviour's own memory, which the call reads anyway. A behaviour that is freed while listed leaves its
/// entries empty. Each entry also names the behaviour's flag in a small table of those that rest, which the loop
/// reads instead of the behaviour: a resting one is passed over without touching its memory, and keeps its place.
/// The entries are kept as three arrays side by side, so that a walk over a list that mostly rests reads four bytes
/// of each entry, its flag's number, and the address only of those that do not rest.
class BehaviourList {
 public:
  BehaviourList() = default;
  BehaviourList(const BehaviourList&) = delete;
  BehaviourList& operator=(const BehaviourList&) = delete;
  ~BehaviourList();

  void Add(Ref<CountedBehaviour> behaviour);
  /// The first entry of it. False when there is none.
  bool Remove(Ref<CountedBehaviour> behaviour);
  bool Contains(Ref<CountedBehaviour> behaviour) const;
  int Count() const { return static_cast<int>(tokens_.size()); }
  Ref<CountedBehaviour> operator[](int index) const;

  /// Calls the hook of each entry, reading the length before each call, so that one added meanwhile is called
  /// too. Entries of destroyed behaviours are skipped, and dropped at the end.
  void Run(void (CountedBehaviour::*hook)());
  /// Empties the entries of a behaviour that is being freed.
  void Forget(const CountedBehaviour& behaviour);

 private:
  friend class CountedBehaviour;

  /// One flag for each listed behaviour, shared by all lists: set while it rests. Never freed, as behaviours may
  /// outlive the lists at exit.
  static std::vector<uint8_t>& Resting();
  static uint32_t TakeToken();
  static void GiveBackToken(uint32_t token);

  int IndexOf(ObjectId id) const;
  void Erase(size_t index);

  // One of each for every entry, in the order of the list.
  std::vector<uint32_t> tokens_;               ///< The behaviour's flag in `Resting`; 0, which never rests, once freed.
  std::vector<CountedBehaviour*> behaviours_;  ///< Null once freed.
  std::vector<ObjectId> ids_;
};

/// Calls the managed hooks of the listed behaviours, in list order. Every scene holds one.
///
/// The lists outlive scenes and may hold duplicates. A behaviour appended during a pass is called in that pass.
class BehaviourUpdater : public Behaviour {
 public:
  static inline BehaviourList TickBehaviours;
  static inline BehaviourList LateTickBehaviours;
  static inline BehaviourList PhysicsTickBehaviours;

 private:
  void Tick() override;
  void LateTick() override;
  void PhysicsTick() override;
};
