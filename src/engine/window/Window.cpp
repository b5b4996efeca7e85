/*
 * Opens an SDL window with an OpenGL ES 3 context and turns what SDL reports into input, screen
 * measurements and a few flags. `Window` passes its calls to `Native`, whose constructor brings up
 * video, then the window, then the context, and lastly describes the screen, since each step needs
 * the one before. `HandleEvents` empties SDL's queue: keys, mouse and fingers go to `InputQueue`,
 * size changes go to `Screen`, and closing, hiding and focus end up in flags that the game reads
 * afterwards. `Present` copies the finished surface to the window and swaps.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/input/InputQueue.h"
#include "engine/render/gpu/Context.h"
#include "engine/render/gpu/Surface.h"
#include "engine/window/Screen.h"
#include "engine/window/StartupError.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#define WEXO_CHECKS_LEAKS 1
#endif
#endif

namespace engine {
namespace {

/// The display's libraries keep some of what they allocate at start-up until the process ends. What they allocate
/// while this lives is theirs, and the leak checker is not told of it.
struct SystemAllocations {
#ifdef WEXO_CHECKS_LEAKS
  SystemAllocations() { __lsan_disable(); }
  ~SystemAllocations() { __lsan_enable(); }
#else
  SystemAllocations() = default;
#endif
  // A copy would be destroyed too, and so enable the leak checker once more than it was disabled.
  SystemAllocations(const SystemAllocations&) = delete;
  SystemAllocations& operator=(const SystemAllocations&) = delete;
};

/// Keeps the graphics drivers loaded to the end, where the leak checker can still see what they hold. Unloaded, they
/// would leave it blocks that it cannot trace to anyone.
void KeepDriversLoaded() {
#ifdef WEXO_CHECKS_LEAKS
  std::vector<std::string> drivers;
  // The walk only gathers names, and the libraries are opened after it, so that the loader is not
  // asked to work on its list while it goes through it. Returning 0 carries the walk on to the
  // next library.
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* found) {
        if (std::string_view(library->dlpi_name).ends_with("_dri.so")) {
          static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
        }
        return 0;
      },
      &drivers);
  // RTLD_NOLOAD finds a driver only if it is loaded already, and RTLD_NODELETE then keeps it
  // mapped whatever is closed later. The handles are not needed, so they are dropped.
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

constexpr Vec2i kSmallestWindow(320, 240);
constexpr float kShareOfDesktop = 0.8f;
constexpr float kPretendFingerGap = 40;  ///< Pixels.

/// SDL's video side, for as long as this lives.
struct VideoSystem {
  VideoSystem() {
    [[maybe_unused]] const SystemAllocations unchecked;
    // SDL reads these hints as it starts or as events arrive, so they are set before the video
    // side comes up. With the two touch hints at 0, a tap does not come a second time as a click,
    // nor a click as a tap. The click that brings the window to the front still counts as a click.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself, SDL falls back on a driver that shows nothing. The environment can still ask for that one.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw StartupError("there is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
    }
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Keeps the shape of the default screen and fills at most 0.8 of the desktop in either direction.
// A usable area of 1920 by 1080 gives min(1.5, 1.5) * 0.8 = 1.2, hence a window of 1536 by 864. If
// SDL cannot tell the area, the default size is used as it is.
Vec2i ComfortableWindowSize() {
  const Screen::Description usual;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {usual.Width, usual.Height};
  const Vec2 shape(usual.Width, usual.Height);
  return Vec2i(shape * kShareOfDesktop * std::min(desktop.w / shape.x, desktop.h / shape.y));
}

// Goes by the key's meaning in the current layout, not by its place. The back button of a phone
// counts as Escape and the keypad's Enter as Return. A key that is not listed gives nothing, and
// `HandleKey` then queues no press or release for it.
std::optional<Key> GameKeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
  }
}

}  // namespace

class Window::Native {
 public:
  bool Closed = false;
  bool Minimised = false;
  bool Focused = true;

  Native(const std::string& title, std::optional<Vec2i> size, bool fullscreen) {
    // The attributes come before the window, because SDL picks the window's pixel format from them
    // when it creates it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The game draws into a surface of its own.

    const Vec2i chosen = size.value_or(ComfortableWindowSize());
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, chosen.x, chosen.y, flags));
    // If the window fails, no context is tried, and `context_` stays null. The one check below
    // thus covers both failures, with SDL's own reason in the message.
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) {
      throw StartupError(fmt::format(
          "OpenGL ES 3 is not available ({}). Install a graphics driver, such as the package libgl1-mesa-dri.",
          SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window_.get(), std::min(kSmallestWindow.x, chosen.x), kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    // Only now has making the context loaded the driver, so there is something to find.
    KeepDriversLoaded();
    gpu::UseWindowContext();
    // `Screen` has to hold the real size before the first frame, without waiting for a size event.
    DescribeScreen();
  }

  // Runs before the members are destroyed, so the context still exists at this point.
  ~Native() { gpu::ForgetContext(); }

  void HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  }

  void Present() {
    gpu::Surface::OfScreen().CopyToWindow();
    SDL_GL_SwapWindow(window_.get());
  }

  // SDL also writes 0 when it knows the mode but not its rate, so both cases look the same to the
  // caller.
  int RefreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0 ? mode.refresh_rate : 0;
  }

 private:
  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: Closed = true; break;
      case SDL_WINDOWEVENT: HandleWindow(event.window); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: HandleFinger(event.tfinger); break;
      case SDL_MOUSEMOTION:
        // Events that SDL makes up from a touch carry this id. The finger events have reported the
        // touch already.
        if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) HandleButton(event.button);
        break;
      case SDL_MOUSEWHEEL: InputQueue::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: HandleKey(event.key); break;
      case SDL_TEXTINPUT: InputQueue::Type(event.text.text); break;
    }
  }

  void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      // SDL sends this for changes made by the program as well as by the user, so a switch to
      // fullscreen also comes through here.
      case SDL_WINDOWEVENT_SIZE_CHANGED: DescribeScreen(); break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        Minimised = true;
        // Forgotten together with the release of all input; otherwise the next release of the
        // mouse button would lift these fingers a second time.
        pretendFingers_ = 0;
        InputQueue::ReleaseAll();
        break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED: Minimised = false; break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: Focused = true; break;
      case SDL_WINDOWEVENT_FOCUS_LOST: Focused = false; break;
    }
  }

  void HandleFinger(const SDL_TouchFingerEvent& event) {
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    const bool isTouchPad =
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // A pad's positions are places on the pad, not on the screen.
    if (isTouchPad) return;  // It moves the mouse.
    // SDL gives a finger's place as a share of the window, with y growing downwards. On a screen
    // of 1280 by 720, (0.25, 0.25) becomes (320, 540).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN) InputQueue::FingerDown(event.fingerId, position);
    // A lifted finger is first moved to where it left the screen, and only then reported as up.
    if (event.type != SDL_FINGERDOWN) InputQueue::FingerMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) InputQueue::FingerUp(event.fingerId);
  }

  void HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const Key key = event.button == SDL_BUTTON_LEFT ? Key::MouseLeft : Key::MouseRight;
    // Comes first, so that the press or release counts at the click's own place and `mouse_` is
    // current for `PretendFinger`.
    MoveMouse(event.x, event.y);
    // Lifts the pretend fingers from the last to the first: with three down, it reports -3, -2 and
    // -1 and leaves the count at 0.
    if (event.state == SDL_RELEASED) {
      while (key == Key::MouseLeft && pretendFingers_ > 0) InputQueue::FingerUp(-pretendFingers_--);
      InputQueue::KeyUp(key);
    } else if (key == Key::MouseLeft && heldDigit_ > 0) {
      // The count is fixed at the press, so letting go of the digit during a drag changes nothing.
      // It must be set before the loop, since `PretendFinger` centres the row by it.
      pretendFingers_ = heldDigit_;
      for (int finger = 1; finger <= pretendFingers_; ++finger) InputQueue::FingerDown(-finger, PretendFinger(finger));
    } else {
      InputQueue::KeyDown(key);
    }
  }

  // Takes SDL's window points, counted from the top, and keeps pixels counted from the bottom.
  // With 2 pixels to a point and a screen 1440 high, (100, 50) becomes (200, 1340). While fingers
  // are pretended, they move in place of the mouse.
  void MoveMouse(int x, int y) {
    mouse_ = Vec2(x, y) * pixelsPerPoint_;
    mouse_.y = Screen::Size().y - mouse_.y;
    if (pretendFingers_ == 0) InputQueue::MouseMove(mouse_);
    for (int finger = 1; finger <= pretendFingers_; ++finger) InputQueue::FingerMove(-finger, PretendFinger(finger));
  }

  /// The fingers that the mouse stands in for lie in a row, centred on it.
  Vec2 PretendFinger(int finger) const {
    // Two fingers lie 20 pixels to either side of the mouse; three lie at -40, 0 and 40.
    return mouse_ + Vec2((finger - (pretendFingers_ + 1) / 2.f) * kPretendFingerGap, 0);
  }

  void HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const std::optional<Key> key = GameKeyFor(event.keysym.sym);
    // Stands before the check for repeats, so that holding Backspace goes on deleting. Return
    // comes after it and types one line break for each press.
    if (down && key == Key::Backspace) InputQueue::Type("\b");
    if (event.repeat) return;
    if (down && key == Key::Return) InputQueue::Type("\n");
    if (key) (down ? InputQueue::KeyDown : InputQueue::KeyUp)(*key);
    if (down && event.keysym.sym == SDLK_F11) ToggleFullscreen();
    // Scancodes name the key's place, so the digit row works in layouts where digits need Shift.
    // The third digit key gives 3: one place past `SDL_SCANCODE_2`, plus 2.
    if (const int place = event.keysym.scancode; place >= SDL_SCANCODE_2 && place <= SDL_SCANCODE_5) {
      heldDigit_ = down ? place - SDL_SCANCODE_2 + 2 : 0;
    }
  }

  void ToggleFullscreen() {
    // The desktop kind of fullscreen includes this bit, so the test recognises it too.
    const bool fullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  void DescribeScreen() {
    Screen::Description screen;
    SDL_GL_GetDrawableSize(window_.get(), &screen.Width, &screen.Height);
    // A failed call may not have written the value. Set to 0, it makes `Screen::Dpi` estimate from
    // the height.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &screen.Dpi, nullptr, nullptr) != 0) screen.Dpi = 0;
    Screen::Set(screen);

    Vec2i points;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    // Neither side can be 0 here: `Screen::Set` raises the pixels to at least 1, and the points
    // are raised on this line.
    pixelsPerPoint_ = Screen::Size() / Vec2(glm::max(points, 1));
  }

  // The order of these members matters. They are destroyed from the last to the first, so the
  // context goes before its window, and SDL's video side after both.
  VideoSystem video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
  Vec2 pixelsPerPoint_;
  Vec2 mouse_;
  // From 2 to 5 while such a digit key is down, otherwise 0.
  int heldDigit_ = 0;
  int pretendFingers_ = 0;  ///< Reported as the fingers -1, -2 and so on.
};

Window::Window(const std::string& title, std::optional<Vec2i> size, bool fullscreen)
    : native_(std::make_unique<Native>(title, size, fullscreen)) {}

// Defined here, where `Native` is complete, because the `unique_ptr` needs its destructor.
Window::~Window() = default;

void Window::HandleEvents() { native_->HandleEvents(); }
void Window::Present() { native_->Present(); }
bool Window::WasClosed() const { return native_->Closed; }
bool Window::IsMinimised() const { return native_->Minimised; }
bool Window::HasFocus() const { return native_->Focused; }
int Window::RefreshRate() const { return native_->RefreshRate(); }

void Window::ShowMessage(const std::string& title, const std::string& text) {
  // Without a display it fails, and standard error has told it already.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine
