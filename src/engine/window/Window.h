#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace engine {

/// The game's window. It owns the graphics context, and feeds `InputQueue` and `Screen`.
class Window {
 public:
  /// Throws StartupError when there is no display or no OpenGL ES 3.
  Window(const std::string& title, std::optional<Vec2i> size, bool fullscreen);
  ~Window();

  /// Takes in what has happened since the last call.
  void HandleEvents();
  /// Shows the frame that was drawn last.
  void Present();

  bool WasClosed() const;
  bool IsMinimised() const;
  bool HasFocus() const;
  /// The display's refresh rate in hertz, or 0 when it does not say.
  int RefreshRate() const;

  /// A plain message box with an OK button, of its own with no game window, which waits until it is closed. Nothing
  /// shows, and it returns at once, where there is no display.
  static void ShowMessage(const std::string& title, const std::string& text);

 private:
  class Native;
  std::unique_ptr<Native> native_;
};

}  // namespace engine
