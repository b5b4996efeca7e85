#pragma once

#include <cstdint>

namespace engine {

class Object;

/// A place in the table of objects. The generation changes when its object is freed.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  ///< 0 only in the empty id.

  auto operator<=>(const ObjectId&) const = default;
};

namespace detail {

struct Slot {
  Object* object;
  uint32_t generation;
  uint32_t pins;  ///< Routines whose code is a method of the object.
};

extern Slot* slots;

/// The object, destroyed or not, while its memory lasts.
[[gnu::always_inline]] inline Object* Resolve(ObjectId id) {
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

class Cloner;
class Lifetime;

}  // namespace detail

/// Anything that a `Ref` can refer to, that can subscribe to an event, and whose methods can be routines: nodes,
/// components, assets, the parts that components embed, and long-lived services. A part dies with its owner.
class Object {
 public:
  Object();
  /// A copy is another object: identity is neither copied nor assigned.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  [[gnu::always_inline]] bool IsDestroyed() const { return whole_->destroyed_; }
  [[gnu::always_inline]] ObjectId Id() const { return id_.generation != 0 ? id_ : AssignId(); }

 private:
  friend class detail::Cloner;
  friend class detail::Lifetime;

  ObjectId AssignId() const;

  Object* whole_;                   ///< The component or asset that embeds this part, or else itself.
  mutable Object* copy_ = nullptr;  ///< Set only during cloning.
  mutable ObjectId id_;             ///< Assigned when first asked for; most parts never are.
  bool destroyed_ = false;
};

}  // namespace engine
