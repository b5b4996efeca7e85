/*
 * Keeps the time of day, cached from the preferences, and animates the change between day and
 * night. `Toggle` and `ToggleHarvestMoon` set the new time before `StartTurn`, so during a turn
 * `IsDay` already tells where it leads. `ManagedTick` then runs `StepTurn`, which derives the
 * sky's angle, colours, stars, aurora and props from one progress value, until `FinishTurn` stops
 * the body that has set and starts a waiting harvest moon toggle. Outside a turn, `Init` and
 * `OnFirstFrame` put these things straight into their end state.
 */
#include "presentation/sky/Sun.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/storage/Preferences.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "frame/Extensions.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/VimoDestroyer.h"
#include "persistence/Persist.h"
#include "placement/DepthSort.h"
#include "placement/TouchInputParser.h"
#include "presentation/sky/AuroraBorealis.h"
#include "presentation/sky/CelestialBody.h"
#include "presentation/sky/SunStateRendererController.h"
#include "presentation/sound/AmbienceDayAndNight.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(Sun, ComponentContainer, SHOW_AURORA_CHANCE, RotationTime, Sky, SunBody, MoonBody, SkyGradientMeshFilter,
         SkyMeshInterfaces, SkyColorDay, SkyColorDay2, SkyColorNight, SkyColorNight2, SkyColorHarvestMoon,
         SkyColorHarvestMoon2, CloudMeshInterfaces, CloudColorNight, MiscMeshInterfaces, MiscColorNight, StarParticles,
         AdditionalParticleSystems, StarMaterial, StarTargetAlpha, auroraTargetAlpha,
         TurningToDayGlowToggleDistribution, TurningToNightGlowToggleDistribution, AmbienceDayNightList, LightComponent,
         HarvestMoonTemplate);
PERSIST(Sun::SerializableSun, ComponentContainer::SerializableBaseCC, SerializableSun, IsDay);

namespace {

constexpr const char* kIsDayPreference = "SunStateIsDay";
constexpr const char* kHarvestMoonPreference = "HarvestMoonActivated";
constexpr const char* kHarvestFestivalScene = "HarvestFestival";
// The sky turns towards negative angles: 0 to -180 into the night, and 180 to 0 into the day. Both
// 180 and -180 are the same night position, so the next turn can start from the other one without
// a jump.
constexpr float kNightSkyAngle = -180;

void PlayHarvestMoonAway() {
  if (const auto general = ResourcePackageGeneral::Instance()) AudioManager::PlayClip(general->Sfx_HarvestMoonAway);
}

void MakeSkySquare(MeshRenderer& renderer) {
  const Ref<Mesh> mesh = renderer.OwnMesh();
  mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
}

}  // namespace

bool Sun::IsDay() {
  // The preference is read once and then cached; with nothing stored it is day.
  if (!isDay) isDay = Preferences::GetInt(kIsDayPreference, 1) == 1;
  return *isDay;
}

void Sun::SetIsDay(bool day) {
  isDay = day;
  Preferences::SetInt(kIsDayPreference, day);
  // The harvest moon belongs to the night, so a new day clears it in the preferences too.
  if (day) Preferences::SetInt(kHarvestMoonPreference, 0);
}

Ref<Sun> Sun::GetInstance() {
  if (!instance) instance = Scenes::Find<Sun>();
  return instance;
}

void Sun::OnCreate() {
  Init();
  AddParts(LightComponent);
  ComponentContainer::OnCreate();
}

void Sun::Init() {
  isDay.reset();
  // Must come before the harvest moon is read: by day it stores 0 there, so the default of 1 can
  // only take effect at night.
  SetIsDay(IsDay());
  harvestMoonActivated = Preferences::GetInt(kHarvestMoonPreference, 1) == 1;

  if (SkyGradientMeshFilter && !SkyGradientMeshFilter->SharedMesh) MakeSkySquare(*SkyGradientMeshFilter);
  for (const auto* meshes : {&SkyMeshInterfaces, &CloudMeshInterfaces, &MiscMeshInterfaces}) {
    for (const auto mesh : *meshes) mesh->RefreshMesh();
  }
  Paint(SkyColorsNow(Scenes::ActiveName() == kHarvestFestivalScene), IsDay() ? 0 : 1);
}

