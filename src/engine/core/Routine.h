#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class Routine;

/// Waits for the next frame.
struct NextFrame {};
/// Waits until the frame has been drawn.
struct EndOfFrame {};
/// Waits for game time to pass, and at least a frame.
struct Seconds {
  float duration;
};
/// Waits for real time to pass, and at least a frame.
struct RealSeconds {
  float duration;
};
/// Waits until the condition holds. It is first asked in the next frame, then once a frame.
struct Until {
  std::function<bool()> condition;
};
/// Any class with a `bool KeepWaiting()` can be awaited, and is polled as `Until` is.
template <class T>
concept PolledWait = requires(T wait) { static_cast<bool>(wait.KeepWaiting()); };

namespace detail {

/// What a `Routine` refers to. It outlives the coroutine's frame, which is what makes stale handles harmless.
struct RoutineState {
  enum class Status : uint8_t { Inert, Waiting, Running, Ended };
  enum class Wait : uint8_t { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition, Routine };

  std::coroutine_handle<> frame;
  int waitingSince = 0;  ///< A frame count.
  Status status = Status::Inert;
  Wait wait = Wait::NextFrame;
  bool mustEnd = false;    ///< It has returned, or was stopped while it ran.
  bool ownsChild = false;  ///< It started `child` by awaiting it, and so stops it too.
  int references = 0;
  double deadline = 0;
  std::function<bool()> condition;
  RoutineState* child = nullptr;   ///< The routine it waits for.
  RoutineState* waiter = nullptr;  ///< The routine that goes on as soon as it returns.
  ObjectId host;
  ObjectId pinned;
  std::shared_ptr<const void> keptAlive;
};

class RoutinePromise;
class Scheduler;

}  // namespace detail

/// A timed sequence, written as a coroutine. It is inert until `Behaviour::StartRoutine` starts it or another
/// routine awaits it. Copies are handles to the same routine; an empty or stale one is harmless.
///
/// A routine takes its parameters by value, and is a free function or a method of an `Object` or of a
/// `std::enable_shared_from_this`, whose memory it keeps. Its locals are destroyed however it ends.
class Routine {
 public:
  Routine() = default;
  Routine(std::nullptr_t) {}
  Routine(const Routine& other) : Routine(other.state_) {}
  Routine(Routine&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Routine();

  /// Whether this handle is set, even if the routine has ended.
  explicit operator bool() const { return state_ != nullptr; }
  /// Started, and neither finished nor stopped.
  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait. One that awaits it goes on at its next turn.
  void Stop() const;

  bool operator==(const Routine&) const = default;

 private:
  friend class detail::RoutinePromise;
  friend class detail::Scheduler;

  explicit Routine(detail::RoutineState* state);

  detail::RoutineState* state_ = nullptr;
};

namespace detail {

template <class T>
concept SharesItself = requires(T& object) { object.weak_from_this(); };

class RoutinePromise {
 public:
  RoutinePromise();
  template <class Self, class... Args>
    requires std::is_base_of_v<Object, Self>
  explicit RoutinePromise(const Self& self, const Args&...) : RoutinePromise() {
    Pin(self);
  }
  template <SharesItself Self, class... Args>
    requires(!std::is_base_of_v<Object, Self>)
  explicit RoutinePromise(const Self& self, const Args&...) : RoutinePromise() {
    state_->keptAlive = self.weak_from_this().lock();
  }

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept {
    state_->mustEnd = true;
    return {};
  }
  void return_void() {}
  void unhandled_exception();

  std::suspend_always await_transform(NextFrame) {
    state_->wait = RoutineState::Wait::NextFrame;
    return {};
  }
  std::suspend_always await_transform(EndOfFrame);
  std::suspend_always await_transform(Seconds wait);
  std::suspend_always await_transform(RealSeconds wait);
  std::suspend_always await_transform(Until wait);
  /// Starts `other` on the same host if it is inert. Costs at least a frame.
  std::suspend_always await_transform(const Routine& other);
  template <PolledWait Wait>
  std::suspend_always await_transform(Wait&& wait) {
    // A temporary lives until the end of the co_await expression.
    return await_transform(Until{[&wait] { return !wait.KeepWaiting(); }});
  }

 private:
  void Pin(const Object& self);

  RoutineState* state_;
};

template <class T>
inline constexpr bool kOutlivesCall =
    !std::is_reference_v<T> && (!std::is_pointer_v<T> || std::is_same_v<T, const char*>) &&
    !std::is_same_v<T, std::string_view>;
template <class T, size_t N>
inline constexpr bool kOutlivesCall<std::span<T, N>> = false;

template <class T>
concept KeptByRoutine = std::is_lvalue_reference_v<T> &&
                        (std::is_base_of_v<Object, std::remove_cvref_t<T>> || SharesItself<std::remove_cvref_t<T>>);

template <class... Parameters>
inline constexpr bool kSafeRoutineParameters = true;
template <class First, class... Rest>
inline constexpr bool kSafeRoutineParameters<First, Rest...> =
    (KeptByRoutine<First> || kOutlivesCall<First>) && (kOutlivesCall<Rest> && ...);

}  // namespace detail
}  // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...> {
  static_assert(engine::detail::kSafeRoutineParameters<Parameters...>,
                "A routine outlives its call: it takes no reference, pointer or view, is no lambda, and if it is a "
                "method, its class derives from engine::Object or std::enable_shared_from_this");
  using promise_type = engine::detail::RoutinePromise;
};
