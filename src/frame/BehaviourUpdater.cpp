#include "frame/BehaviourUpdater.h"

DESCRIBE(BehaviourUpdater, Behaviour);

/// How many entries ahead the loop asks for a behaviour's first cache line, and then for the fields that its hook
/// reads, which the first line leads to.
constexpr size_t kReadAhead = 8;
constexpr size_t kFieldsAhead = 4;

BehaviourList::~BehaviourList() {
  // Statics go in no set order: a behaviour freed after this must not look for it.
  for (const Entry& entry : entries_) {
    if (entry.Behaviour) --entry.Behaviour->listings_;
  }
}

std::vector<uint8_t>& BehaviourList::Resting() {
  // Token 0 is that of no behaviour, and never rests.
  static auto* flags = new std::vector<uint8_t>(1, 0);
  return *flags;
}

namespace {
std::vector<uint32_t>& FreeTokens() {
  static auto* tokens = new std::vector<uint32_t>;
  return *tokens;
}
}  // namespace

uint32_t BehaviourList::TakeToken() {
  std::vector<uint32_t>& free = FreeTokens();
  if (free.empty()) {
    Resting().push_back(0);
    return static_cast<uint32_t>(Resting().size() - 1);
  }
  const uint32_t token = free.back();
  free.pop_back();
  return token;
}

void BehaviourList::GiveBackToken(uint32_t token) {
  Resting()[token] = 0;
  FreeTokens().push_back(token);
}

void BehaviourList::Add(Ref<CountedBehaviour> behaviour) {
  CountedBehaviour* alive = behaviour.Get();
  uint32_t token = 0;
  if (alive) {
    ++alive->listings_;
    if (alive->restToken_ == 0) alive->restToken_ = TakeToken();
    token = alive->restToken_;
    // A behaviour that is listed anew is called from the next walk on.
    Resting()[token] = 0;
  }
  entries_.push_back({alive, behaviour.Id(), token});
}

bool BehaviourList::Remove(Ref<CountedBehaviour> behaviour) {
  const int index = IndexOf(behaviour.Id());
  if (index < 0) return false;
  if (CountedBehaviour* listed = entries_[index].Behaviour) --listed->listings_;
  entries_.erase(entries_.begin() + index);
  return true;
}

bool BehaviourList::Contains(Ref<CountedBehaviour> behaviour) const { return IndexOf(behaviour.Id()) >= 0; }

Ref<CountedBehaviour> BehaviourList::operator[](int index) const {
  if (index < 0 || index >= Count()) detail::ThrowBadIndex(index, entries_.size());
  return Ref<CountedBehaviour>::FromId(entries_[index].Id);
}

int BehaviourList::IndexOf(ObjectId id) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].Id == id) return static_cast<int>(i);
  }
  return -1;
}

void BehaviourList::Run(void (CountedBehaviour::*hook)()) {
  bool sawDestroyed = false;
  const std::vector<uint8_t>& resting = Resting();
  // An empty entry is not resting, so that it is dropped.
  const auto rests = [&](const Entry& entry) { return entry.Behaviour && resting[entry.Token]; };
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (i + kReadAhead < entries_.size() && !rests(entries_[i + kReadAhead]))
      __builtin_prefetch(entries_[i + kReadAhead].Behaviour);
    if (i + kFieldsAhead < entries_.size() && !rests(entries_[i + kFieldsAhead])) {
      if (const CountedBehaviour* ahead = entries_[i + kFieldsAhead].Behaviour) ahead->PrefetchFor(hook);
    }
    if (rests(entries_[i])) continue;
    CountedBehaviour* behaviour = entries_[i].Behaviour;
    if (behaviour && !behaviour->IsDestroyed()) {
      Guarded([&] { (behaviour->*hook)(); });
    } else {
      sawDestroyed = true;
    }
  }
  if (!sawDestroyed) return;
  std::erase_if(entries_, [](const Entry& entry) {
    if (!entry.Behaviour) return true;
    if (!entry.Behaviour->IsDestroyed()) return false;
    --entry.Behaviour->listings_;
    return true;
  });
}

void BehaviourList::Forget(const CountedBehaviour& behaviour) {
  for (Entry& entry : entries_) {
    if (entry.Behaviour == &behaviour) entry.Behaviour = nullptr;
  }
}

void BehaviourUpdater::Tick() { TickBehaviours.Run(&CountedBehaviour::ManagedTick); }

void BehaviourUpdater::LateTick() { LateTickBehaviours.Run(&CountedBehaviour::ManagedLateTick); }

void BehaviourUpdater::PhysicsTick() { PhysicsTickBehaviours.Run(&CountedBehaviour::ManagedPhysicsTick); }