void Sun::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  touchParser = GetComponent<TouchInputParser>();
  if (touchParser) touchParser->OnRelease.Add(this, &Sun::OnRelease);
  LightComponent.OnActivate();
}

void Sun::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  if (touchParser) touchParser->OnRelease.Remove(this, &Sun::OnRelease);
  LightComponent.OnDeactivate();
}

void Sun::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (!Sky) Log::Error("Sun script is missing it's sky!");
  if (!SunBody) Log::Error("Sun script in missing it's sun body!");
  if (!MoonBody) Log::Error("Sun script is missing it's moon body!");
  // Without these three nothing below runs, so ambiences, stars and props keep the state they had.
  if (!Sky || !SunBody || !MoonBody) return;
  if (!StarMaterial && StarParticles) StarMaterial = StarParticles->OwnMaterial();

  const bool night = !IsDay();
  for (const auto ambience : AmbienceDayNightList) ambience->Init(!night);
  if (night) {
    if (harvestMoonActivated) InitHarvestMoon();
    Sky->SetLocalEulerAngles({0, 0, kNightSkyAngle});
    LightComponent.TurnOff();
  }
  (night ? MoonBody : SunBody)->InitAnimation();
  PauseAnimation();
  ApplyStarAlpha(night ? StarTargetAlpha : 0);
  ApplyAuroraAlpha(night ? auroraTargetAlpha : 0);
  SetNightParticlesPlaying(night);
  LightComponent.OnFirstFrame();
  KeepSkyGradientAtTheBack();
  // A progress of 1 reads the end of the curve, where the chance is 1, so the props all switch at
  // once.
  SunStateRendererController::TrySetStateGlobal(night, 1, TurningToDayGlowToggleDistribution);
}

void Sun::ManagedTick() {
  ComponentContainer::ManagedTick();
  KeepSkyGradientAtTheBack();
  if (LightComponent.isTurnedOn) LightComponent.Tick();
  if (isRotating) StepTurn();
}

void Sun::OnRelease(const VTouch&, bool insideTouchArea) {
  if (insideTouchArea) Toggle();
}

void Sun::Toggle(float speedModifyer) {
  if (isRotating) return;
  if (harvestMoonActivated) {
    OnChangeHarvestMoonState.Raise(false);
    harvestMoonActivated = false;
    PlayHarvestMoonAway();
  }
  // The order matters: `StartTurn` reads the new time of day as its goal, and sets the
  // `currentRotationTime` that `OnToggle` passes on.
  SetIsDay(!IsDay());
  // Drawn once for each nightfall and kept, so the same answer holds while the aurora fades in and
  // when it fades out at dawn.
  if (!IsDay()) shouldShowAurora = Random::Value() < SHOW_AURORA_CHANCE;
  StartTurn(speedModifyer);
  OnToggle.Raise(IsDay(), currentRotationTime);
}

void Sun::ToggleHarvestMoon(float speedModifyer) {
  if (isRotating) {
    // Only a flag is kept: several calls during one turn lead to a single toggle, which runs at
    // the default speed.
    waitingToToggleHarvestMoon = true;
    return;
  }
  harvestMoonActivated = !harvestMoonActivated;
  // Has to be worked out before `SetIsDay`, while `IsDay` still tells the old time.
  nightToHarvestMoon = harvestMoonActivated && !IsDay();
  SetIsDay(!harvestMoonActivated);
  if (!harvestMoonActivated) PlayHarvestMoonAway();
  StartTurn(speedModifyer);
  OnChangeHarvestMoonState.Raise(harvestMoonActivated);
  Preferences::SetInt(kHarvestMoonPreference, harvestMoonActivated);
}

// Expects the time of day and the harvest moon flags to be set already. The moon is up at the
// start when the turn leads to day, or from a plain night to a harvest moon night.
void Sun::StartTurn(float speedModifyer) {
  const bool moonIsUp = IsDay() || nightToHarvestMoon;
  startRotation = moonIsUp ? -kNightSkyAngle : 0;
  targetRotation = moonIsUp ? 0 : kNightSkyAngle;
  // Taken from what was last painted, since the flags have changed by now and `SkyColorsNow` would
  // give the colours of the goal.
  skyAtStart = shownSky;
  rotationProgress = 0;
  // With a `RotationTime` of 2, a modifier of 2 gives 1 second. Zero or less gives 0, which
  // `StepTurn` takes as a turn that ends at its first step, without dividing by it.
  currentRotationTime = speedModifyer > 0 ? RotationTime / speedModifyer : 0;
  startTime = Time::Now();
  canSwitchMoonState = isRotating = true;

  (IsDay() ? SunBody : MoonBody)->InitAnimation();
  IsDay() ? LightComponent.TurnOn() : LightComponent.TurnOff();
  if (!IsDay()) SetNightParticlesPlaying(true);
  for (const auto ambience : AmbienceDayNightList) ambience->CrossFade(IsDay(), currentRotationTime);
}

