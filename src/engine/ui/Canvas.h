#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class UiGraphic;
class UiRect;

enum class CanvasMode {
  Overlay,  ///< Over all cameras. Its world coordinates are the screen's pixels.
  Camera,   ///< Fills a camera's view, among its other renderers. Without a camera it is an overlay.
  World,    ///< Stays where its node is, with the size of its rectangle.
};

/// The top of a tree of `UiRect`s. It draws their graphics in hierarchy order, later ones on top, and offers them to
/// the pointers. Disabling it hides them; that is all that a canvas inside another does.
class Canvas : public Renderer {
 public:
  CanvasMode Mode = CanvasMode::Overlay;
  Ref<engine::Camera> Camera;  ///< A world canvas without one takes touches through the main camera.
  float PlaneDistance = 10;    ///< From the camera.
  /// The screen's size in the canvas's units. `Match` says which side holds: 0 the width, 1 the height.
  Vec2 ReferenceSize{1024, 768};
  float Match = 1;
  bool TakesPointers = true;

  /// The outermost canvas at or above the node.
  static Ref<Canvas> Of(Ref<Node> node);
  /// The active outermost ones, in the order in which they are drawn.
  static List<Ref<Canvas>> All();

  bool IsOverlay() const { return Mode == CanvasMode::Overlay || (Mode == CanvasMode::Camera && !Camera); }
  /// Screen pixels for each of the canvas's units.
  float ScaleFactor() const;
  /// The point of the canvas's plane that is seen there.
  Vec3 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec3 worldPoint) const;

  /// Fits the node to the screen, and lays out everything below it.
  void LayOut();
  /// The uppermost graphic that takes a pointer there.
  Ref<UiGraphic> GraphicAt(Vec2 screenPoint) const;
  void DrawGraphics(DrawList& list);

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) override;
  bool DrawsAsOne() const override { return true; }

 protected:
  void OnAfterAssetLoad() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class UiRect;

  bool IsOutermost() const;
  bool FillsScreen() const { return Mode != CanvasMode::World && IsOutermost(); }
  Ref<engine::Camera> Viewer() const;
  void FitScreen();
};

}  // namespace engine
