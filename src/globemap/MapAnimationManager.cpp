/*
 * Runs the map's build-ups in turn: a district widening into the strip, or a batch of buildings
 * going up in one district. A request fills a queue or sets a flag; Tick reports the change
 * between busy and idle and starts an immediate insertion, while LateTick moves the front entry on
 * by one state step per frame. District insertions go before building batches. A district's
 * animation is held in runningAnimation, whereas a batch is updated straight from its queue entry.
 * Input is blocked and the HUD hidden during the work.
 */
#include "globemap/MapAnimationManager.h"

#include "behaviours/RandomizedAudioClip.h"
#include "behaviours/Squash.h"
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "frame/ShowChance.h"
#include "globemap/BasicAppearSettings.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapDistrictManager.h"
#include "globemap/GlobeMapScroller.h"
#include "globemap/GlobeMapUI.h"
#include "globemap/LocationAnimationSettings.h"
#include "globemap/MapLocationAnimation.h"
#include "globemap/MapLocationSlot.h"
#include "globemap/ScaleUpDistrictAnimation.h"
#include "globemap/ScaleUpDistrictSettings.h"
#include "placement/CollisionArea.h"
#include "placement/TouchParserManager.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(MapAnimationManager, Behaviour, environmentAppearBig, environmentAppearSmall, skylineAudioClip,
         animationCompleteAudioClip, BaseScaleUpSettings, BasePoofSettings, BaseLocationAnimationSettings,
         ScaffoldAnimationTemplate, finishedParticles);

namespace {

using ContainerState = MapAnimationManager::ContainerState;

constexpr float kDistrictWidth = GlobeMapDistrictManager::DISTRICT_WIDTH;
const Vec3 kFlattened{0.000001f, 1, 1};  // A district that is about to widen into the strip.
constexpr float kBigAppearVolume = 1.3f;
constexpr int kBigAppearPriority = 50, kSmallAppearPriority = 128;
constexpr float kSmallAppearGap = 0.05f;  ///< Seconds within which a second small appear sound is dropped.
constexpr int kSkylinePriority = 1, kCompletePriority = 0;

Ref<GlobeMapController> SequencedMap() { return GlobeMapController::GetInstance(); }
Ref<GlobeMapScroller> SequencedScroller() { return SequencedMap() ? SequencedMap()->Scroller : nullptr; }
Ref<GlobeMapDistrictManager> SequencedDistricts() { return SequencedMap() ? SequencedMap()->DistrictManager : nullptr; }

bool SequencedScrollerIdle() {
  const Ref<GlobeMapScroller> scroller = SequencedScroller();
  return !scroller || scroller->IsIdle();
}

}  // namespace

// A scene that names no settings gets the class defaults, so that a build-up always runs to its end.
void MapAnimationManager::OnCreate() {
  instance = this;
  if (!BaseScaleUpSettings) BaseScaleUpSettings = Assets::Create<ScaleUpDistrictSettings>();
  if (!BasePoofSettings) BasePoofSettings = Assets::Create<BasicAppearSettings>();
  if (!BaseLocationAnimationSettings) BaseLocationAnimationSettings = Assets::Create<LocationAnimationSettings>();
}

// A newer manager may have registered itself already, so the pointer is cleared only by the one it
// names.
void MapAnimationManager::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

// Falls back to a search of the scenes when the district manager is absent or holds no UI; the
// result can still be null, so callers check it.
Ref<GlobeMapUI> MapAnimationManager::HUD() {
  const Ref<GlobeMapDistrictManager> districts = SequencedDistricts();
  return districts && districts->UI ? districts->UI : Scenes::Find<GlobeMapUI>();
}

// Replaces whatever insertions were still queued. LateTick then works through the copy from the
// front, and the callback, if given, runs for each container as its animation ends.
void MapAnimationManager::InsertDistricts(const List<DistrictInsertionContainer>& containers,
                                          DistrictInsertionComplete onComplete) {
  onDistrictInsertionComplete = std::move(onComplete);
  pendingInsertions = containers;
  DisableGlobalDependencies();
}

// Puts the insertion off to the next Tick; a second call before then overwrites the offset.
void MapAnimationManager::ScheduleImmediateMapInsertion(int districtOffset) {
  DisableGlobalDependencies();
  shouldRunImmediateDistrictInsertion = true;
  immediateInsertionOffset = districtOffset;
}

