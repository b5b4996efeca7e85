#include "engine/window/Screen.h"

#include <algorithm>

namespace engine::Screen {
namespace {

/// The screen is taken for a tablet's when it does not tell its size.
constexpr float kFallbackHeightInches = 6;

Description current;

}  // namespace

int Width() { return current.Width; }
int Height() { return current.Height; }
Vec2 Size() { return Vec2(current.Width, current.Height); }
float Aspect() { return Size().x / Size().y; }
float Dpi() { return current.Dpi > 0 ? current.Dpi : Size().y / kFallbackHeightInches; }
float ReportedDpi() { return std::max(current.Dpi, 0.f); }
Rect SafeArea() { return current.SafeArea.value_or(Rect(0, 0, Size().x, Size().y)); }

void Set(const Description& description) {
  current = description;
  current.Width = std::max(current.Width, 1);
  current.Height = std::max(current.Height, 1);
}

}  // namespace engine::Screen
