#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "objects/ComponentContainer.h"
#include "presentation/light/LightSource.h"

class AmbienceDayAndNight;
class CelestialBody;
class TouchInputParser;
struct VTouch;

/// Turns a location's sky between day and night when it is tapped, and all that goes with that. The time of day is
/// one for the whole game, and is kept in the preferences.
class Sun : public ComponentContainer {
 public:
  class SerializableSun;

  float SHOW_AURORA_CHANCE = 0.4f;
  float RotationTime = 2;  ///< Seconds.
  Ref<Node> Sky;           ///< Carries the sun and the moon, and turns half a circle.
  Ref<CelestialBody> SunBody;
  Ref<CelestialBody> MoonBody;

  /// Its vertices below y = 0 take the first sky colour, and the rest the second. Without a mesh it gets a unit square.
  /// It is kept behind all that is sorted, just before the main camera's far plane.
  Ref<MeshRenderer> SkyGradientMeshFilter;
  List<Ref<SvgMeshInterface>> SkyMeshInterfaces;  ///< Take the first sky colour, where there is no gradient.
  /// The sky's colours by day and by night, low and high, also for a sky where no sun stands.
  static constexpr Color32 DefaultSkyColorDay{214, 240, 250}, DefaultSkyColorDay2{125, 200, 240};
  static constexpr Color32 DefaultSkyColorNight{72, 78, 140}, DefaultSkyColorNight2{26, 30, 74};
  Color SkyColorDay = DefaultSkyColorDay;
  Color SkyColorDay2 = DefaultSkyColorDay2;
  Color SkyColorNight = DefaultSkyColorNight;
  Color SkyColorNight2 = DefaultSkyColorNight2;
  Color SkyColorHarvestMoon = Color32(204, 69, 87);
  Color SkyColorHarvestMoon2 = Color32(57, 26, 58);
  List<Ref<SvgMeshInterface>> CloudMeshInterfaces;
  Color CloudColorNight = Color32(104, 110, 168);
  List<Ref<SvgMeshInterface>> MiscMeshInterfaces;
  Color MiscColorNight = Color32(104, 116, 168);

  Ref<ParticleSystem> StarParticles;
  List<Ref<ParticleSystem>> AdditionalParticleSystems;  ///< Played by night.
  Ref<Material> StarMaterial;                           ///< The alpha of its "_Color" fades the stars.
  float StarTargetAlpha = 0.5f;
  float auroraTargetAlpha = 0.5f;
  /// Over a turn, the chance in each frame that a `SunStateRendererController` switches. They must end at 1.
  AnimationCurve TurningToDayGlowToggleDistribution = AnimationCurve::Linear({{0.2f, 0}, {0.9f, 0.08f}, {1, 1}});
  AnimationCurve TurningToNightGlowToggleDistribution = TurningToDayGlowToggleDistribution;
  List<Ref<AmbienceDayAndNight>> AmbienceDayNightList;
  LightSource LightComponent;     ///< The daylight.
  Ref<Node> HarvestMoonTemplate;  ///< By default the general resource package's.

  Event<bool, float> OnToggle;  ///< Whether it turns to day, and in how many seconds.
  Event<bool> OnChangeHarvestMoonState;

  static bool IsDay();
  static void SetIsDay(bool day);
  static bool HarvestMoonActivated() { return harvestMoonActivated; }
  static Ref<Sun> GetInstance();
  /// Does not search, as `GetInstance` does.
  static bool HasInstance() { return static_cast<bool>(instance); }

  /// Ignored during a turn.
  void Toggle(float speedModifyer = 1);
  /// Waits for the end of a turn that is under way.
  void ToggleHarvestMoon(float speedModifyer = 1);
  float GetRotationProgress() const { return rotationProgress; }
  bool GetIsRotating() const { return isRotating; }
  /// From 0 by day to 1 by night.
  float GetDayToNightLerp() const;
  void SetStarAlphaModAndApply(float alphaMod);
  void SetAuroraAlphaModAndApply(float alphaMod);
  /// Of the body that is out of sight.
  void PauseAnimation();

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  /// The two colours of the gradient.
  using SkyColors = std::pair<Color, Color>;

  void Init();
  void OnRelease(const VTouch& touch, bool insideTouchArea);
  void StartTurn(float speedModifyer);
  void StepTurn();
  void FinishTurn();
  void InitHarvestMoon();

  /// As they are at this time of day when no turn runs.
  SkyColors SkyColorsNow(bool showHarvest) const;
  void Paint(SkyColors sky, float nightness);
  void SetSkyColorGradient(Color32 color1, Color32 color2);
  void KeepSkyGradientAtTheBack();
  void SetNightParticlesPlaying(bool playing);
  void ApplyStarAlpha(float alpha);
  void ApplyAuroraAlpha(float alpha);

  static inline std::optional<bool> isDay;  ///< Empty until the preferences have been asked.
  static inline bool harvestMoonActivated = false;
  static inline Ref<Sun> instance;

  bool isRotating = false;
  float startRotation = 180;
  float targetRotation = 0;
  float startTime = 0;
  float currentRotationTime = 0;
  float rotationProgress = 1;
  SkyColors shownSky, skyAtStart;
  bool shouldShowAurora = false;
  float currentAlphaStars = 0, currentAlphaAurora = 0;
  float currentAlphaModStars = 1, currentAlphaModAurora = 1;
  Ref<TouchInputParser> touchParser;
  Ref<Node> harvestMoonObject;
  bool canSwitchMoonState = false;
  bool nightToHarvestMoon = false;
  bool waitingToToggleHarvestMoon = false;
};

class Sun::SerializableSun : public SerializableBaseCC {
 public:
  bool IsDay = false;  ///< Never loaded: the preferences decide.

  Record Clone(Record target = {}) const override;
  void Save() override;
};
