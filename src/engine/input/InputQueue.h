#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/Input.h"

/// Where the window, the driver and tests report input. It shows in `Input` from the next frame on. Nothing is lost
/// when reports come faster than frames: a press and its release are delivered one frame apart.
namespace engine::InputQueue {

/// `finger` is any number that tells this finger from the others. Positions are pixels from the bottom left.
void FingerDown(int64_t finger, Vec2 position);
void FingerMove(int64_t finger, Vec2 position);
void FingerUp(int64_t finger);

void MouseMove(Vec2 position);
void Wheel(Vec2 notches);
void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string_view text);

/// Cancels every finger and releases every key, as when the window is put away.
void ReleaseAll();

/// Forgets everything, with no release delivered.
void Reset();

}  // namespace engine::InputQueue
