#include "engine/core/Lifetime.h"

#include <deque>
#include <vector>

#include "engine/core/Scheduler.h"

namespace engine {
namespace detail {
namespace {

Slot emptySlot{nullptr, 0, 0};

/// A dead object, and the frame in which it died.
struct Grave {
  Object* object;
  uint64_t frame;
};

struct ObjectTable {
  std::vector<Slot> slots{emptySlot};
  std::vector<uint32_t> freeSlots;
  std::deque<Grave> graveyard;  ///< Oldest first.
  uint64_t frame = 0;
};

// Never destroyed: static objects come and go on either side of main.
ObjectTable& Objects() {
  static auto& table = *new ObjectTable;
  return table;
}

}  // namespace

constinit Slot* slots = &emptySlot;
constinit Lifetime::Site* Lifetime::site_ = nullptr;

Lifetime::Site::Site(size_t size) : memory(::operator new(size)), size(size), outer(std::exchange(site_, this)) {}

Lifetime::Site::~Site() {
  site_ = outer;
  if (memory) ::operator delete(memory);
}

Object* Lifetime::WholeAround(const void* address) {
  const Site* site = site_;
  if (!site || reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(site->memory) >= site->size) {
    return nullptr;
  }
  return site->whole;
}

void Lifetime::Bury(Object* object) {
  auto& table = Objects();
  if (!std::exchange(object->destroyed_, true)) table.graveyard.push_back({object, table.frame});
}

void Lifetime::CountFrame() { ++Objects().frame; }

void Lifetime::TrimGraveyard(size_t keep, uint64_t longestFrames) {
  auto& table = Objects();
  auto& graveyard = table.graveyard;
  for (size_t left = graveyard.size(); left > 0; --left) {
    const Grave grave = graveyard.front();
    if (graveyard.size() <= keep && table.frame - grave.frame < longestFrames) break;
    graveyard.pop_front();
    if (slots[grave.object->id_.index].pins > 0) {
      graveyard.push_back({grave.object, table.frame});  // Its routine may still read it.
    } else {
      delete grave.object;
    }
  }
}

size_t Lifetime::GraveyardSize() { return Objects().graveyard.size(); }

size_t Lifetime::ObjectCount() { return Objects().slots.size() - 1 - Objects().freeSlots.size(); }

}  // namespace detail

Object::Object() : whole_(this) {
  auto* site = detail::Lifetime::site_;
  if (!site || reinterpret_cast<uintptr_t>(this) - reinterpret_cast<uintptr_t>(site->memory) >= site->size) return;
  // Bases are constructed before members, so the first object to appear in the memory is the whole.
  if (!site->whole) site->whole = this;
  whole_ = site->whole;
}

Object::~Object() {
  if (id_.generation == 0) return;
  // Only an object that the engine does not own can be freed under its routines.
  if (detail::slots[id_.index].pins > 0) detail::Scheduler::StopMethodsOf(id_);
  detail::Slot& slot = detail::slots[id_.index];
  slot = {nullptr, slot.generation + 1, 0};
  if (slot.generation != 0) detail::Objects().freeSlots.push_back(id_.index);
}

ObjectId Object::AssignId() const {
  auto& table = detail::Objects();
  if (table.freeSlots.empty()) {
    table.freeSlots.push_back(table.slots.size());
    table.slots.push_back({nullptr, 1, 0});
    detail::slots = table.slots.data();
  }
  uint32_t index = table.freeSlots.back();
  table.freeSlots.pop_back();
  table.slots[index].object = const_cast<Object*>(this);
  return id_ = {index, table.slots[index].generation};
}

}  // namespace engine
