#include "frame/LoadingManager.h"

#include "behaviours/FadeQuad.h"
#include "creator/AvatarInterfaceManager.h"
#include "engine/audio/SoundListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "frame/DataAssetUtils.h"
#include "frame/GUICamera.h"
#include "frame/GameManager.h"
#include "frame/Intro.h"
#include "frame/LoadTimer.h"
#include "frame/LocalAppMetrics.h"
#include "frame/LowMemoryManager.h"
#include "frame/PlaysetPlugin.h"
#include "frame/RoutineUtils.h"
#include "globemap/District.h"
#include "globemap/DistrictHub.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "kit/locale/LocaleService.h"
#include "kit/reachkit/Facade.h"
#include "persistence/VimoSerialization.h"
#include "placement/DepthSort.h"
#include "placement/SceneDepthHandler.h"
#include "placement/TouchParserManager.h"
#include "presentation/sky/Sun.h"
#include "qa/diagnostics/LogTrail.h"

DESCRIBE(LoadingManager, Behaviour, QuadRenderer, IconSceneObject, IconAnimator, WexoQuad, Face, Clock, HoursHand,
         MinutesHand, ClockMiddle, WexoIcons, WexoIconShadows, WexoIconsRoot, LoadingIconRoot, FadeQuad);

constexpr int kMeshesWorthFlushing = 1000;
/// Of a crowded location's saved things, so many are copied in each frame before it is built.
constexpr int kCopiesAheadInAFrame = 500;

/// Whether the copying ahead for the location is over: done, or given up on what it could not copy. The build
/// copies whatever it still wants itself, and deals with what fails as it always does.
static bool CopiedAhead(const std::string& title) {
  try {
    return VimoSerialization::Instance()->CopyAhead(title, kCopiesAheadInAFrame);
  } catch (...) {
    Log::CurrentException(fmt::format("Copying ahead for {}", title));
    return true;
  }
}

static void FreeMemoryBeforeLoad() {
  LowMemoryManager::CheckAndFreeMemory();
  if (SVGMeshResource::Instance().CacheCount() > kMeshesWorthFlushing || Intro::IsLowEndDevice)
    LowMemoryManager::FreeMemory();
}

Ref<LoadingManager> LoadingManager::Instance() {
  if (!instance_) {
    Instantiate(DataAssetUtils::GetDataAssetFromResourcePath<Node>(RESOURCE_PATH))->Name = "LoadingManager";
  }
  instance_->SetUpLoadingScreen();
  return instance_;
}

void LoadingManager::OnCreate() {
  if (instance_) {
    DestroyNow(node());
    instance_->FindAndAttachToGUICamera();
    Log::Warning("There can only be one Loading Manager alive at any time, will kill self");
    return;
  }
  instance_ = this;
  iconMaterialColorPropertyID_ = PropertyId("_Color");
  quadMaterialColorPropertyID_ = PropertyId("_TintColor");
  canvas_ = GetComponentInChildren<Canvas>(Search::IncludeInactive);
  if (const Ref<GUICamera> view = GetComponentInChildren<GUICamera>(Search::IncludeInactive))
    view_ = view->GetComponent<Camera>();
  // The flash and the tint are plain quads.
  for (const Ref<MeshRenderer> quad :
       {FadeQuad ? FadeQuad->meshRenderer.As<MeshRenderer>() : Ref<MeshRenderer>(), QuadRenderer}) {
    if (quad && !quad->SharedMesh) quad->SharedMesh = Mesh::UnitQuad();
  }
  SoundListener::SetVolume(0);  // Until the first scene clears.
  node()->KeepAcrossScenes();
  FindAndAttachToGUICamera();
}

void LoadingManager::OnActivate() {
  Scenes::Loaded.Add(this, &LoadingManager::OnSceneLoaded);
  Scenes::Unloaded.Add(this, &LoadingManager::OnSceneUnloaded);
  LowMemoryManager::Init();
}

void LoadingManager::OnDeactivate() {
  Scenes::Loaded.Remove(this, &LoadingManager::OnSceneLoaded);
  Scenes::Unloaded.Remove(this, &LoadingManager::OnSceneUnloaded);
}

void LoadingManager::Tick() {
  timeSpentInScene_ += Time::Delta();
  TickLoadingScreen();
}

void LoadingManager::OnAppPause(bool paused) {
  if (!paused) return Kelo::Locale::LocaleService::Instance().UpdatePreferredLanguage();
  Guarded([] { TrackSceneExit(true); });  // Nothing may stand in the way of the save.
  // The creator keeps the character being made, and the tables that it changes, before the rest is saved.
  if (AvatarInterfaceManager::Instance) Guarded([] { AvatarInterfaceManager::Instance->SaveChanges(true); });
  try {
    VimoSerialization::Instance()->SaveVudiz(true);
  } catch (const FileError&) {
    // Logged already: the next save writes what this one could not.
  }
  SendTrackedEvents();
}

