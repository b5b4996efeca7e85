#pragma once

#include "engine/render/PropertyBlock.h"
#include "globemap/MapAnimation.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine
class ComponentContainer;
class GlobeDistrict;
class GlobeMapFlyingObject;
class GlobeMapVehicleWaypointFollower;
class ScaleUpDistrictSettings;
class SkewableMapObject;
class Sun;

/// Brings a new district onto the strip: the camera rumbles with smoke, the district widens from nothing between its
/// two neighbours, which lean as they are pushed aside, and then its buildings go up one after another.
class ScaleUpDistrictAnimation : public MapAnimation {
 public:
  enum class State { Inactive = 0, Delay = 1, Rumbling = 2, RunningScaleUp = 3, Finished = 4 };

  static constexpr float PARTICLE_Y_POS = -4.2f;
  static constexpr float PARTICLE_Z_POS = -20;

  Ref<ScaleUpDistrictSettings> Settings;

  /// Takes the place of `PrepareAnimation`.
  void Run(Ref<GlobeDistrict> left, Ref<GlobeDistrict> right);
  float Progress() const override { return currentState == State::Finished ? 2 : 0; }
  void UpdateAnimation() override;
  void Finish() override;
  void GetSkyColor(Color& top, Color& bottom);
  State GetState() const { return currentState; }

 private:
  void RumblingUpdate();
  void AnimationUpdate();
  void RunSubAnimations();
  void TimeBuildings();
  void ParkTraffic();
  void SetSmoke(bool emitting);
  void PlaceSmoke(float leftX, float rightX);
  static void Lean(const List<Ref<SkewableMapObject>>& objects, PropertyBlock& block, float value);
  void OwnSkyColors(Color& top, Color& bottom) const;

  State currentState = State::Inactive;
  Ref<Camera> cam;
  Vec3 baseCameraPosition{0};
  Ref<GlobeDistrict> thisDistrict, leftDistrict, rightDistrict;
  float animationTimer = 0;  ///< Seconds in the present state.
  List<Ref<SkewableMapObject>> leftMapObjects, rightMapObjects;
  PropertyBlock skewBlock;
  List<Ref<ComponentContainer>> sorters;
  Ref<ParticleSystem> leftParticles, rightParticles;
  Ref<Sun> sun;
  List<Ref<GlobeMapVehicleWaypointFollower>> vehicles;
  List<Ref<GlobeMapFlyingObject>> flyingObjects;
  Color prevColorTop, prevColorBottom;
};
