#pragma once

#include "graphics/svg/SVGMeshResource.h"

namespace NimbEngine {

/// An animation with one drawing for each frame. Content gives it either `FPS` or `duration`.
class MeshAnimationAsset : public Asset {
 public:
  float duration = kDefaultDuration;  ///< Seconds for one play.
  float FPS = 0;
  List<SVGMeshResource::Reference> frameReferences;
  std::string Path;  ///< Set by the animator whose default it is.

  /// Seconds for each frame. Prefers `FPS`.
  float Interval() const;
  /// Prefers `duration`.
  float Duration() const;
  void SetDuration(float seconds) { duration = seconds; }

 protected:
  void OnAfterAssetLoad() override;

 private:
  static constexpr float kDefaultDuration = 0.01f;
};

}  // namespace NimbEngine