void LoadingManager::TransitionToScene(Shared<PlaysetScene> scene) { TransitionToSceneWithArgs(scene, {}); }

void LoadingManager::TransitionToSceneWithArgs(Shared<PlaysetScene> scene, Shared<LoadArgs> args) {
  TransitionWithArgs(LoadScene(scene->Title), args);
}

void LoadingManager::Transition(Routine load, bool skipFadeout) { TransitionWithArgs(load, {}, skipFadeout); }

void LoadingManager::TransitionWithArgs(Routine load, Shared<LoadArgs> args, bool skipFadeout) {
  Ref<LoadingManager> manager = Instance();
  manager->currentLoadArgs_ = args;
  isFirstLoad_ = PreviousSceneName.empty();
  manager->StopAllRoutines();
  DepthSort::CleanStatics();
  TouchParserManager::CleanUp();
  manager->StartRoutine(manager->RunTransition(load, skipFadeout));
}

void LoadingManager::LoadSceneWithoutTransition(std::string name, Shared<LoadArgs> args) {
  Instance()->currentLoadArgs_ = args;
  Load(std::move(name));
}

void LoadingManager::ReloadCurrentScene() { TransitionToScene(PlaysetPlugin::CurrentScene()); }

Routine LoadingManager::LoadScene(std::string title) {
  Load(title);
  co_return;
}

Routine LoadingManager::LoadSceneTimed(std::string title) {
  LoadTimer::Start();
  Load(title);
  co_return;
}

// The events are raised guarded: a listener that fails must not leave the child behind the loading screen.
Routine LoadingManager::RunTransition(Routine load, bool skipFadeout) {
  BlockInput();
  if (SkipOverlay) {
    InstaClear();
  } else if (Scenes::ActiveName() == PlaysetPlugin::GetIntroScene()->Title && !IsFullyShown()) {
    // The intro movie gives way to the loading screen itself: a flash between the two would only blink. The screen
    // stays for as long as the flash would have taken, so that the launch keeps its pace.
    StartingFadedIn.RaiseGuarded();
    ShowAtOnce();
    for (int half = 0; half < 2; ++half) {
      for ([[maybe_unused]] float t : RoutineUtils::ZeroToOne(FADE_DURATION)) co_await NextFrame();
    }
    FadedIn.RaiseGuarded();
  } else if (!IsFullyShown()) {
    StartingFadedIn.RaiseGuarded();
    co_await FadeWhite(Fade::In);
    FadedIn.RaiseGuarded();
  }

  FreeMemoryBeforeLoad();
  co_await load;
  while (Scenes::IsLoading() || IsLoadingScene) co_await NextFrame();
  RaiseWithLoadArgs(InitiallyLoadedScene);
  FindAndAttachToGUICamera();

  if (SkipOverlay) {
    SoundListener::SetVolume(1);
  } else if (!skipFadeout) {
    ShowHappyFace();
    co_await FadeWhite(Fade::Out);
    FadedOut.RaiseGuarded();
  }

  timeToLoadSceneStopwatch_.Stop();
  Guarded(FinishEnterLocation);
  LockGuiInteractions = false;
  UnblockTouches();
  co_await NextFrame();
  RaiseWithLoadArgs(CompletelyLoadedScene);
}

void LoadingManager::RaiseWithLoadArgs(const Event<Shared<LoadArgs>>& event) {
  if (event.Empty()) return;
  if (!currentLoadArgs_) currentLoadArgs_ = MakeShared<LoadArgs>();
  currentLoadArgs_->SceneName = Scenes::ActiveName();
  event.RaiseGuarded(currentLoadArgs_);
}

void LoadingManager::BlockInput() {
  TouchParserManager::Instance()->BlockAllInputs = true;
  ScreenIsFading = true;
  LockGuiInteractions = true;
}

void LoadingManager::UnblockTouches() {
  TouchParserManager::Instance()->BlockAllInputs = false;
  ScreenIsFading = false;
}

