#pragma once

#include "engine/ui/UiGraphic.h"

namespace engine {

/// A rectangle of plain colour or with a picture, whose corners can be round.
class UiImage : public UiGraphic {
 public:
  Ref<Texture> Picture;
  Rect UvRegion{0, 0, 1, 1};
  float CornerRadius = 0;  ///< At most half the shorter side is used.

 protected:
  void CheckForChanges() override;
  void RebuildGeometry() override;

 private:
  Rect builtRegion_;
  float builtRadius_ = 0;
};

}  // namespace engine
