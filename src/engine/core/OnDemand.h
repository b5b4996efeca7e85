#pragma once

#include <memory>

#include "engine/core/Lifetime.h"

namespace engine {

/// A part that most owners leave as it is, made only when content sets it or code asks for it, so that it takes no
/// memory before. Until then it reads as a part with its defaults. Once made it is a part like any other: it dies
/// with its owner, and cloning copies it.
template <class T>
class OnDemand {
 public:
  OnDemand() : whole_(detail::Lifetime::WholeAround(this)) {}
  OnDemand(const OnDemand&) = delete;
  OnDemand& operator=(const OnDemand&) = delete;

  /// Whether it has been made.
  explicit operator bool() const { return part_ != nullptr; }
  const T& operator*() const { return part_ ? *part_ : Unset(); }
  const T* operator->() const { return &**this; }
  /// The part, or null while it has not been made: for what it does only when it is used.
  T* Find() const { return part_.get(); }
  T& Make() {
    if (!part_) {
      part_ = std::make_unique<T>();
      if (whole_) detail::Lifetime::Adopt(*part_, *whole_);
    }
    return *part_;
  }
  void Clear() { part_.reset(); }

 private:
  static const T& Unset() {
    static const T& unset = *new T();  // Never destroyed: parts may be read on either side of main.
    return unset;
  }

  std::unique_ptr<T> part_;
  Object* whole_;  ///< The owner that embeds it, when the engine made that.
};

}  // namespace engine
