#pragma once

#include "engine/Engine.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine
class KeloView;

/// Downloads a picture and shows it fitted into a view, keeping its shape, with a loading indicator meanwhile.
class WebImage : public Behaviour {
 public:
  static constexpr size_t kMaxBytes = 4 << 20;
  static constexpr int kMaxSide = 4096;  ///< Pixels: a larger picture is refused, however few its bytes.
  static constexpr float kTimeout = 20;  ///< Real seconds.

  Ref<KeloView> view;  ///< Gives the area.
  Ref<Node> image;     ///< Shows the picture on its mesh.
  Ref<Node> loader;    ///< Shown while the picture comes.
  std::string urlToLoad;

  void SetURL(std::string url) { urlToLoad = std::move(url); }
  Routine Load();
  Ref<KeloView> GetView() const { return view; }

  /// The image's scale that fits a picture of `aspect` (width over height) into an area of `size`.
  static Vec2 FitScale(float aspect, Vec2 size);
  /// Draws the picture on a square of one unit about the renderer's node, which its scale then shapes.
  static void ShowOnQuad(MeshRenderer& renderer, Ref<Texture> texture);

 protected:
  void OnDestroyed() override;

 private:
  Routine Download();
  void Show(bool picture);

  Ref<MeshRenderer> imageRenderer;
};