void Sun::StepTurn() {
  rotationProgress = currentRotationTime > 0 ? Clamp01((Time::Now() - startTime) / currentRotationTime) : 1;
  Sky->SetLocalEulerAngles({0, 0, SmoothStep(startRotation, targetRotation, rotationProgress)});

  const SkyColors skyAtEnd = SkyColorsNow(true);
  const float nightness = GetDayToNightLerp();
  Paint({Lerp(skyAtStart.first, skyAtEnd.first, rotationProgress),
         Lerp(skyAtStart.second, skyAtEnd.second, rotationProgress)},
        nightness);
  // From night to harvest moon the props are in their night state already, so they get a full
  // progress instead of starting again from day.
  SunStateRendererController::TrySetStateGlobal(
      !IsDay(), nightToHarvestMoon ? 1 : rotationProgress,
      IsDay() ? TurningToDayGlowToggleDistribution : TurningToNightGlowToggleDistribution);
  ApplyStarAlpha(SmoothStep(0, StarTargetAlpha, nightness));
  ApplyAuroraAlpha(SmoothStep(0, shouldShowAurora ? auroraTargetAlpha : 0, nightness));

  // Half-way the moon is out of sight, and can come back as the harvest moon.
  if (rotationProgress >= 0.5f && std::exchange(canSwitchMoonState, false) && harvestMoonActivated && !IsDay()) {
    // From a plain night the old moon has gone from 180 to 90 by now. With the new range the next
    // step continues from about -90, so the harvest moon rises on the side where a moon comes up.
    // In a turn from day the range is the same already.
    startRotation = 0;
    targetRotation = kNightSkyAngle;
    InitHarvestMoon();
  }
  if (rotationProgress >= 1) FinishTurn();
}

void Sun::FinishTurn() {
  if (IsDay()) SetNightParticlesPlaying(false);
  Sky->SetLocalEulerAngles({0, 0, targetRotation});
  // Cleared before the waiting toggle below, which would otherwise find a turn under way and put
  // itself off again.
  isRotating = nightToHarvestMoon = false;
  PauseAnimation();
  // The harvest moon stays on the moon body until the turn is over, so it is seen to set.
  if (!harvestMoonActivated && harvestMoonObject) VimoDestroyer::Destroy(std::exchange(harvestMoonObject, nullptr));
  if (std::exchange(waitingToToggleHarvestMoon, false)) ToggleHarvestMoon();
}

void Sun::InitHarvestMoon() {
  if (!HarvestMoonTemplate) {
    if (const auto general = ResourcePackageGeneral::Instance()) HarvestMoonTemplate = general->HarvestMoon;
  }
  if (!HarvestMoonTemplate) return;
  // Placed on the moon body and made its child, so it travels with the sky. The sort afterwards
  // takes the new child in.
  harvestMoonObject = Instantiate(HarvestMoonTemplate, MoonBody->node()->Position(), FromEuler({}), MoonBody->node());
  MoonBody->DepthSorting.Sort();
}

// A quarter of the way into the night this gives 0.25, and a quarter of the way into the day 0.75.
// From night to harvest moon it stays at 1, so clouds and stars don't pass through day.
float Sun::GetDayToNightLerp() const {
  if (nightToHarvestMoon) return 1;
  return IsDay() ? 1 - rotationProgress : rotationProgress;
}

void Sun::PauseAnimation() { (IsDay() ? MoonBody : SunBody)->PauseAnimation(); }

