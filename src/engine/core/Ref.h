#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace engine {

/// Refers to an `Object`, or to an interface that one implements, without owning it.
///
/// It tests false once the object is destroyed. The object's plain fields can still be read through it for a
/// while; after that, as when it is empty, going through it throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {
    if (!object) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      id_ = static_cast<const Object*>(object)->Id();
    } else {
      id_ = dynamic_cast<const Object&>(*object).Id();
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(Ref<U> other) : id_(other.Id()) {}

  /// The caller vouches that `id` is a T's.
  static Ref FromId(ObjectId id) {
    Ref ref;
    ref.id_ = id;
    return ref;
  }

  [[gnu::always_inline]] explicit operator bool() const {
    const Object* object = detail::Resolve(id_);
    return object && !object->IsDestroyed();
  }
  /// True only for an empty reference, not for one to a destroyed object.
  bool IsUnset() const { return id_.generation == 0; }

  T* operator->() const {
    Object* object = detail::Resolve(id_);
    if (!object)
      detail::ThrowFault(IsUnset() ? "Went through an empty Ref to " : "Went through an expired Ref to ", kName);
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(object);
    } else {
      return dynamic_cast<T*>(object);
    }
  }
  T& operator*() const { return *operator->(); }
  /// Null unless the object is alive. Not to be kept beyond a call.
  T* Get() const { return *this ? operator->() : nullptr; }

  /// Empty when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(detail::Resolve(id_)) ? Ref<U>::FromId(id_) : Ref<U>();
  }
  /// Whether the object is alive and a U.
  template <class U>
  bool Is() const {
    return static_cast<bool>(As<U>());
  }

  [[gnu::always_inline]] ObjectId Id() const { return id_; }

  // Identity, dead or alive. To ask whether there is an object, test the reference itself.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id_.index == other.Id().index && id_.generation == other.Id().generation;
  }
  template <class U>
  bool operator==(const U* object) const {
    return *this == Ref<const U>(object);
  }
  bool operator<(const Ref& other) const { return id_ < other.id_; }

 private:
  static constexpr std::string_view kName = TypeName<T>();

  ObjectId id_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(engine::Ref<T> ref) const { return size_t{ref.Id().generation} << 32 | ref.Id().index; }
};