// Collects buildings by district, so one scroll serves a whole batch. The count is read before the
// new animation joins, so the first building waits kFirstBuildingDelay and the third waits that
// plus two gaps of kTimeBetweenBuildings.
void MapAnimationManager::QueueBuildingAnimation(Ref<MapLocationSlot> slot, Ref<GlobeDistrict> parentDistrict) {
  const Ref<MapLocationAnimation> animation = slot ? slot->GetComponent<MapLocationAnimation>() : nullptr;
  if (!animation) return;
  animation->PrepareAnimation();
  int found = pendingSoloLocationContainers.FindIndex(
      [&](const SoloLocationQueuableContainer& container) { return container.ParentDistrict == parentDistrict; });
  if (found < 0) {
    pendingSoloLocationContainers.Add({.ParentDistrict = parentDistrict});
    found = pendingSoloLocationContainers.Count() - 1;
  }
  List<Ref<MapLocationAnimation>>& batch = pendingSoloLocationContainers[found].PendingAnimations;
  animation->Delay = kTimeBetweenBuildings * static_cast<float>(batch.Count()) + kFirstBuildingDelay;
  batch.Add(animation);
  DisableGlobalDependencies();
}

// Leaves building batches out, as they don't use runningAnimation; code that asks whether
// everything is done must check that queue as well.
bool MapAnimationManager::IsRunningAnimationStep() const {
  return !pendingInsertions.Empty() || (runningAnimation && !runningAnimation->IsComplete());
}

bool MapAnimationManager::IsRunningAnimation() const {
  return !pendingInsertions.Empty() || !pendingSoloLocationContainers.Empty() || IsRunningAnimationStep();
}

bool MapAnimationManager::ShouldControlSkyColor() const {
  return runningAnimation && runningAnimation.Is<ScaleUpDistrictAnimation>();
}

// Leaves both colours untouched unless a district is being scaled up, so ask ShouldControlSkyColor
// first.
void MapAnimationManager::GetSkyColor(Color& top, Color& bottom) const {
  if (const Ref<ScaleUpDistrictAnimation> district = runningAnimation.As<ScaleUpDistrictAnimation>())
    district->GetSkyColor(top, bottom);
}

void MapAnimationManager::Tick() {
  // Events fire on the change alone, so listeners get one call at the start and one at the end,
  // however many entries are queued. As this poll comes before the immediate insertion below, such
  // an insertion is noticed by the next Tick at the earliest.
  const bool busy = IsRunningAnimation();
  if (busy != isRunningAnimation) {
    isRunningAnimation = busy;
    (busy ? AnimationStarted : AnimationFinished).Raise();
  }
  if (!shouldRunImmediateDistrictInsertion) return;
  shouldRunImmediateDistrictInsertion = false;
  RunImmediateMapInsertion();
}

void MapAnimationManager::LateTick() {
  if (runningAnimation) {
    DisableGlobalDependencies();
    runningAnimation->UpdateAnimation();
    if (runningAnimation->IsComplete()) {
      runningAnimation->Finish();
      runningAnimation = nullptr;
      // With insertions still queued the controls stay blocked here; the queue's waiting state
      // releases them after its callback, later in this same frame if none are left.
      if (!IsRunningAnimationStep()) {
        if (const Ref<GlobeMapScroller> scroller = SequencedScroller()) scroller->EnableScrollHint();
        EnableGlobalDependencies();
      }
    }
  }
  if (runningAnimation) return;
  if (!pendingInsertions.Empty()) {
    DisableGlobalDependencies();
    UpdateInsertionContainer();
  } else if (!pendingSoloLocationContainers.Empty()) {
    DisableGlobalDependencies();
    UpdateSoloLocations();
  }
}

// Widens a district that already stands in the strip: offset 2 scrolls two whole widths along,
// then shown entry 1 is flattened and grows between entries 0 and 2.
void MapAnimationManager::RunImmediateMapInsertion() {
  const Ref<GlobeMapDistrictManager> districts = SequencedDistricts();
  if (!districts) return;
  districts->ScrollToLocalPosition(static_cast<float>(immediateInsertionOffset) * kDistrictWidth, false);
  districts->LoopIfNeeded();
  const auto& shown = districts->GetShownDistricts();
  if (!shown[1].District) return;
  shown[1].District->transform()->SetLocalScale(kFlattened);
  InsertDistrict(shown[1].District, shown[0].District, shown[2].District);
}

