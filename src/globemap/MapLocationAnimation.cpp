/*
 * Raises one building through the states Delay, RunningAnimation and Finished. PrepareAnimation
 * hides the building by its scale and places two scaffolding copies; UpdateAnimation counts the
 * delay down and then lets the front scaffolding's frame number trigger the back scaffolding and
 * the building's growth. Each scaffolding reports its end through OnScaffoldingDone, and two
 * reports finish the animation. Finish then removes the copies and gives the building its squash
 * back.
 */
#include "globemap/MapLocationAnimation.h"

#include "behaviours/Squash.h"
#include "globemap/LocationAnimationSettings.h"
#include "globemap/MapAnimationManager.h"
#include "globemap/MapLocation.h"
#include "globemap/SkewableMapObject.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE_ENUM(MapLocationAnimation::State, Idle, Delay, RunningAnimation, Finished);
DESCRIBE(MapLocationAnimation, MapAnimation, AudioVolume, Priority);

namespace {

const Vec3 kScaffoldingOffset{-0.53f, -0.54f, 0};
constexpr int kScaffoldingAnimations = 2;

Ref<MapLocation> BuildingIn(const Node& slot) {
  return slot.ChildCount() > 0 ? slot.GetComponentInChildren<MapLocation>(Search::IncludeInactive) : nullptr;
}

}  // namespace

bool MapLocationAnimation::CanPlay() const { return static_cast<bool>(BuildingIn(*node())); }

Ref<MeshAnimator> MapLocationAnimation::MakeScaffolding(bool front) {
  const Ref<Node> scaffoldTemplate = MapAnimationManager::Instance()->ScaffoldAnimationTemplate;
  if (!scaffoldTemplate) return {};
  const Ref<Node> copy = Instantiate(scaffoldTemplate, node());
  // The front copy becomes the last child and the back copy the first, which leaves the building
  // between them.
  copy->SetSiblingIndex(front ? node()->ChildCount() - 1 : 0);
  copy->SetLocalPosition(kScaffoldingOffset);
  if (const Ref<ComponentContainer> sorter = copy->GetComponent<ComponentContainer>())
    sorter->DepthSorting.AttachToParentDepthSorter(node());
  const Ref<SkewableMapObject> pivotSource = GetComponentInChildren<SkewableMapObject>();
  if (const Ref<SkewableMapObject> skewable = copy->GetComponent<SkewableMapObject>(); skewable && pivotSource)
    skewable->OverridePivot(pivotSource->GetPivotTransform());
  scaffolding.Add(copy);
  return copy->GetComponentInChildren<MeshAnimator>();
}

void MapLocationAnimation::PrepareAnimation() {
  const Ref<MapLocation> building = BuildingIn(*node());
  if (!building) {
    // An empty slot counts as finished at once, so Progress reports 2 without any update.
    curState = State::Finished;
    return;
  }
  buildingTransform = building->transform();
  frontAnimation = MakeScaffolding(true);
  backAnimation = MakeScaffolding(false);
  // A zero scale hides the building while its node stays active.
  buildingTransform->SetLocalScale({0, 0, 1});
  settings = building->AppearSettings ? building->AppearSettings
                                      : MapAnimationManager::Instance()->BaseLocationAnimationSettings;
  curState = State::Delay;
  if (const Ref<Squash> squash = buildingTransform->GetComponentInChildren<Squash>()) squash->SetEnabled(false);
}

void MapLocationAnimation::UpdateAnimation() {
  if (curState == State::Delay) {
    Delay -= Time::Delta();
    // Delay must fall below zero, so a delay of 0 starts on the first update in which time has
    // passed.
    if (Delay < 0) Start();
  } else if (curState == State::RunningAnimation) {
    Run();
  }
}

void MapLocationAnimation::Start() {
  curState = State::RunningAnimation;
  PlayScaffolding(frontAnimation, settings->FrontAnimation);
  if (settings->Audio) {
    const Ref<AudioParams> request = AudioParams::Create(settings->Audio, {}, AudioVolume);
    request->Priority = Priority;
    AudioManager::Play(request, true);
  }
}

// Scaffolding without a drawing or frames to play is done at once, so that the building still goes up.
void MapLocationAnimation::PlayScaffolding(Ref<MeshAnimator> scaffolding, Ref<MeshAnimationAsset> frames) {
  if (!scaffolding || !frames) {
    OnScaffoldingDone();
    return;
  }
  // Subscribing before playback starts means that even an end reported from within PlayAsset is
  // counted.
  scaffolding->OnPlayComplete.Add(this, &MapLocationAnimation::OnScaffoldingDone);
  scaffolding->PlayAsset(frames);
}

void MapLocationAnimation::Run() {
  const int frame = frontAnimation ? frontAnimation->CurrentFrame : 0;
  if (!backAnimationStarted && frame >= settings->BackAnimationFrameDelay) {
    // The flag lets the back scaffolding start only once; a second start would add another
    // completion to the count.
    backAnimationStarted = true;
    PlayScaffolding(backAnimation, settings->BackAnimation);
  }
  if (buildingScalingStarted) {
    buildingScaleTime += Time::Delta();
    buildingTransform->SetLocalScale({settings->BuildingScaleX.Evaluate(buildingScaleTime),
                                      settings->BuildingScaleY.Evaluate(buildingScaleTime), 1});
  } else {
    buildingTransform->SetLocalScale({0, 0, 1});
    // The update that reaches the start frame only sets the flag. Growth begins with the next one,
    // so the scale curves are read from that update's time step onwards.
    buildingScalingStarted = frame >= settings->BuildingScaleStartFrame;
  }
  // Front and back count one each, whether played or skipped. The building's own growth is not
  // waited for.
  if (completedAnimations >= kScaffoldingAnimations) curState = State::Finished;
}

void MapLocationAnimation::LateTick() {
  // Zeroes the scale again late in the frame, so that a scale written earlier in it does not show
  // the building before its turn.
  if (curState == State::Delay && buildingTransform) buildingTransform->SetLocalScale({0, 0, 1});
}

void MapLocationAnimation::Finish() {
  // Settings are filled only when PrepareAnimation found a building; without them
  // buildingTransform is empty too and must not be used below.
  if (!settings) return;
  if (const Ref<Squash> squash = buildingTransform->GetComponentInChildren<Squash>()) {
    // The squash is reset before it is enabled, so that it resumes from Idle and not from the
    // state it was stopped in.
    squash->State = Squash::StateEnum::Idle;
    squash->SetEnabled(true);
  }
  for (const Ref<Node> copy : scaffolding) Destroy(copy);
  scaffolding.Clear();
  MapAnimation::Finish();
}
