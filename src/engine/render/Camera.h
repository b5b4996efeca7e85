#pragma once

#include "engine/scene/Node.h"

namespace engine {

class RenderTexture;

/// What a camera wipes before it draws. The stencil goes with the depth.
enum class CameraClear { Everything, Depth, Nothing };

/// An orthographic view along its node's +z, so smaller z is nearer. While enabled it draws in every frame.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the distance
/// in front of the camera.
class Camera : public Component {
 public:
  float HalfHeight = 7.68f;  ///< Units.
  float Near = 0.3f;
  float Far = 1000;
  bool IsMain = false;
  int Order = 0;  ///< Higher ones draw later. Cameras with a target come before all that draw on the screen.
  CameraClear Clear = CameraClear::Everything;
  Color Background = Color::Black();
  LayerMask Layers = kAllLayers;
  Ref<RenderTexture> Target;   ///< The screen when there is none.
  bool OverInterface = false;  ///< Draws after the interface's overlays, as a screen that covers everything.

  std::optional<Mat4> CustomProjection;
  /// Decides what is seen, in place of projection × world-to-camera.
  std::optional<Mat4> CullingMatrix;

  /// The first active and enabled camera that `IsMain`.
  static Ref<Camera> Main();
  /// The camera that is drawing, during the render hooks.
  static Ref<Camera> Current();
  /// The active and enabled ones, in the order in which they draw.
  static List<Ref<Camera>> All();

  /// The target's size, or the screen's.
  Vec2i PixelSize() const;
  float Aspect() const;
  float HalfWidth() const { return HalfHeight * Aspect(); }

  /// The node's scale is ignored. In the camera's space it looks along -z, as OpenGL has it.
  Mat4 WorldToCamera() const;
  Mat4 Projection() const;

  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ScreenToViewport(Vec3 point) const;
  Vec3 ViewportToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
  Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }

  /// Draws into the target now, enabled or not, and with or without a window.
  void Render();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class CameraPass;

  /// The order of its draws in its last pass, by their place in the list: where the next pass starts its sorting.
  std::vector<int> lastOrder_;
};

}  // namespace engine
