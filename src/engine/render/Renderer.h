#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawList;
class Material;

namespace detail {
class RendererGrid;
}

enum class SortingLayer { Background = -1, Default, Foreground, Interface };

/// Something that cameras draw, while it is enabled and its node is active.
///
/// Opaque draws come before translucent ones. Within each, the order is by sorting layer, sorting order, the
/// material's queue, depth (translucent ones back to front, by the centre of their bounds), then age.
class Renderer : public Component {
 public:
  Renderer();

  List<Ref<Material>> Materials;  ///< One for each submesh. Others may be using them: see `OwnMaterials`.
  engine::SortingLayer SortingLayer = engine::SortingLayer::Default;
  int SortingOrder = 0;
  PropertyBlock Properties;  ///< Overrides the values of all its materials.

  /// The first material, or the one that this kind of renderer uses when it has none.
  Ref<Material> SharedMaterial() const;
  void SetSharedMaterial(Ref<Material> material);
  /// These first replace the material, or all, with copies that are this renderer's alone and are destroyed with it.
  Ref<Material> OwnMaterial();
  const List<Ref<Material>>& OwnMaterials();

  virtual Bounds LocalBounds() const = 0;
  virtual Bounds WorldBounds() const;
  /// Whether a camera saw it in this frame or the last.
  bool IsVisible() const;

  /// Called for each camera that sees it, after `OnBeforeObjectRender`. It must not change the scene.
  virtual void Draw(DrawList& list) = 0;
  /// True to have all its draws made together, in the order added, at the place of one translucent draw.
  virtual bool DrawsAsOne() const { return false; }

 protected:
  // Overrides must call these.
  void OnAfterAssetLoad() override;
  void OnActivate() override;
  void OnDeactivate() override;

  virtual Ref<Material> DefaultMaterial() const { return {}; }

  /// True for a kind that calls `BoundsChanged` whenever its local bounds change, so that cameras can keep its
  /// bounds between frames. Bounds that change unseen are measured by every camera instead.
  virtual bool TracksBounds() const { return false; }
  /// Tells cameras to measure the bounds again.
  void BoundsChanged();
  /// After the bounds were measured for the cameras: the moment to ask to hear of changes.
  virtual void OnBoundsMeasured() {}

  /// True for a kind whose draws a camera may keep for the next cameras and frames, while it says that it hears of
  /// every change to what it draws but its materials (`HearsOfDrawChanges`), and says when one comes
  /// (`DrawsChanged`). Its materials are compared whenever it is gathered, and its `Draw` must add nothing else.
  virtual bool KeepsDraws() const { return false; }
  void HearsOfDrawChanges(bool hears);
  void DrawsChanged();

 private:
  friend class CameraPass;
  friend class detail::RendererGrid;
  friend void detail::RenderersMoved(const Node& node);

  static detail::RendererGrid& Grid();
  void MakeOwn(Ref<Material>& material);

  uint32_t birth_;
  int place_ = -1;  ///< Among the grid's entries, while active.
  int lastSeenFrame_ = -2;  ///< While it is not active: the grid's entry keeps it while it is.
};

}  // namespace engine
