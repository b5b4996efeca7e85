#pragma once

/// The OpenGL ES side of drawing. Only the renderer and the window use it.
namespace engine::gpu {

/// Makes an offscreen context when there is none yet. False when that is impossible, which is logged once.
bool EnsureContext();
/// Whether OpenGL may be called.
bool HasContext();
bool HasWindow();

/// The window has made its context current, or is about to destroy it.
void UseWindowContext();
void ForgetContext();

}  // namespace engine::gpu