Sun::SkyColors Sun::SkyColorsNow(bool showHarvest) const {
  if (IsDay()) return {SkyColorDay, SkyColorDay2};
  // The harvest colours need the gradient; a sky made of plain meshes keeps its night colours.
  if (harvestMoonActivated && showHarvest && SkyGradientMeshFilter) return {SkyColorHarvestMoon, SkyColorHarvestMoon2};
  return {SkyColorNight, SkyColorNight2};
}

void Sun::Paint(SkyColors sky, float nightness) {
  // Remembered for `StartTurn`, so each change of the sky's colours has to go through here.
  shownSky = sky;
  if (SkyGradientMeshFilter) {
    SetSkyColorGradient(sky.first, sky.second);
  } else {
    for (const auto mesh : SkyMeshInterfaces) mesh->SetColor(sky.first);
  }
  for (const auto mesh : CloudMeshInterfaces) mesh->SetColor(Lerp(Color::White(), CloudColorNight, nightness));
  for (const auto mesh : MiscMeshInterfaces) mesh->SetColor(Lerp(Color::White(), MiscColorNight, nightness));
}

void Sun::SetSkyColorGradient(Color32 color1, Color32 color2) {
  const Ref<Mesh> mesh = SkyGradientMeshFilter->OwnMesh();
  List<Color32> colors;
  // One colour for each vertex, in the mesh's own order. On the square from `MakeSkySquare` the
  // first two lie at y = -0.5 and take `color1`, the other two `color2`.
  for (const Vec3& vertex : mesh->Vertices()) colors.Add(vertex.y < 0 ? color1 : color2);
  mesh->SetColors(std::move(colors));
}

// The slabs take everything else to the front of the depth range, and the far plane follows the last of them. The
// sky lies in the margin between, wherever the far plane was last put: it moves by less than half of the margin
// between two frames.
void Sun::KeepSkyGradientAtTheBack() {
  const Ref<Camera> camera = Camera::Main();
  if (!SkyGradientMeshFilter || !camera) return;
  // With the camera at z = -10 and a far distance of 100, the sky lies at 90 less half the margin.
  const float far = camera->transform()->Position().z + camera->Far - DepthSort::FarPlaneMargin / 2;
  CSTransform::SetZ(SkyGradientMeshFilter->node(), far);
}

void Sun::SetNightParticlesPlaying(bool playing) {
  // A copy, so that adding the stars doesn't lengthen the member list with each call.
  List<Ref<ParticleSystem>> systems = AdditionalParticleSystems;
  if (StarParticles) systems.Add(StarParticles);
  for (const auto system : systems) {
    if (playing) {
      if (!system->IsPlaying()) system->Play();
    } else {
      system->Stop();
      // Stopping only ends the emission; clearing also removes the particles still in the air.
      system->Clear();
    }
  }
}

void Sun::SetStarAlphaModAndApply(float alphaMod) {
  currentAlphaModStars = alphaMod;
  ApplyStarAlpha(currentAlphaStars);
}

void Sun::SetAuroraAlphaModAndApply(float alphaMod) {
  currentAlphaModAurora = alphaMod;
  ApplyAuroraAlpha(currentAlphaAurora);
}

void Sun::ApplyStarAlpha(float alpha) {
  // Kept without the modifier, so that a new modifier is applied to the plain alpha and doesn't
  // build up. An alpha of 0.5 with a modifier of 0.5 shows as 0.25.
  currentAlphaStars = alpha;
  if (!StarMaterial) return;
  StarMaterial->SetMainColor(Extensions::WithAlpha(StarMaterial->MainColor(), currentAlphaModStars * alpha));
}

void Sun::ApplyAuroraAlpha(float alpha) {
  currentAlphaAurora = alpha;
  AuroraBorealis::ToggleAuroraRenderers(alpha != 0);
  AuroraBorealis::SetGlobalAlphaMod(currentAlphaModAurora * alpha);
}

Shared<ComponentContainer::SerializableInternalCC> Sun::ConstructSerializableObject() {
  return MakeShared<SerializableSun>();
}

auto Sun::SerializableSun::Clone(Record target) const -> Record {
  const auto copy = GetObjAsType<SerializableSun>(target);
  copy->IsDay = IsDay;
  return SerializableBaseCC::Clone(copy);
}

void Sun::SerializableSun::Save() {
  // The qualified name is needed, as the field `IsDay` hides the function here.
  IsDay = Sun::IsDay();
  SerializableBaseCC::Save();
}
