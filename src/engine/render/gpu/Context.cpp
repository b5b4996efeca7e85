#include "engine/render/gpu/Context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/Log.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
/// The software driver now and then loses a block of its own, allocated where none of our calls is on the stack, so
/// no start-up guard of ours can cover it. The leak checker leaves the drivers' blocks to them, and still reports ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\n"; }
#endif
#endif

namespace engine::gpu {
namespace {

enum class ContextKind { NotMade, Offscreen, Window, Unavailable };

ContextKind contextKind = ContextKind::NotMade;

bool MakeOffscreenContext(EGLDisplay display) {
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
  return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

}  // namespace

bool EnsureContext() {
  if (contextKind == ContextKind::NotMade) {
    const bool made = MakeOffscreenContext(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) ||
                      MakeOffscreenContext(eglGetDisplay(EGL_DEFAULT_DISPLAY));
    contextKind = made ? ContextKind::Offscreen : ContextKind::Unavailable;
    if (!made) Log::Error("Nothing can be drawn: OpenGL ES 3 is not available (EGL error {:#x})", eglGetError());
  }
  return HasContext();
}

bool HasContext() { return contextKind == ContextKind::Offscreen || contextKind == ContextKind::Window; }
bool HasWindow() { return contextKind == ContextKind::Window; }
void UseWindowContext() { contextKind = ContextKind::Window; }
void ForgetContext() { contextKind = ContextKind::Unavailable; }

}  // namespace engine::gpu
