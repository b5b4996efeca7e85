/*
 * Turns queued input reports into one snapshot per frame. The `InputQueue` functions append
 * reports to `Waiting`, while text and wheel turns add up separately. Once a frame the task calls
 * `Deliver`, which ages the last snapshot and applies reports from the front until one would hide
 * something that this frame must show. That report and those behind it wait for the next frame,
 * which keeps their order. The `Input` functions read the snapshot from the same `input` object.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/input/InputQueue.h"

namespace engine {
namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::MouseRight) + 1>;

struct InputReport {
  enum Kind { FingerDown, FingerMove, FingerUp, MouseMove, KeyDown, KeyUp, ReleaseAll };

  Kind What;
  int64_t Which = 0;  ///< A finger or a key.
  Vec2 Position;
};

class InputState {
 public:
  std::deque<InputReport> Waiting;
  std::string WaitingText, Text;
  Vec2 WaitingWheel, Wheel;

  // The first `Fingers.size()` entries match `Fingers` index by index, so both must grow and
  // shrink together. Mouse pointers stand after them and are rebuilt in each `Deliver`.
  std::vector<Touch> Pointers;   ///< The fingers come first.
  std::vector<int64_t> Fingers;  ///< The reported number of each finger in Pointers.
  KeySet Held, Pressed, Released;
  Vec2 Mouse, OldestFinger;
  bool UsesTouch = false;

  void Deliver(float deltaTime) {
    // Taken before any report moves `Mouse`, so that a drag's delta spans the whole frame.
    const Vec2 previousMouse = Mouse;
    Age();
    while (!Waiting.empty() && TryApply(Waiting.front())) Waiting.pop_front();
    // Text and wheel are handed over whole, even when key reports stay queued.
    Text = std::exchange(WaitingText, {});
    Wheel = std::exchange(WaitingWheel, {});

    // Keeps its last value once no finger is left, because `MousePosition` goes on returning it
    // until a mouse button is pressed.
    if (!Fingers.empty()) OldestFinger = Pointers.front().Position;
    AddMousePointer(Key::MouseLeft, Input::kLeftMouseId, previousMouse);
    AddMousePointer(Key::MouseRight, Input::kRightMouseId, previousMouse);
    for (Touch& pointer : Pointers) pointer.DeltaTime = deltaTime;
  }

 private:
  void Age() {
    // Cuts off last frame's mouse pointers, so that the two lists match again.
    Pointers.resize(Fingers.size());
    // Goes backwards, so that erasing an entry does not shift those still to be visited. A finger
    // that is over has been shown for its one frame.
    for (size_t i = Fingers.size(); i-- > 0;) {
      if (Pointers[i].IsOver()) {
        Pointers.erase(Pointers.begin() + i);
        Fingers.erase(Fingers.begin() + i);
      } else {
        Pointers[i].Phase = TouchPhase::Stationary;
        Pointers[i].DeltaPosition = {};
      }
    }
    Pressed.reset();
    Released.reset();
  }

  /// False when the report would hide something that this frame must show, and so belongs to the next.
  bool TryApply(const InputReport& report) {
    switch (report.What) {
      case InputReport::FingerDown: return TryPutDown(report.Which, report.Position);
      case InputReport::FingerMove: return TryMove(report.Which, report.Position);
      case InputReport::FingerUp: return TryLift(report.Which);
      case InputReport::MouseMove: return TryMoveMouse(report.Position);
      case InputReport::KeyDown: return TrySetKey(static_cast<Key>(report.Which), true);
      case InputReport::KeyUp: return TrySetKey(static_cast<Key>(report.Which), false);
      case InputReport::ReleaseAll: return TryReleaseAll();
    }
    return true;
  }

  Touch* Find(int64_t finger) {
    const auto found = std::ranges::find(Fingers, finger);
    return found == Fingers.end() ? nullptr : &Pointers[found - Fingers.begin()];
  }

  bool TryPutDown(int64_t finger, Vec2 position) {
    // A second report for a finger that is down is dropped. If the finger was lifted in this
    // frame, the new touch waits until `Age` has removed the old one.
    if (const Touch* touch = Find(finger)) return !touch->IsOver();
    // A finger takes over from the mouse, whose buttons the game must first see released.
    if (HasMouseButton(Pressed | Released)) return false;
    // Releases the buttons now and puts the finger down in the next frame, when `Released` is
    // empty again.
    if (HasMouseButton(Held)) {
      TrySetKey(Key::MouseLeft, false);
      TrySetKey(Key::MouseRight, false);
      return false;
    }
    // With ids 0 and 2 in use this gives 1. A finger lifted in this frame still occupies its id.
    int id = 0;
    while (std::ranges::count(Pointers, id, &Touch::FingerId) > 0) ++id;
    Fingers.push_back(finger);
    Pointers.push_back({.FingerId = id, .Position = position});
    UsesTouch = true;
    return true;
  }

  bool TryMove(int64_t finger, Vec2 position) {
    Touch* touch = Find(finger);
    if (!touch || touch->IsOver() || touch->Position == position) return true;
    // The frame in which a finger lands shows where it landed, so its first move waits. Later
    // moves within one frame add up: 3 pixels and then 4 give a delta of 7.
    if (touch->Phase == TouchPhase::Began) return false;
    touch->DeltaPosition += position - touch->Position;
    touch->Position = position;
    touch->Phase = TouchPhase::Moved;
    return true;
  }

  bool TryLift(int64_t finger) {
    Touch* touch = Find(finger);
    if (!touch || touch->IsOver()) return true;
    // A tap that is quicker than a frame shows as `Began` in one frame and `Ended` in the next.
    if (touch->Phase == TouchPhase::Began) return false;
    touch->Phase = TouchPhase::Ended;
    return true;
  }

  bool TryMoveMouse(Vec2 position) {
    // A press or release is shown at the current mouse position, so the mouse may not leave it
    // until the next frame.
    if (position != Mouse && HasMouseButton(Pressed | Released)) return false;
    Mouse = position;
    return true;
  }

  bool TrySetKey(Key key, bool down) {
    const auto bit = static_cast<size_t>(key);
    // Repeated reports for a key already in that state end here, without a new press.
    if (Held[bit] == down) return true;
    // Each key changes at most once a frame: down, up, down takes three frames.
    if (Pressed[bit] || Released[bit]) return false;
    if (down && (key == Key::MouseLeft || key == Key::MouseRight)) {
      // While a finger is down the press is dropped. Once all of them are over it waits one frame
      // for `Age` to remove them, and then the mouse takes over.
      if (!Fingers.empty()) return !std::ranges::all_of(Pointers, &Touch::IsOver);
      UsesTouch = false;
    }
    Held[bit] = down;
    (down ? Pressed : Released).set(bit);
    return true;
  }

  bool TryReleaseAll() {
    // Presses and fingers new in this frame must be seen before they are cancelled.
    if (Pressed.any() || std::ranges::count(Pointers, TouchPhase::Began, &Touch::Phase) > 0) return false;
    for (Touch& touch : Pointers) {
      if (!touch.IsOver()) touch.Phase = TouchPhase::Canceled;
    }
    // Adds to `Released`, which may already hold keys let go earlier in this frame.
    Released |= std::exchange(Held, {});
    return true;
  }

  void AddMousePointer(Key button, int id, Vec2 previousMouse) {
    const auto bit = static_cast<size_t>(button);
    if (!Held[bit] && !Released[bit]) return;
    // Movement before the press is not part of the drag.
    const Vec2 delta = Pressed[bit] ? Vec2() : Mouse - previousMouse;
    const TouchPhase phase = Pressed[bit]      ? TouchPhase::Began
                             : Released[bit]   ? TouchPhase::Ended
                             : delta != Vec2() ? TouchPhase::Moved
                                               : TouchPhase::Stationary;
    Pointers.push_back({.FingerId = id, .Position = Mouse, .DeltaPosition = delta, .Phase = phase});
  }

  static bool HasMouseButton(const KeySet& keys) {
    return keys[static_cast<size_t>(Key::MouseLeft)] || keys[static_cast<size_t>(Key::MouseRight)];
  }
};

InputState input;

const FrameTask kDeliverInput(Phase::Input, -1000, [] { input.Deliver(Time::UnscaledDelta()); });

}  // namespace

bool Input::UsesTouch() { return input.UsesTouch; }
// The span looks into the snapshot itself, so it must not be kept beyond the next `Deliver` or
// `Reset`.
std::span<const Touch> Input::Touches() { return Pointers().first(input.Fingers.size()); }
std::span<const Touch> Input::Pointers() { return input.Pointers; }
Vec2 Input::MousePosition() { return input.UsesTouch ? input.OldestFinger : input.Mouse; }
Vec2 Input::WheelDelta() { return input.Wheel; }
bool Input::IsHeld(Key key) { return input.Held[static_cast<size_t>(key)]; }
bool Input::WentDown(Key key) { return input.Pressed[static_cast<size_t>(key)]; }
bool Input::WentUp(Key key) { return input.Released[static_cast<size_t>(key)]; }

bool Input::TakePress(Key key) {
  const bool pressed = WentDown(key);
  // Clears the press alone: `IsHeld` and the mouse pointer already built for this frame stay as
  // they are.
  input.Pressed.reset(static_cast<size_t>(key));
  return pressed;
}

const std::string& Input::TypedText() { return input.Text; }

namespace InputQueue {

void FingerDown(int64_t finger, Vec2 position) { input.Waiting.push_back({InputReport::FingerDown, finger, position}); }
void FingerMove(int64_t finger, Vec2 position) { input.Waiting.push_back({InputReport::FingerMove, finger, position}); }
void FingerUp(int64_t finger) { input.Waiting.push_back({InputReport::FingerUp, finger}); }
void MouseMove(Vec2 position) { input.Waiting.push_back({InputReport::MouseMove, 0, position}); }
void Wheel(Vec2 notches) { input.WaitingWheel += notches; }
void KeyDown(Key key) { input.Waiting.push_back({InputReport::KeyDown, static_cast<int64_t>(key)}); }
void KeyUp(Key key) { input.Waiting.push_back({InputReport::KeyUp, static_cast<int64_t>(key)}); }
void Type(std::string_view text) { input.WaitingText += text; }
void ReleaseAll() { input.Waiting.push_back({InputReport::ReleaseAll}); }
void Reset() { input = {}; }

}  // namespace InputQueue
}  // namespace engine