void MapAnimationManager::UpdateInsertionContainer() {
  DistrictInsertionContainer& head = pendingInsertions[0];
  const Ref<GlobeMapDistrictManager> districts = SequencedDistricts();
  const Ref<GlobeMapScroller> scroller = SequencedScroller();
  switch (head.CurrentState) {
    case ContainerState::Idle: {
      DisableGlobalDependencies();
      // The middle of the gap before the insertion index: index 2 gives 1.5 widths, halfway
      // between districts 1 and 2.
      const float gap = static_cast<float>(head.InsertionIndex) * kDistrictWidth - kDistrictWidth / 2;
      if (scroller) scroller->ScrollToLocalPosition(gap, GlobeMapDistrictManager::SCROLL_DURATION, false, true);
      head.CurrentState = ContainerState::Scrolling;
      head.District->transform()->SetPosition(
          {0, head.District->transform()->Position().y, head.District->transform()->Position().z});
      head.District->transform()->SetLocalScale(kFlattened);
      return;
    }
    case ContainerState::Scrolling: {
      if (scroller) scroller->UpdateScroll();
      if (districts) districts->LoopIfNeeded();
      DisableGlobalDependencies();
      if (!SequencedScrollerIdle() || !districts) return;
      const auto& list = districts->GetDistricts();
      if (list.Empty()) return;
      // The strip is a ring, so the neighbours wrap: with five districts, index 0 lies between 4
      // and 0, and so does index 5.
      const int leftIndex = head.InsertionIndex - 1 < 0 ? list.Count() - 1 : head.InsertionIndex - 1;
      const int rightIndex = head.InsertionIndex >= list.Count() ? 0 : head.InsertionIndex;
      InsertDistrict(head.District, list[leftIndex].District, list[rightIndex].District);
      head.CurrentState = ContainerState::WaitingForRunningAnimations;
      return;
    }
    case ContainerState::WaitingForRunningAnimations: {
      if (runningAnimation) return;
      const DistrictInsertionContainer done = head;
      // The callback runs while the entry is still queued, so IsRunningAnimation holds true during
      // it.
      if (onDistrictInsertionComplete) onDistrictInsertionComplete(done);
      pendingInsertions.RemoveAt(0);
      if (!IsRunningAnimationStep()) EnableGlobalDependencies();
      return;
    }
  }
}

void MapAnimationManager::InsertDistrict(Ref<GlobeDistrict> centre, Ref<GlobeDistrict> left, Ref<GlobeDistrict> right) {
  // A district that brings its own animation keeps its settings and delay; the shared ones go to a
  // newly added component, which later insertions of that district reuse.
  Ref<ScaleUpDistrictAnimation> animation = centre->GetComponent<ScaleUpDistrictAnimation>();
  if (!animation) {
    animation = centre->node()->AddComponent<ScaleUpDistrictAnimation>();
    animation->Settings = BaseScaleUpSettings;
    animation->Delay = kInsertedDistrictDelay;
  }
  runningAnimation = animation;
  animation->Run(left, right);
  DisableGlobalDependencies();
}

// Shows one district's batch at a time: scroll there, wait for the scroller to rest, then update
// its buildings together until the last is done.
void MapAnimationManager::UpdateSoloLocations() {
  SoloLocationQueuableContainer& head = pendingSoloLocationContainers[0];
  switch (head.CurrentState) {
    case ContainerState::Idle:
      if (const Ref<GlobeMapController> controller = SequencedMap(); controller && head.ParentDistrict)
        controller->ScrollToDistrict(head.ParentDistrict->Data, true);
      head.CurrentState = ContainerState::Scrolling;
      DisableGlobalDependencies();
      return;
    case ContainerState::Scrolling:
      if (!SequencedScrollerIdle()) return;
      head.CurrentState = ContainerState::WaitingForRunningAnimations;
      DisableGlobalDependencies();
      return;
    case ContainerState::WaitingForRunningAnimations: {
      DisableGlobalDependencies();
      int done = 0;
      for (const Ref<MapLocationAnimation> animation : head.PendingAnimations) {
        // A building that has gone counts as done, or the batch would never end.
        if (!animation) {
          ++done;
          continue;
        }
        animation->UpdateAnimation();
        // Progress is asked, not IsComplete, so sub-animations don't hold the batch open.
        if (animation->Progress() >= 1) ++done;
      }
      if (done < head.PendingAnimations.Count()) return;
      // Finish waits for the whole batch, so early buildings are still updated after reaching 1.
      for (const Ref<MapLocationAnimation> animation : head.PendingAnimations) {
        if (animation) animation->Finish();
      }
      pendingSoloLocationContainers.RemoveAt(0);
      if (pendingSoloLocationContainers.Empty() && !IsRunningAnimationStep()) EnableGlobalDependencies();
      return;
    }
  }
}

