#pragma once

#include <optional>

#include "engine/math/Shapes.h"

/// The surface that the game is shown on. Its origin is the bottom-left corner, and its size can change between frames.
namespace engine::Screen {

/// What the window, the driver or a test says about the screen.
struct Description {
  int Width = 1280;
  int Height = 720;
  float Dpi = 0;                 ///< 0 when unknown.
  std::optional<Rect> SafeArea;  ///< The whole screen when absent.
};

int Width();
int Height();
Vec2 Size();
float Aspect();
/// Dots per inch; never 0.
float Dpi();
/// Dots per inch as the screen told them: 0 when it did not.
float ReportedDpi();
/// The pixels that no notch or rounded corner covers.
Rect SafeArea();

void Set(const Description& description);

}  // namespace engine::Screen
