/*
 * Switches a district between shown and parked, starting or stopping its squashes, sways and
 * skewable objects together. The sways are collected once on creation, while squashes and
 * skewables are handed in from outside and may arrive later. Beats go round the squashes one at a
 * time. The star values come from the district type, and are derived again only when that type
 * changes in the editor.
 */
#include "globemap/GlobeDistrict.h"

#include "behaviours/Squash.h"
#include "behaviours/Sway.h"
#include "globemap/District.h"
#include "globemap/DistrictBlendArea.h"
#include "globemap/MapLocationSlot.h"
#include "globemap/SkewableMapObject.h"
#include "presentation/sound/Ambience.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE_ENUM(GlobeDistrict::DistrictTypeEnum, None, Rural, Suburban, Urban);
DESCRIBE(GlobeDistrict, Behaviour, DistrictType, starfieldAlphaMod, auroraAlphaMod, shootingStarChance, CameraPan,
         CameraTilt, CameraZoomOffset, SkyColorDayTop, SkyColorDayBottom, SkyColorNightTop, SkyColorNightBottom,
         SceneLightingMin, SceneLightingMax, BuildingSlots, blendAreas, LeftBlendColorFill, LeftBlendColorOutline);

void GlobeDistrict::OnCreate() {
  // Inactive children are searched too, so that an ambience or a sway that is switched off at this
  // moment is still found.
  Ambience = GetComponentInChildren<::Ambience>(Search::IncludeInactive);
  if (Ambience) {
    backgroundAmbience = Ambience->GetComponent<AudioParams>();
    if (backgroundAmbience) {
      backgroundAmbience->MinDistance = AMBIENCE_MIN_DISTANCE;
      backgroundAmbience->MaxDistance = AMBIENCE_MAX_DISTANCE;
    }
    for (Ref<AudioParams> effect : Ambience->ShortEffectsDay) {
      if (!effect) continue;
      effect->MinDistance = AMBIENCE_MIN_DISTANCE;
      effect->MaxDistance = AMBIENCE_MAX_DISTANCE;
    }
  }
  sways = GetComponentsInChildren<Sway>(Search::IncludeInactive);
  // Remembers the type as loaded, so that a later validation with the same type leaves tuned star
  // values alone.
  previousDistrictType = DistrictType;
}

void GlobeDistrict::SetActive(Ref<Node> parent, float offset) {
  isActive = true;
  // The local pose is kept under the new parent and only x is replaced. After a stay in
  // SetInactive, that leaves the district at height and depth 0.
  node()->SetParent(parent, Keep::LocalPose);
  const Vec3 position = node()->LocalPosition();
  node()->SetLocalPosition({offset, position.y, position.z});
  for (Ref<Squash> squash : squashes) {
    if (squash) squash->StartUpdating();
  }
  for (Ref<Sway> sway : sways) {
    if (sway) sway->SetEnabled(true);
  }
  for (Ref<SkewableMapObject> skewable : skewables) {
    if (skewable) skewable->Enable();
  }
}

void GlobeDistrict::SetInactive(float offset) {
  isActive = false;
  node()->SetParent(nullptr);
  // With no parent, this offset counts in world space, while the one in SetActive is local to the
  // strip.
  node()->SetPosition({offset, 0, 0});
  if (Ambience) Ambience->StopAllEffects();
  for (Ref<Squash> squash : squashes) {
    if (squash) squash->StopUpdating();
  }
  for (Ref<Sway> sway : sways) {
    if (sway) sway->SetEnabled(false);
  }
  for (Ref<SkewableMapObject> skewable : skewables) {
    if (skewable) skewable->Disable();
  }
}

void GlobeDistrict::SetColors(Color fill, Color outline) {
  if (blendAreas.Empty()) return;
  // Blending starts from the colours already on the mesh, so the reset has to come first. Without
  // it, each further call would push the partly blended vertices closer to the neighbour's colour.
  blendAreas[0]->ResetMesh(LeftBlendColorFill);
  for (Ref<DistrictBlendArea> area : blendAreas) area->RecalculateBlending(area->IsOutline ? outline : fill);
}

void GlobeDistrict::Beat() {
  if (squashes.Empty()) return;
  // The index starts at -1, so the first beat takes entry 0, and three squashes run 0, 1, 2, 0.
  // The remainder also needs a count above zero, which the check before it ensures. An empty entry
  // uses up its beat.
  lastSquashIndex = (lastSquashIndex + 1) % squashes.Count();
  if (squashes[lastSquashIndex]) squashes[lastSquashIndex]->DoSquash(false);
}

void GlobeDistrict::RegisterSkewable(Ref<SkewableMapObject> skewable) {
  // Registering twice has no effect. A newcomer is brought into the present state at once, because
  // SetActive and SetInactive reach only the objects listed when they run.
  if (skewables.Contains(skewable)) return;
  skewables.Add(skewable);
  if (isActive) {
    skewable->Enable();
  } else {
    skewable->Disable();
  }
}

float GlobeDistrict::GetOriginalStarfieldAlphaMod() const {
  switch (DistrictType) {
    case DistrictTypeEnum::Rural: return STARFIELD_ALPHA_MOD_RURAL;
    case DistrictTypeEnum::Suburban: return STARFIELD_ALPHA_MOD_SUBURBAN;
    case DistrictTypeEnum::Urban: return STARFIELD_ALPHA_MOD_URBAN;
    case DistrictTypeEnum::None: return 0;
  }
  // None gives 0 without a message, so only a value outside the enumeration gets here.
  Log::Error("{} hasn't been properly implemented yet!", static_cast<int>(DistrictType));
  return 0;
}

float GlobeDistrict::GetOriginalShootingStarChance() const {
  switch (DistrictType) {
    case DistrictTypeEnum::Rural: return SHOOTING_STAR_CHANCE * SHOOTING_STAR_CHANCEMOD_RURAL;
    // The common chance is scaled by type: 0.033 times 0.4 gives 0.0132 here, and an urban
    // district gets 0.0033.
    case DistrictTypeEnum::Suburban: return SHOOTING_STAR_CHANCE * SHOOTING_STAR_CHANCEMOD_SUBURBAN;
    case DistrictTypeEnum::Urban: return SHOOTING_STAR_CHANCE * SHOOTING_STAR_CHANCEMOD_URBAN;
    case DistrictTypeEnum::None: return 0;
  }
  Log::Error("{} hasn't been properly implemented yet!", static_cast<int>(DistrictType));
  return 0;
}

void GlobeDistrict::OnEditorValidate() {
  // Other edits leave hand-tuned star values as they are, but a change of type replaces both with
  // its defaults.
  if (DistrictType == previousDistrictType) return;
  previousDistrictType = DistrictType;
  starfieldAlphaMod = GetOriginalStarfieldAlphaMod();
  shootingStarChance = GetOriginalShootingStarChance();
}
