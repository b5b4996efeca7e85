/*
 * Wraps a `std::shared_ptr` so that going through an empty one raises a fault instead of being
 * undefined; ownership and equality are those of the wrapped pointer, and the hash is taken from
 * the address that equality compares.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Errors.h"

namespace engine {

/// A shared pointer to a plain object. Going through an empty one throws.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::nullptr_t) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Shared(std::shared_ptr<U> pointer) : pointer_(std::move(pointer)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Shared(const Shared<U>& other) : pointer_(other.Pointer()) {}

  explicit operator bool() const { return pointer_ != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = pointer_.get();
    if (!object) detail::ThrowFault("Went through an empty pointer to ", TypeName<T>());
    return object;
  }
  T* Get() const { return pointer_.get(); }
  const std::shared_ptr<T>& Pointer() const { return pointer_; }

  /// Empty when the object is not a U.
  template <class U>
  Shared<U> As() const {
    // The result shares ownership, so the object lives as long as either pointer holds it.
    return std::dynamic_pointer_cast<U>(pointer_);
  }
  template <class U>
  bool Is() const {
    // Casts the plain pointer, which leaves the reference count alone; an empty pointer gives
    // false.
    return dynamic_cast<U*>(Get()) != nullptr;
  }

  bool operator==(const Shared&) const = default;

 private:
  std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine

template <class T>
struct std::hash<engine::Shared<T>> {
  size_t operator()(const engine::Shared<T>& shared) const { return std::hash<T*>()(shared.Get()); }
};
