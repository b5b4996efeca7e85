#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

template <class Signature>
class Callback;

/// Something to call later, which can be compared. One that belongs to an `Object` lapses when that is destroyed.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  /// A function, equal to others of the same function; or a lambda, equal only to copies of this callback.
  /// A lambda must not capture `this`: give it an owner instead.
  template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
  Callback(F function) {
    Hold(function);
  }

  /// A method of `owner`, equal to others of the same object and method; or a lambda that `owner` outlives.
  template <class T, class F>
  Callback(T* owner, F function) : owner_(static_cast<const Object*>(owner)->Id()) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      Bind(function);
    } else {
      Hold(function);
    }
  }
  template <class T, class F>
  Callback(Ref<T> owner, F function) : Callback(&*owner, function) {}

  /// Whether there is something to call.
  explicit operator bool() const { return call_ && (owner_.generation == 0 || Ref<Object>::FromId(owner_)); }

  /// Does nothing, and gives a default value, when there is nothing to call.
  R operator()(Args... args) const {
    if (!*this) return R();
    Callback self = *this;  // The call may overwrite this callback.
    return call_(self, args...);
  }

  ObjectId Owner() const { return owner_; }

  bool operator==(const Callback& other) const {
    return owner_ == other.owner_ && code_ == other.code_ && closure_ == other.closure_;
  }

 private:
  template <class F>
  F Code() const {
    F code;
    std::memcpy(&code, code_.data(), sizeof code);
    return code;
  }

  template <class Class, class Method>
  void Bind(Method Class::* method) {
    std::memcpy(code_.data(), &method, sizeof method);
    call_ = [](const Callback& self, Args... args) -> R {
      Class& object = *Ref<Class>::FromId(self.owner_);
      return static_cast<R>((object.*self.template Code<Method Class::*>())(args...));
    };
  }

  template <class F>
  void Hold(F& function) {
    if constexpr (std::is_pointer_v<F>) {
      std::memcpy(code_.data(), &function, sizeof function);
      call_ = [](const Callback& self, Args... args) -> R { return static_cast<R>(self.template Code<F>()(args...)); };
    } else {
      closure_ = std::shared_ptr<void>(new F(std::move(function)));
      call_ = [](const Callback& self, Args... args) -> R {
        return static_cast<R>((*static_cast<F*>(self.closure_.get()))(args...));
      };
    }
  }

  R (*call_)(const Callback&, Args...) = nullptr;
  ObjectId owner_;
  std::array<uintptr_t, 2> code_{};  ///< A pointer to a function or a method.
  std::shared_ptr<void> closure_;
};

template <class... Args>
using Action = Callback<void(Args...)>;

/// Callbacks in the order in which they were added, duplicates included.
template <class R, class... Args>
class CallbackList {
 public:
  using Handler = Callback<R(Args...)>;

  void Add(Handler handler) {
    if (!handler) return;
    Handlers& handlers = Change();
    // Lapsed handlers are swept once the list has doubled since the last sweep, so that a list that thousands of
    // objects join costs each of them a constant time, not a walk over all the others.
    if (handlers.size() >= sweepAt_) {
      handlers.EraseIf([](const Handler& old) { return !old; });
      sweepAt_ = std::max(kFirstSweep, 2 * handlers.size());
    }
    handlers.Add(std::move(handler));
  }
  /// Removes the last equal entry, if there is one.
  void Remove(const Handler& handler) {
    for (size_t i = handlers_ ? handlers_->size() : 0; i-- > 0;) {
      if ((*handlers_)[i] != handler) continue;
      Change().EraseAt(i);
      return;
    }
  }
  /// Makes `handler` the only one.
  void Set(Handler handler) {
    Clear();
    Add(std::move(handler));
  }
  void Add(auto owner, auto function) { Add(Handler(owner, function)); }
  void Remove(auto owner, auto method) { Remove(Handler(owner, method)); }
  void Set(auto owner, auto function) { Set(Handler(owner, function)); }
  void Clear() {
    handlers_.reset();
    sweepAt_ = 0;
  }

  bool Empty() const {
    return !handlers_ || handlers_->AllAgree([](const Handler& handler) { return !handler; });
  }

  /// Calls those that are listed now, skipping the destroyed. An exception ends the raise and reaches the caller.
  void Raise(Args... args) const {
    ForEach([&](const Handler& handler) { handler(args...); });
  }
  /// As `Raise`, but an exception is logged and ends only its own handler.
  void RaiseGuarded(Args... args) const {
    ForEach([&](const Handler& handler) { Guarded([&] { handler(args...); }); });
  }
  /// Asks the handlers in order until one answers false, and tells whether none did.
  bool AllAgree(Args... args) const
    requires std::is_same_v<R, bool>
  {
    if (!handlers_) return true;
    std::shared_ptr<Handlers> snapshot = handlers_;
    return snapshot->AllAgree([&](const Handler& handler) { return !handler || handler(args...); });
  }
  /// Raises, and gives every handler's answer.
  auto Collect(Args... args) const {
    List<R> answers;
    ForEach([&](const Handler& handler) { answers.Add(handler(args...)); });
    return answers;
  }

 private:
  /// The handlers in order. The first is kept beside the count, so that a list that one object joins, as most lists
  /// do, takes a single piece of memory.
  class Handlers {
   public:
    size_t size() const { return count_; }
    const Handler& operator[](size_t i) const { return i == 0 ? first_ : rest_[i - 1]; }
    Handler& operator[](size_t i) { return i == 0 ? first_ : rest_[i - 1]; }
    void Add(Handler handler) {
      if (count_++ == 0) {
        first_ = std::move(handler);
      } else {
        rest_.push_back(std::move(handler));
      }
    }
    void EraseAt(size_t i) {
      for (; i + 1 < count_; ++i) (*this)[i] = std::move((*this)[i + 1]);
      DropLast();
    }
    template <class Lapsed>
    void EraseIf(Lapsed lapsed) {
      size_t kept = 0;
      for (size_t i = 0; i < count_; ++i) {
        if (lapsed((*this)[i])) continue;
        if (kept != i) (*this)[kept] = std::move((*this)[i]);
        ++kept;
      }
      while (count_ > kept) DropLast();
    }
    /// Asks `agree` of each in order until one answers false, and tells whether none did.
    template <class Agree>
    bool AllAgree(Agree agree) const {
      for (size_t i = 0; i < count_; ++i) {
        if (!agree((*this)[i])) return false;
      }
      return true;
    }

   private:
    void DropLast() {
      if (--count_ == 0) {
        first_ = Handler();
      } else {
        rest_.pop_back();
      }
    }

    size_t count_ = 0;
    Handler first_;
    std::vector<Handler> rest_;
  };

  template <class F>
  void ForEach(F visit) const {
    if (!handlers_) return;
    std::shared_ptr<Handlers> snapshot = handlers_;
    snapshot->AllAgree([&](const Handler& handler) {
      if (handler) visit(handler);
      return true;
    });
  }

  /// Leaves the list that a raise is walking as it is.
  Handlers& Change() {
    if (handlers_.use_count() != 1) {
      handlers_ = handlers_ ? std::make_shared<Handlers>(*handlers_) : std::make_shared<Handlers>();
    }
    return *handlers_;
  }

  static constexpr size_t kFirstSweep = 8;

  std::shared_ptr<Handlers> handlers_;
  size_t sweepAt_ = 0;  ///< The length at which the next `Add` sweeps out lapsed handlers.
};

template <class... Args>
using Event = CallbackList<void, Args...>;

/// An event whose handlers answer with an R.
template <class R, class... Args>
using Query = CallbackList<R, Args...>;

}  // namespace engine
