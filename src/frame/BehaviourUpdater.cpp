#include "frame/BehaviourUpdater.h"

DESCRIBE(BehaviourUpdater, Behaviour);

/// How many entries ahead the loop asks for a behaviour's first cache line, and then for the fields that its hook
/// reads, which the first line leads to.
constexpr size_t kReadAhead = 8;
constexpr size_t kFieldsAhead = 4;

BehaviourList::~BehaviourList() {
  // Statics go in no set order: a behaviour freed after this must not look for it.
  for (CountedBehaviour* behaviour : behaviours_) {
    if (behaviour) --behaviour->listings_;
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
  tokens_.push_back(token);
  behaviours_.push_back(alive);
  ids_.push_back(behaviour.Id());
}

void BehaviourList::Erase(size_t index) {
  tokens_.erase(tokens_.begin() + static_cast<std::ptrdiff_t>(index));
  behaviours_.erase(behaviours_.begin() + static_cast<std::ptrdiff_t>(index));
  ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool BehaviourList::Remove(Ref<CountedBehaviour> behaviour) {
  const int index = IndexOf(behaviour.Id());
  if (index < 0) return false;
  if (CountedBehaviour* listed = behaviours_[index]) --listed->listings_;
  Erase(static_cast<size_t>(index));
  return true;
}

bool BehaviourList::Contains(Ref<CountedBehaviour> behaviour) const { return IndexOf(behaviour.Id()) >= 0; }

Ref<CountedBehaviour> BehaviourList::operator[](int index) const {
  if (index < 0 || index >= Count()) detail::ThrowBadIndex(index, ids_.size());
  return Ref<CountedBehaviour>::FromId(ids_[index]);
}

int BehaviourList::IndexOf(ObjectId id) const {
  for (size_t i = 0; i < ids_.size(); ++i) {
    if (ids_[i] == id) return static_cast<int>(i);
  }
  return -1;
}

void BehaviourList::Run(void (CountedBehaviour::*hook)()) {
  bool sawDestroyed = false;
  const std::vector<uint8_t>& resting = Resting();
  // An empty entry has token 0, which never rests, so that it is dropped.
  const auto rests = [&](size_t i) { return resting[tokens_[i]] != 0; };
  for (size_t i = 0; i < tokens_.size(); ++i) {
    if (i + kReadAhead < tokens_.size() && !rests(i + kReadAhead)) __builtin_prefetch(behaviours_[i + kReadAhead]);
    if (i + kFieldsAhead < tokens_.size() && !rests(i + kFieldsAhead)) {
      if (const CountedBehaviour* ahead = behaviours_[i + kFieldsAhead]) ahead->PrefetchFor(hook);
    }
    if (rests(i)) continue;
    CountedBehaviour* behaviour = behaviours_[i];
    if (behaviour && !behaviour->IsDestroyed()) {
      Guarded([&] { (behaviour->*hook)(); });
    } else {
      sawDestroyed = true;
    }
  }
  if (!sawDestroyed) return;
  size_t kept = 0;
  for (size_t i = 0; i < tokens_.size(); ++i) {
    CountedBehaviour* behaviour = behaviours_[i];
    if (!behaviour) continue;
    if (behaviour->IsDestroyed()) {
      --behaviour->listings_;
      continue;
    }
    tokens_[kept] = tokens_[i];
    behaviours_[kept] = behaviour;
    ids_[kept] = ids_[i];
    ++kept;
  }
  tokens_.resize(kept);
  behaviours_.resize(kept);
  ids_.resize(kept);
}

void BehaviourList::Forget(const CountedBehaviour& behaviour) {
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    if (behaviours_[i] != &behaviour) continue;
    behaviours_[i] = nullptr;
    tokens_[i] = 0;
  }
}

void BehaviourUpdater::Tick() { TickBehaviours.Run(&CountedBehaviour::ManagedTick); }

void BehaviourUpdater::LateTick() { LateTickBehaviours.Run(&CountedBehaviour::ManagedLateTick); }

void BehaviourUpdater::PhysicsTick() { PhysicsTickBehaviours.Run(&CountedBehaviour::ManagedPhysicsTick); }