void LoadingManager::Load(std::string name) {
  Ref<LoadingManager> manager = Instance();
  if (IsLoadingScene) Log::Error("TRYING TO LOAD: {} while {} is unloading!", name, waitForSceneUnloadName_);
  IsLoadingScene = true;
  IsLoadingSceneWithName = name;
  PreviousSceneName = Scenes::ActiveName();
  Guarded([] { TrackSceneExit(false); });
  LocalAppMetrics::IncrementSceneLoadCount(name);

  auto args = MakeShared<LoadArgs>();
  args->SceneName = name;
  manager->BeginSceneLoad.RaiseGuarded(args);

  bool inEmptyScene = PreviousSceneName == EMPTY_SCENE_NAME;
  if (inEmptyScene) Log::Error("TRYING TO LOAD: {} while Empty is active scene !", name);
  waitForSceneUnloadName_ = inEmptyScene ? "" : PreviousSceneName;
  Scenes::Load(waitForSceneUnloadName_.empty() ? name : EMPTY_SCENE_NAME);
}

void LoadingManager::OnSceneUnloaded(const std::string& name) {
  if (!IsLoadingScene || name.empty() || name != waitForSceneUnloadName_) return;
  waitForSceneUnloadName_.clear();
  // Between the two scenes, frames with little to do: a crowded location's records are read in the first, and the
  // things that it spawns are copied, a few hundred in each, before it is built. Most locations need one frame.
  VimoSerialization::ReadAhead(IsLoadingSceneWithName);
  if (CopiedAhead(IsLoadingSceneWithName)) return Scenes::Load(IsLoadingSceneWithName);
  StartRoutine(LoadOnceCopiedAhead(IsLoadingSceneWithName));
}

Routine LoadingManager::LoadOnceCopiedAhead(std::string name) {
  do {
    co_await NextFrame();
  } while (!CopiedAhead(name));
  Scenes::Load(name);
}

void LoadingManager::OnSceneLoaded(const std::string& name) {
  if (name == EMPTY_SCENE_NAME) return;
  IsLoadingScene = false;
  LogTrail::AddLastSceneLoaded(name);
  // Windows show the night that the last sky turned to, in places with no sky of their own too; a sky or a room's
  // lighting may change it from their first frame on.
  ShaderGlobals().SetFloat("_GlobalDayNight", Sun::IsDay() ? 0 : 1);
  if (Shared<PlaysetScene> scene = PlaysetPlugin::CurrentScene())
    SceneDepthHandler::Instance()->ShouldAdjustFarPlane = scene->IsLocation() || scene->IsCreatorTool();
  LowMemoryManager::CheckAndFreeMemory();
}

void LoadingManager::PrepareEnterLocation(std::string location, std::optional<std::string> district) {
  enterLocation_ = std::move(location);
  enterDistrict_ = std::move(district);
  finishEnterLocation_ = true;
  TimeToLoadSceneStopwatch().Reset();
  TimeToLoadSceneStopwatch().Start();
  LockGuiInteractions = true;
  TouchParserManager::Instance()->BlockAllInputs = true;
  Pointers::SetEnabled(false);
  Preferences::SetInt(PlaysetPlugin::kShowResetButtonKey, 1);
}

void LoadingManager::FinishEnterLocation() {
  if (!std::exchange(finishEnterLocation_, false)) return;
  hasEnteredLocation_ = true;
  Data::Map properties{{"Location Name", enterLocation_}};
  if (enterDistrict_) {
    properties.emplace_back("District Name", *enterDistrict_);
    properties.emplace_back("Loading Time", static_cast<int>(TimeToLoadSceneStopwatch().ElapsedSeconds()));
  }
  PlaysetPlugin::TrackWexoEvent("Location Entry", properties);
}

void LoadingManager::TrackSceneExit(bool suspending) {
  const std::string& scene = Scenes::ActiveName();
  Data::Map properties{
      {"Location Name", scene}, {"Duration", ToInt(std::exchange(timeSpentInScene_, 0))}, {"Suspending", suspending}};
  if (Ref<District> district = GameManager::GetDistrictHub()->GetDistrictOfLocation(scene))
    properties.emplace_back("District Name", district->Name);
  PlaysetPlugin::TrackWexoEvent(hasEnteredLocation_ ? "Location Exit" : "Scene Exit", properties);
  if (!suspending) hasEnteredLocation_ = false;
}

void LoadingManager::AddTrackedEvent(const std::string& identifier, int count) {
  Instance()->eventDict_.GetOrAdd(identifier) += count;
}

void LoadingManager::SendTrackedEvents() {
  Table<std::string, int>& counters = Instance()->eventDict_;
  if (counters.Empty()) return;
  Kelo::ReachKit::Facade::TrackEvent("Kelo Vimo: " + PlaysetPlugin::GetCurrentApp()->ShortTitle(),
                                     Data::Map(counters.begin(), counters.end()), true);
  counters.Clear();
}
