#pragma once

#include <optional>

#include "engine/Engine.h"

/// Finds a service by the interface under which it was registered.
class DI {
 public:
  template <class T>
  static void Register(std::type_identity_t<Ref<T>> implementation) {
    registered_<T> = implementation;
  }

  template <class T>
  static Ref<T> Get() {
    if (!registered_<T>) throw Fault(fmt::format("Attempt to get {} failed, it's not registered.", TypeName<T>()));
    return *registered_<T>;
  }

 private:
  template <class T>
  static inline std::optional<Ref<T>> registered_;
};
