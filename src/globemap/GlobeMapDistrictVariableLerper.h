#pragma once

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
}
class GlobeDistrict;
class GlobeMapCamera;
class Sun;

/// Blends the look of the district in the centre into that of the neighbour it moves towards: light, stars, aurora,
/// shooting stars, ambience and the camera's framing.
class GlobeMapDistrictVariableLerper : public Behaviour {
 public:
  static constexpr float AMBIENCE_ENABLE_TOLERANCE = 0.01f;

  Ref<Sun> sunInScene;
  Ref<ParticleSystem> shootingStarsInScene;
  Ref<GlobeMapCamera> camera;

  /// 0 with the centre district in the middle, 0.5 at the loop threshold. Empty districts when the map has none.
  static float GetProgressToNeighborDistrict(Ref<GlobeDistrict>& centre, Ref<GlobeDistrict>& neighbour);

 private:
  void LateTick() override;
};