// Called over and over during a build-up, so it may hold nothing that must happen just once. The
// release below plays a sound and adds puffs, which is why its callers first check for work left
// over.
void MapAnimationManager::DisableGlobalDependencies() {
  TouchParserManager::Instance()->BlockAllInputs = true;
  if (const Ref<GlobeMapUI> hud = HUD()) hud->SetState(GlobeMapUI::State::Hidden);
}

void MapAnimationManager::EnableGlobalDependencies() {
  if (animationCompleteAudioClip) {
    const Ref<AudioParams> request = AudioParams::Create(animationCompleteAudioClip);
    request->Priority = kCompletePriority;
    AudioManager::Play(request);
  }
  TouchParserManager::Instance()->BlockAllInputs = false;
  if (const Ref<GlobeMapUI> hud = HUD()) hud->SetState(GlobeMapUI::State::Idle);
  if (finishedParticles) PuffOnVisibleBuildings();
}

void MapAnimationManager::PuffOnVisibleBuildings() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  for (const Ref<Squash> building : Scenes::FindAll<Squash>()) {
    const float x = camera->WorldToViewport(building->transform()->Position()).x;
    // Only the horizontal place of the building's origin is tested; one above or below the view
    // still gets its puff.
    if (x < 0 || x > 1) continue;
    const Ref<CollisionArea> area = building->GetComponentInChildren<CollisionArea>();
    const Vec2 at = area ? area->GetVudizCenter() : Vec2(building->transform()->Position());
    const Ref<ParticleSystem> puff = Instantiate(finishedParticles, WithZ(at), Quat{1, 0, 0, 0}, building->node());
    const Vec3 placed = puff->transform()->Position();
    // In front of the whole map, a unit behind the near plane: nearer, the camera would cut it away.
    puff->transform()->SetPosition({placed.x, placed.y, camera->transform()->Position().z + camera->Near + 1});
  }
}

void MapAnimationManager::PlayEnvironmentAppearSound(Ref<Node> soundSource, bool big) {
  if (!big) {
    // A dropped sound doesn't move the time on: with requests at 0, 0.03 and 0.06 seconds, the
    // first and third pass. Big sounds aren't held back.
    if (Time::Now() - lastTimeSmallAppearSound < kSmallAppearGap) return;
    lastTimeSmallAppearSound = Time::Now();
  }
  const Ref<RandomizedAudioClip> clips = big ? environmentAppearBig : environmentAppearSmall;
  const Ref<SoundClip> clip = clips ? clips->GetClip() : nullptr;
  if (!clip) return;
  // One stream per manager, made on first use from the node's path. The guard made from it lives
  // until the method returns, so it spans the volume and pitch draws but not the clip choice
  // above.
  if (!appearChance_) appearChance_ = ShowChance::StreamFor(node()->Path());
  const auto aside = ShowChance::Aside(*appearChance_);
  // Volume comes to 0.3 to 0.4 for small sounds and 0.39 to 0.52 for big ones.
  const Ref<AudioParams> request =
      AudioParams::Create(clip, soundSource, Random::Float(0.3f, 0.4f) * (big ? kBigAppearVolume : 1));
  request->Pitch = Random::Float(0.98f, 1.02f);
  request->Priority = big ? kBigAppearPriority : kSmallAppearPriority;
  AudioManager::Play(request);
}

void MapAnimationManager::PlaySkylineSound() {
  if (!skylineAudioClip) return;
  const Ref<AudioParams> request = AudioParams::Create(skylineAudioClip);
  request->Priority = kSkylinePriority;
  AudioManager::Play(request);
}
