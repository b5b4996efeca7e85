/*
 * Plays a timed opening show as a routine, with touch blocked for most of it. OnCreate decides
 * whether to play, OnFirstFrame starts Run, and Tick copies the block flag to the touch manager
 * until the run ends, then switches this node off. Lost focus, deactivation or missing objects
 * lead to Abort, which shows everything at once and gives touch back. The flags _isRunning and
 * _shouldBlockInput are the link between the routine and Tick.
 */
#include "globemap/OpenPlayOnboardingBehaviour.h"

#include "characters/Character.h"
#include "characters/Hand.h"
#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "frame/LocalAppMetrics.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "frame/ResourcePackageGeneral.h"
#include "machines/DiscSpot.h"
#include "objects/Item.h"
#include "placement/TouchParserManager.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(OpenPlayOnboardingBehaviour, Behaviour, _homeButton, _sidewalkButton, _tvSet, _characterAID, _characterBID,
         _controllerAID, _controllerBID, _characterSpawnParticles, _controllerSpawnParticles);

namespace {

constexpr int kShowingLoads = 2;  // The load count is raised as a load starts, so the first load reads 1.
constexpr float kCharacterParticleRise = 1.5f;
constexpr float kParticleBehindNearPlane = 0.01f;  ///< In front of all the room, and still drawn.
constexpr float kHomeButtonSlideTime = 0.5f;
constexpr float kHomeButtonPunch = 1.1f;
constexpr float kHomeButtonPunchTime = 0.2f;

template <class T>
Ref<T> FindSaved(const Shared<PlaysetScene>& scene, const IDcomponent& id) {
  if (!scene) return {};
  const Shared<SaveRecord> record = scene->GetOrPopulateActiveStateDict().GetOr(id);
  // A record may exist without a live object, and that counts as not found.
  return record && record->MyCC ? record->MyCC.As<T>() : Ref<T>();
}

/// A character's record is kept with the sidewalk's, wherever it stands; a thing's with its location.
template <class T>
Ref<T> FindSavedAnywhere(const IDcomponent& id) {
  const Shared<SaveRecord> record = PlaysetPlugin::FindSerializableInRelevantStateDicts(id);
  return record && record->MyCC ? record->MyCC.As<T>() : Ref<T>();
}

// Takes a pointer to member so that the package instance and the clip are both checked here; if
// either is missing, no sound plays.
void PlayGeneral(Ref<SoundClip> ResourcePackageGeneral::* clip) {
  if (const auto general = ResourcePackageGeneral::Instance(); general && general.Get()->*clip)
    AudioManager::Play(AudioParams::Create(general.Get()->*clip));
}

}  // namespace

void OpenPlayOnboardingBehaviour::OnCreate() {
  _shouldPlay = Onboarding::Enabled() && !Onboarding::ShouldSkipFTUE() &&
                LocalAppMetrics::GetSceneLoadCount(PlaysetPlugin::CurrentSceneName()) < kShowingLoads;
  // Touch is blocked from the first tick, before the routine has hidden anything.
  _shouldBlockInput = _shouldPlay;
  if (!_shouldPlay) node()->SetActive(false);
}

void OpenPlayOnboardingBehaviour::OnFirstFrame() {
  if (!_shouldPlay) return;
  _isRunning = true;
  _routine = StartRoutine(Run());
}

void OpenPlayOnboardingBehaviour::Tick() {
  // Written on each tick, so a change of the flag in the routine reaches the touch manager on the
  // next one.
  TouchParserManager::Instance()->BlockAllInputs = _shouldBlockInput;
  // Relies on OnFirstFrame having set _isRunning before the first tick; otherwise the node would
  // be switched off before the show began.
  if (_isRunning) return;
  TouchParserManager::Instance()->BlockAllInputs = false;
  node()->SetActive(false);
}

void OpenPlayOnboardingBehaviour::OnDeactivate() {
  // The normal end also deactivates the node, but _isRunning is false by then, so Abort is
  // skipped.
  if (_isRunning) Abort();
}

void OpenPlayOnboardingBehaviour::OnAppFocus(bool focused) {
  // The show is ended, not paused, when the app loses focus.
  if (!focused && _isRunning) Abort();
}

// Counted from the start, the characters appear at 1.7 and 2.2 seconds, the controllers at 3.2 and
// 3.7, the television and touch come at 4.7, and the home button at 6.7.
Routine OpenPlayOnboardingBehaviour::Run() {
  co_await Seconds{0.2f};
  // Without all four the show makes no sense; the location is left as the child would find it anyway.
  if (!FindObjects()) {
    Log::Warning("{} did not find both characters and both controllers, and skips its show", node()->Name);
    Abort();
    co_return;
  }
  // Must follow FindObjects, which fills the references that are hidden here.
  SetAllActive(false);
  co_await Seconds{1.5f};
  ShowCharacter(_characterA);
  co_await Seconds{0.5f};
  ShowCharacter(_characterB);
  co_await Seconds{1};
  ShowController(_controllerA);
  // Comes after ShowController, so the particles appear where the controller lay and not at the
  // hand.
  PutInLeftHand(_controllerA, _characterA);
  co_await Seconds{0.5f};
  ShowController(_controllerB);
  PutInLeftHand(_controllerB, _characterB);
  co_await Seconds{1};
  // This is a toggle: it turns the set on because SetAllActive(false) has put it in the inactive
  // state.
  if (_tvSet) _tvSet->TappableObject.SwitchState();
  _shouldBlockInput = false;
  co_await Seconds{2};
  BringInHomeButton();
  // Lets the next tick release the touch manager and switch this node off.
  _isRunning = false;
}

