#pragma once

#include "engine/ui/UiGraphic.h"

namespace engine {

/// A rectangle of plain colour or with a picture, whose corners can be round.
class UiImage : public UiGraphic {
 public:
  Ref<Texture> Picture;
  Rect UvRegion{0, 0, 1, 1};
  float CornerRadius = 0;  ///< At most half the shorter side is used.
  /// Draws with this in place of the interface's plain material; its shader reads `aUv` over the rectangle.
  Ref<engine::Material> CustomMaterial;

 protected:
  void CheckForChanges() override;
  void RebuildGeometry() override;
  void RebuildMaterials() override;

 private:
  Rect builtRegion_;
  float builtRadius_ = 0;
};

}  // namespace engine
