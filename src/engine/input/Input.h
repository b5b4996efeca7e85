#pragma once

#include <span>
#include <string>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger, or one mouse button standing in for a finger, as it is in this frame.
struct Touch {
  int FingerId = 0;    ///< The lowest number free when the finger came down; -1 and -2 for the mouse buttons.
  Vec2 Position;       ///< Pixels from the screen's bottom-left corner.
  Vec2 DeltaPosition;  ///< Pixels moved since the previous frame.
  float DeltaTime = 0;
  TouchPhase Phase = TouchPhase::Began;

  bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// The keys and mouse buttons that the game can ask about. Escape is the back key.
enum class Key {
  Escape,
  Return,
  Backspace,
  Space,
  LeftControl,
  LeftShift,
  Left,
  Right,
  Up,
  Down,
  MouseLeft,
  MouseRight
};

/// What the player is doing. The answers hold for a whole frame.
namespace Input {

constexpr int kLeftMouseId = -1;
constexpr int kRightMouseId = -2;

/// Whether the player last used fingers and not the mouse. The game then behaves as on a phone.
bool UsesTouch();
/// The fingers on the screen, oldest first, with those lifted in this frame. Empty while the mouse is in use.
std::span<const Touch> Touches();
/// The fingers, followed by each mouse button that is held or was released in this frame.
std::span<const Touch> Pointers();

/// Where the mouse is, or the oldest finger while fingers are in use.
Vec2 MousePosition();
/// Notches that the wheel turned in this frame; y is positive away from the player.
Vec2 WheelDelta();

bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);
/// Whether the key went down. Those who ask later in this frame are told that it did not.
bool TakePress(Key key);
/// The UTF-8 text typed in this frame, with '\b' for backspace and '\n' for return.
const std::string& TypedText();

}  // namespace Input
}  // namespace engine