bool OpenPlayOnboardingBehaviour::FindObjects() {
  _characterA = FindSavedAnywhere<Character>(_characterAID);
  _characterB = FindSavedAnywhere<Character>(_characterBID);
  _controllerA = FindSaved<Item>(PlaysetPlugin::CurrentScene(), _controllerAID);
  _controllerB = FindSaved<Item>(PlaysetPlugin::CurrentScene(), _controllerBID);
  // All four are looked up before the test, so Abort can still show those that were found.
  return _characterA && _characterB && _controllerA && _controllerB;
}

// The references are checked one by one because Abort may call this before FindObjects has run, or
// after it found just some of them.
void OpenPlayOnboardingBehaviour::SetAllActive(bool active) {
  if (_homeButton) _homeButton->node()->SetActive(active);
  if (_sidewalkButton) _sidewalkButton->SetActive(active);
  for (const Ref<Character> character : {_characterA, _characterB}) {
    if (character) character->node()->SetActive(active);
  }
  for (const Ref<Item> controller : {_controllerA, _controllerB}) {
    if (controller) controller->node()->SetActive(active);
  }
  if (_tvSet) _tvSet->TappableObject.SetState(TappableObject::StateOf(active));
}

void OpenPlayOnboardingBehaviour::ShowCharacter(Ref<Character> character) {
  character->node()->SetActive(true);
  const Vec3 at = character->transform()->Position();
  SpawnParticles(_characterSpawnParticles, {at.x, at.y + kCharacterParticleRise});
  PlayGeneral(&ResourcePackageGeneral::Sfx_Poof);
}

void OpenPlayOnboardingBehaviour::ShowController(Ref<Item> controller) {
  controller->node()->SetActive(true);
  const Vec3 at = controller->transform()->Position();
  SpawnParticles(_controllerSpawnParticles, {at.x, at.y});
  PlayGeneral(&ResourcePackageGeneral::Sfx_Poof);
}

void OpenPlayOnboardingBehaviour::SpawnParticles(Ref<ParticleSystem> particles, Vec2 at) {
  if (!particles) return;
  const Ref<Camera> camera = Camera::Main();
  // Puts the effect just past the near plane: a camera at z -10 with a near distance of 0.3 gives
  // -9.69.
  const float z = camera ? camera->transform()->Position().z + camera->Near + kParticleBehindNearPlane : 0;
  const Ref<ParticleSystem> copy = Instantiate(particles, Vec3{at.x, at.y, z}, particles->transform()->LocalRotation());
  copy->Play();
}

void OpenPlayOnboardingBehaviour::PutInLeftHand(Ref<Item> item, Ref<Character> character) {
  const Ref<Hand> hand = character->LeftHand;
  // A character without a left hand leaves the controller shown where it lay.
  if (!hand) return;
  item->DepthSorting.AttachToParentDepthSorter(hand->node());
  hand->PlaceObject(item);
  Hand::SetMirroringForHeldObject(item, hand->HandOrientation);
}

void OpenPlayOnboardingBehaviour::BringInHomeButton() {
  if (!_homeButton) return;
  const Vec2 resting = _homeButton->AnchoredPosition();
  // Starts from the resting height mirrored about the anchor: a button resting at y -60 starts at
  // 60 and slides down to -60.
  _homeButton->SetAnchoredPosition({resting.x, -resting.y});
  // Activated after the move, so it is not seen at its resting place first.
  _homeButton->node()->SetActive(true);
  // OutBack runs slightly past the target and settles back.
  Tweens::AnchorMoveY(_homeButton, resting.y, kHomeButtonSlideTime).SetEase(Ease::OutBack);
  Tweens::PunchScale(_homeButton->node(), Vec3(kHomeButtonPunch), kHomeButtonPunchTime, 10, 1);
  PlayGeneral(&ResourcePackageGeneral::Sfx_GUIButtonBack);
}

// Stops the routine first, so no later step can act on the restored scene.
void OpenPlayOnboardingBehaviour::Abort() {
  _routine.Stop();
  _isRunning = false;
  SetAllActive(true);
  _shouldBlockInput = false;
  // Cleared directly because Tick may not run again once the node is inactive. Exists is asked
  // first since this can be reached from OnDeactivate, when the manager may be gone.
  if (TouchParserManager::Exists()) TouchParserManager::Instance()->BlockAllInputs = false;
}
