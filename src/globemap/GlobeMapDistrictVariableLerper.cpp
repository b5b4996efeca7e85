/*
 * Each late tick, mixes the settings of the centre district with those of the neighbour coming in
 * and applies them to lights, sky, ambience and camera. GetProgressToNeighborDistrict picks the
 * pair from the manager's shown places and gives the weight, and LateTick does nothing unless both
 * districts are set. Lighting, sun, shooting stars and camera are each optional.
 */
#include "globemap/GlobeMapDistrictVariableLerper.h"

#include "engine/particles/ParticleSystem.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapCamera.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapDistrictManager.h"
#include "globemap/MapAnimationManager.h"
#include "presentation/light/SceneLighting.h"
#include "presentation/sky/Sun.h"
#include "presentation/sound/Ambience.h"

DESCRIBE(GlobeMapDistrictVariableLerper, Behaviour, sunInScene, shootingStarsInScene, camera);

float GlobeMapDistrictVariableLerper::GetProgressToNeighborDistrict(Ref<GlobeDistrict>& centre,
                                                                    Ref<GlobeDistrict>& neighbour) {
  const Ref<GlobeMapController> controller = GlobeMapController::GetInstance();
  if (!controller || !controller->DistrictManager) return 0;
  const auto& shown = controller->DistrictManager->GetShownDistricts();
  for (int place = 0; place < 3; place++) {
    if (!shown[place].District) {
      Log::Error("districtInfoContainer {} is NULL", place);
      return 0;
    }
  }
  centre = shown[1].District;
  const float c = centre->transform()->Position().x;
  // A centre district right of the middle means the strip has moved right, so the left neighbour
  // is coming in.
  neighbour = c > 0 ? shown[0].District : shown[2].District;
  // While the animation manager controls the light, the neighbour's values apply in full.
  if (controller->AnimationManager && controller->AnimationManager->ShouldControlLight()) return 1;
  const float n = neighbour->transform()->Position().x;
  // Equals the centre's distance from the middle divided by the district width: with c = 10 and n
  // = -31.2 it is 1 - 31.2 / 41.2, about 0.24. At the loop threshold it is 0.5, and there centre
  // and neighbour swap roles, so the blend does not jump. Equal positions would divide by zero.
  return n == c ? 0 : 1 - std::abs(n / (n - c));
}

void GlobeMapDistrictVariableLerper::LateTick() {
  Ref<GlobeDistrict> centre, neighbour;
  const float progress = GetProgressToNeighborDistrict(centre, neighbour);
  if (!centre || !neighbour) return;

  if (const Ref<SceneLighting> lighting = SceneLighting::Instance()) {
    lighting->EnableLightColorOverrides(Lerp(centre->SceneLightingMin, neighbour->SceneLightingMin, progress),
                                        Lerp(centre->SceneLightingMax, neighbour->SceneLightingMax, progress));
    lighting->UpdateLights();
  }
  if (sunInScene) {
    sunInScene->SetStarAlphaModAndApply(
        Lerp(centre->GetStarfieldAlphaMod(), neighbour->GetStarfieldAlphaMod(), progress));
    sunInScene->SetAuroraAlphaModAndApply(Lerp(centre->GetAuroraAlphaMod(), neighbour->GetAuroraAlphaMod(), progress));
  }
  if (shootingStarsInScene) {
    shootingStarsInScene->RateOverTime =
        FloatRange(Lerp(centre->GetShootingStarChance(), neighbour->GetShootingStarChance(), progress));
  }
  if (centre->Ambience && !centre->Ambience->IsActive) centre->Ambience->Restart();
  if (neighbour->Ambience) {
    // The neighbour is heard once the strip is about 0.41 off centre, so tiny movements do not
    // start it. The IsActive tests keep a running ambience from restarting every frame.
    const bool heard = progress >= AMBIENCE_ENABLE_TOLERANCE;
    if (heard && !neighbour->Ambience->IsActive) neighbour->Ambience->Restart();
    if (!heard && neighbour->Ambience->IsActive) neighbour->Ambience->StopAllEffects();
  }
  if (camera) {
    camera->SetOffsetAndZoom(Lerp(centre->CameraPan, neighbour->CameraPan, progress),
                             Lerp(centre->CameraTilt, neighbour->CameraTilt, progress),
                             Lerp(centre->CameraZoomOffset, neighbour->CameraZoomOffset, progress));
  }
}
