#pragma once

#include "engine/Engine.h"

class Ambience;
class AudioParams;
class District;
class DistrictBlendArea;
class MapLocationSlot;
class SkewableMapObject;
class Squash;
class Sway;

/// The root of one district on the globe map: its look, its building slots, and what runs while it is shown.
class GlobeDistrict : public Behaviour {
 public:
  enum class DistrictTypeEnum { None = 0, Rural = 1, Suburban = 2, Urban = 3 };

  static constexpr float STARFIELD_ALPHA_MOD_RURAL = 1.0f;
  static constexpr float STARFIELD_ALPHA_MOD_SUBURBAN = 0.4f;
  static constexpr float STARFIELD_ALPHA_MOD_URBAN = 0.2f;
  static constexpr float SHOOTING_STAR_CHANCE = 0.033f;
  static constexpr float SHOOTING_STAR_CHANCEMOD_RURAL = 1.0f;
  static constexpr float SHOOTING_STAR_CHANCEMOD_SUBURBAN = 0.4f;
  static constexpr float SHOOTING_STAR_CHANCEMOD_URBAN = 0.1f;
  static constexpr float AMBIENCE_MIN_DISTANCE = 20;
  static constexpr float AMBIENCE_MAX_DISTANCE = 41;

  Ref<District> Data;
  Ref<::Ambience> Ambience;
  Ref<AudioParams> backgroundAmbience;

  DistrictTypeEnum DistrictType = DistrictTypeEnum::None;
  float starfieldAlphaMod = 0;
  float auroraAlphaMod = 0;
  float shootingStarChance = 0;

  float CameraPan = 0, CameraTilt = 0, CameraZoomOffset = 0;
  Color SkyColorDayTop, SkyColorDayBottom, SkyColorNightTop, SkyColorNightBottom;
  Color SceneLightingMin, SceneLightingMax;

  List<Ref<MapLocationSlot>> BuildingSlots;  ///< In slot order.
  List<Ref<DistrictBlendArea>> blendAreas;
  /// What the district to the left blends into at its right edge.
  Color LeftBlendColorFill, LeftBlendColorOutline;

  /// Puts it on the strip at `offset` and starts what moves in it.
  void SetActive(Ref<Node> parent, float offset);
  /// Parks it away from the strip, still.
  void SetInactive(float offset);
  bool IsActive() const { return isActive; }
  /// Blends its right edge into the colours of its right neighbour.
  void SetColors(Color fill, Color outline);
  /// The next of its squashes pulses.
  void Beat();
  void AddSquash(Ref<Squash> squash) { squashes.Add(squash); }
  void AddSquashes(const List<Ref<Squash>>& more) { squashes.AddRange(more); }
  void RegisterSkewable(Ref<SkewableMapObject> skewable);
  void RemoveSkewable(Ref<SkewableMapObject> skewable) { skewables.Remove(skewable); }
  const List<Ref<Squash>>& GetSquashes() const { return squashes; }

  float GetStarfieldAlphaMod() const { return starfieldAlphaMod; }
  float GetAuroraAlphaMod() const { return auroraAlphaMod; }
  float GetShootingStarChance() const { return shootingStarChance; }
  float GetOriginalStarfieldAlphaMod() const;
  float GetOriginalShootingStarChance() const;

 protected:
  void OnCreate() override;
  void OnEditorValidate() override;

 private:
  bool isActive = false;
  List<Ref<Squash>> squashes;
  int lastSquashIndex = -1;
  List<Ref<Sway>> sways;
  List<Ref<SkewableMapObject>> skewables;
  DistrictTypeEnum previousDistrictType = DistrictTypeEnum::None;
};
