/*
 * Runs two mechanisms side by side: the right things on the spots stop the waterfall, and a touch
 * on the crystal lights the cave and raises hidden things. Surface events recount the spots and
 * hand the result to a routine that plays the change, then recounts to catch what moved meanwhile.
 * The crystal has a routine and a transition flag of its own. After a load, DelayedStart first
 * finds the hidden things again by their saved identities, then applies both states without
 * transitions. The record at the end keeps the crystal's state and the hidden things not yet
 * touched.
 */
#include "puzzles/WaterfallPuzzle.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageForest.h"
#include "frame/ResourcePackageGeneral.h"
#include "frame/WaitForFrames.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/PlaysetObject.h"
#include "persistence/Persist.h"
#include "persistence/VimoSerialization.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "placement/VudizSurface.h"
#include "presentation/light/SceneLamp.h"
#include "presentation/scenery/SceneObject.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

using WaterRecord = WaterfallPuzzle::SerializableWaterPuzzle;
using State = WaterfallPuzzle::PuzzleState;

DESCRIBE_ENUM(WaterfallPuzzle::PuzzleState, NotSet, Unsolved, Solved);
DESCRIBE(WaterfallPuzzle::Spot, void, Surface, Item);
DESCRIBE(WaterfallPuzzle::HiddenEntity, void, PlayParticlesOnReveal, VisibleYPosition, CC);
DESCRIBE(WaterfallPuzzle, ComponentContainer, Spots, Animator, AnimationAssetLoop, AnimationAssetStart,
         AnimationAssetStop, Audio_WaterfallLoop, Audio_WaterfallStart, Audio_WaterfallStop, Blocker,
         Audio_PuzzleSolved, Audio_CrystalTurnOn, Audio_CrystalTurnOff, Audio_CrystalOnAmbience, AmbienceIntervalMin,
         AmbienceIntervalMax, CrystalTouchInputParser, FullScreenFairyDust, FullScreenSparkles, CrystalExplosion,
         ActivateCrystalAnimation, CaveBack, CaveFront, CaveLight, HiddenEntities, CrystalGlowEffectTransform,
         crystalActive, CurrentPuzzleState, crystalInTransition, prevItemCount, prevMatchCount,
         isTransitioningBetweenPuzzleStates);
DESCRIBE_METHODS(WaterfallPuzzle, TurnOnCrystalLight);
PERSIST(WaterfallPuzzle::HiddenEntitySaveData, void, HiddenEntitySaveData, IDcomponent, Index);
PERSIST_LIST(WaterfallPuzzle::HiddenEntitySaveData, HiddenEntitySaveDataList);
PERSIST(WaterRecord, ComponentContainer::SerializableBaseCC, SerializableWaterPuzzle, crystalActive,
        hiddenEntitySaveData);

namespace {

constexpr int kFramesBeforeStart = 3;
constexpr float kPoofDepth = -3;  ///< Local z before the object.

/// Past the first second of a scene the puzzle is heard and seen; what a load restores comes quietly.
bool AfterLoad() { return Time::SinceSceneLoad() > WaterfallPuzzle::kSettleTime; }

// Gives null for a thing that has been touched or is no playset object; saving, showing and hiding
// all skip those.
Ref<PlaysetObject> Pickable(const WaterfallPuzzle::HiddenEntity& entity) {
  const Ref<PlaysetObject> object = entity.CC.As<PlaysetObject>();
  return object && !object->Touched ? object : Ref<PlaysetObject>();
}

Vec2 GroundCenter(Ref<PlaysetObject> object) {
  const Ref<CollisionArea> ground = object->GroundBox();
  return ground ? ground->GetVudizCenter() : XY(object->node()->Position());
}

void Stop(Ref<ParticleSystem> particles) {
  if (particles) particles->Stop();
}

}  // namespace

void WaterfallPuzzle::OnCreate() {
  AddParts(Audio_WaterfallLoop, Audio_WaterfallStart, Audio_WaterfallStop, Audio_PuzzleSolved, Audio_CrystalTurnOn,
           Audio_CrystalTurnOff, Audio_CrystalOnAmbience);
  ComponentContainer::OnCreate();
}

void WaterfallPuzzle::OnActivate() {
  ComponentContainer::OnActivate();
  for (const Spot& spot : Spots) {
    if (!spot.Surface) continue;
    spot.Surface->OnAttachPost.Add(this, &WaterfallPuzzle::OnSpotContentUpdated);
    spot.Surface->OnDetachPost.Add(this, &WaterfallPuzzle::OnSpotContentUpdated);
  }
  if (CrystalTouchInputParser) CrystalTouchInputParser->OnRelease.Add(this, &WaterfallPuzzle::OnCrystalTouched);
  BehaviourUpdater::TickBehaviours.Add(this);
}

void WaterfallPuzzle::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  for (const Spot& spot : Spots) {
    if (!spot.Surface) continue;
    spot.Surface->OnAttachPost.Remove(this, &WaterfallPuzzle::OnSpotContentUpdated);
    spot.Surface->OnDetachPost.Remove(this, &WaterfallPuzzle::OnSpotContentUpdated);
  }
  if (CrystalTouchInputParser) CrystalTouchInputParser->OnRelease.Remove(this, &WaterfallPuzzle::OnCrystalTouched);
  BehaviourUpdater::TickBehaviours.Remove(this);
}

void WaterfallPuzzle::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (Animator) Animator->node()->SetActive(true);
  // The crystal's effects all begin stopped; DelayedStart turns on what the saved state calls for.
  if (ActivateCrystalAnimation) ActivateCrystalAnimation->Stop();
  PlayCrystalParticles(false);
  Stop(CrystalExplosion);
  StartCountedRoutine(DelayedStart());
  StartCountedRoutine(_PlayCrystalAmbience());
}

void WaterfallPuzzle::ManagedTick() {
  const Ref<Camera> camera = Camera::Main();
  // Keeps the glow at a fixed distance beyond the camera's near plane, wherever the camera moves
  // along z.
  if (CrystalGlowEffectTransform && camera)
    CSTransform::SetZ(CrystalGlowEffectTransform, camera->node()->Position().z + camera->Near + kGlowDepth);
}

/// The hidden things are made from their records, so the saved identities find them again.
Routine WaterfallPuzzle::DelayedStart() {
  // The lookup below finds only containers already in play, so it has to wait until the saved ones
  // have been made.
  co_await WaitForFrames(kFramesBeforeStart);
  if (const auto record = MySICC().As<WaterRecord>()) {
    const auto& inPlay = VimoSerialization::Instance()->ComponentContainersInPlay;
    for (const HiddenEntitySaveData& saved : record->hiddenEntitySaveData) {
      // An index can be out of range when the list has become shorter since the save, such as 4 in
      // a list of three.
      if (!saved.IDcomponent || saved.Index < 0 || saved.Index >= HiddenEntities.Count()) continue;
      const Ref<ComponentContainer>* found = inPlay.Find(*saved.IDcomponent);
      if (!found || !*found) continue;
      const Ref<PlaysetObject> object = found->As<PlaysetObject>();
      if (object && object->Touched) continue;
      HiddenEntities[saved.Index].CC = *found;
    }
  }
  // The spots are as they were left, so this check plays nothing and only sets the counts that
  // later changes are compared with.
  CheckSpotsForMatches(false, false);
  // Passes the loaded value back in to apply it, not to change it. It must follow the search
  // above, because it moves whatever the hidden slots refer to at that moment.
  StartCountedRoutine(SetCrystalActiveRoutine(crystalActive, false));
}

void WaterfallPuzzle::OnSpotContentUpdated(Ref<ComponentContainer> container) {
  for (const Spot& spot : Spots) {
    // A thing just detached is on none of the surfaces, so the last surface that received
    // something is kept.
    if (spot.Surface && spot.Surface->GetAttachedThings().Contains(container)) lastActiveSurface = spot.Surface;
  }
  const bool afterLoad = AfterLoad();
  CheckSpotsForMatches(afterLoad, afterLoad);
}

/// The item measure adds a spot's count once for every thing examined on it, so that more things, or things moved
/// between spots, are told apart from fewer.
void WaterfallPuzzle::CheckSpotsForMatches(bool transition, bool audio) {
  int matches = 0;
  int itemMeasure = 0;
  for (const Spot& spot : Spots) {
    if (!spot.Surface) continue;
    const List<Ref<ComponentContainer>>& things = spot.Surface->GetAttachedThings();
    for (Ref<ComponentContainer> thing : things) {
      // Three unmatched things on one spot add 3 three times and give 9, while two on one spot and
      // one on another give 4 + 1 = 5.
      itemMeasure += things.Count();
      // Things match by template, so any copy of the item will do. The break limits each spot to
      // one match, however many copies lie on it.
      if (thing && thing->GetTemplatePath() == spot.Item.GetPath()) {
        ++matches;
        break;
      }
    }
  }
  // Every spot in the list counts towards the total, even one without a surface.
  const State state = matches == Spots.Count() ? State::Solved : State::Unsolved;
  // A new match takes precedence over the plain sound of one more thing. When neither number has
  // risen, as when a thing is taken away, nothing plays; a solved puzzle has its own sound.
  if (state == State::Unsolved && audio) {
    if (matches > prevMatchCount) {
      PlayAttachClip(1);
    } else if (itemMeasure > prevItemCount) {
      PlayAttachClip(0);
    }
  }
  SetState(state, transition, audio);
  // Stored after quiet checks too, so the next event is compared with the latest arrangement and
  // not with the last one heard.
  prevMatchCount = matches;
  prevItemCount = itemMeasure;
}

void WaterfallPuzzle::PlayAttachClip(int clip) const {
  if (!lastActiveSurface) return;
  const List<Ref<SoundClip>>& clips = lastActiveSurface->OnAttachedSound.AudioClips;
  // A surface with a single clip sounds for plain attachments and stays silent for a match.
  if (clip < clips.Count()) AudioManager::PlayClip(clips[clip]);
}

void WaterfallPuzzle::SetState(PuzzleState state, bool transition, bool audio) {
  StartCountedRoutine(SetStateRoutine(state, transition, audio));
}

Routine WaterfallPuzzle::SetStateRoutine(PuzzleState state, bool transition, bool audio) {
  // Requests during a transition are dropped, not queued. If a thing is taken away while the
  // waterfall is stopping, the recount at the end finds the puzzle unsolved and starts the way
  // back.
  if (CurrentPuzzleState == state || isTransitioningBetweenPuzzleStates) co_return;
  isTransitioningBetweenPuzzleStates = true;
  if (state == State::Solved) {
    PlayStopAnimation(transition, audio);
    co_await WhileAnimatorPlays();
    // The blocker goes only after the stop animation has ended, and below it returns before the
    // start animation begins, so it is in place during both.
    if (Blocker) Blocker->SetActive(false);
  } else if (state == State::Unsolved) {
    if (Blocker) Blocker->SetActive(true);
    co_await PlayStartAnimation(transition);
    if (Animator) {
      Animator->SetAnimation(AnimationAssetLoop);
      Animator->SetLoop(-1);
      Animator->PlayFromFrame(0);
    }
    Audio_WaterfallLoop.Parameters.Force2D = false;
    Audio_WaterfallLoop.Play(0);
  }
  // The flag and the state must both be set before the recount. With the flag still up its request
  // would be dropped, and with the old state an unchanged result would start the same transition
  // over again.
  isTransitioningBetweenPuzzleStates = false;
  CurrentPuzzleState = state;
  DepthSorting.CalculateBaseThickness();
  const bool afterLoad = AfterLoad();
  CheckSpotsForMatches(afterLoad, afterLoad);
}

/// Without a transition, or within the first second, the waterfall stands still at once and silently.
void WaterfallPuzzle::PlayStopAnimation(bool transition, bool audio) {
  Audio_WaterfallLoop.Stop();
  const bool afterLoad = AfterLoad();
  // The solving sound depends on audio alone, so it plays even when the waterfall stops without a
  // transition.
  if (audio && afterLoad) Audio_PuzzleSolved.Play();
  if (!Animator) return;
  Animator->SetAnimation(AnimationAssetStop);
  Animator->SetLoop(0);
  if (transition && afterLoad) {
    Animator->PlayFromFrame(0, 1);
    Audio_WaterfallStop.Play();
  } else {
    Animator->StopAtFrame(Animator->LastFrame());
  }
}

Routine WaterfallPuzzle::PlayStartAnimation(bool transition) {
  // Without a transition the caller goes straight on to the loop.
  if (!transition || !Animator) co_return;
  Animator->PlayAsset(AnimationAssetStart);
  Audio_WaterfallStart.Play();
  co_await WhileAnimatorPlays();
}

// The animator is checked again on each frame, so the wait also ends if it is destroyed meanwhile.
Routine WaterfallPuzzle::WhileAnimatorPlays() {
  while (Animator && Animator->IsPlaying()) co_await NextFrame();
}

void WaterfallPuzzle::OnCrystalTouched(const VTouch& /*touch*/, bool /*inside*/) {
  StartCountedRoutine(SetCrystalActiveRoutine(!crystalActive, true));
}

// Registered by name above, so a new name is needed in both places. The animated switch in
// SetCrystalActiveRoutine does not take these two steps itself.
void WaterfallPuzzle::TurnOnCrystalLight() {
  SetCrystalCaveLightOn(true);
  ShowHiddenEntities(true);
}

void WaterfallPuzzle::SetCrystalCaveLightOn(bool on) {
  for (Ref<SceneObject> cave : {CaveBack, CaveFront}) {
    if (!cave) continue;
    if (on) {
      cave->Tappable.TurnOn();
    } else {
      cave->Tappable.TurnOff();
    }
  }
  if (!CaveLight) return;
  if (on) {
    CaveLight->lightSource.TurnOn();
  } else {
    CaveLight->lightSource.TurnOff();
  }
}

void WaterfallPuzzle::PlayCrystalParticles(bool play) const {
  for (Ref<ParticleSystem> particles : {FullScreenSparkles, FullScreenFairyDust}) {
    if (!particles) continue;
    if (play) {
      particles->Play();
    } else {
      particles->Stop();
    }
  }
}

/// Touches during a switch are ignored.
Routine WaterfallPuzzle::SetCrystalActiveRoutine(bool active, bool animate) {
  // The flag goes up before the first wait, so a second call cannot slip in between. Every way out
  // below has to lower it, or all later touches would be ignored.
  if (crystalInTransition) co_return;
  crystalInTransition = true;
  if (!active) {
    if (animate) Audio_CrystalTurnOff.Play();
    PlayCrystalParticles(false);
    SetCrystalCaveLightOn(false);
    // Switching off has no wait in it: sound, light and hidden things all change in the same step.
    crystalActive = false;
    ShowHiddenEntities(false);
    crystalInTransition = false;
    co_return;
  }
  PlayCrystalParticles(true);
  if (!animate) {
    SetCrystalCaveLightOn(true);
    ShowHiddenEntities(true);
  } else {
    Audio_CrystalTurnOn.Play();
    if (ActivateCrystalAnimation) ActivateCrystalAnimation->Play();
    if (CrystalExplosion) CrystalExplosion->Play();
    while (ActivateCrystalAnimation && ActivateCrystalAnimation->IsPlaying()) co_await NextFrame();
  }
  // Set only once the animation is over, so until then the ambience stays silent and a save still
  // records the crystal as off.
  crystalActive = true;
  crystalInTransition = false;
}

/// What the child has picked up stays where it was put, and leaves the hidden set.
void WaterfallPuzzle::ShowHiddenEntities(bool show) {
  const bool afterLoad = AfterLoad();
  for (const HiddenEntity& entity : HiddenEntities) {
    const Ref<PlaysetObject> object = Pickable(entity);
    if (!object) continue;
    // Measured before the move, so that a thing being hidden leaves its puff where it was last
    // seen; one being shown gets it where it arrives.
    const Vec2 before = GroundCenter(object);
    // The height is set outright and not shifted, so showing or hiding twice in a row does no
    // harm.
    CSTransform::SetLocalY(object->node(), show ? entity.VisibleYPosition : entity.VisibleYPosition - kHiddenDrop);
    if (afterLoad && entity.PlayParticlesOnReveal) Poof(show ? GroundCenter(object) : before, object->node());
  }
  // Played once for the whole set, however many things have moved.
  if (afterLoad) PlayRevealSounds();
}

void WaterfallPuzzle::Poof(Vec2 at, Ref<Node> parent) const {
  const Ref<ResourcePackageForest> forest = ResourcePackageForest::Instance();
  if (!forest || !forest->Pfx_MysteryPoofOnceBig) return;
  const Ref<Node> poof = Instantiate(forest->Pfx_MysteryPoofOnceBig, WithZ(at), {1, 0, 0, 0});
  poof->SetParent(parent);
  // The depth is relative to the parent, so it can be set only after the puff has been attached.
  CSTransform::SetLocalZ(poof, kPoofDepth);
  if (const Ref<ParticleSystem> particles = poof->GetComponent<ParticleSystem>()) particles->Play();
}

void WaterfallPuzzle::PlayRevealSounds() const {
  const Ref<ResourcePackageGeneral> general = ResourcePackageGeneral::Instance();
  const Ref<ResourcePackageForest> forest = ResourcePackageForest::Instance();
  const Ref<SoundClip> poof = general ? general->Sfx_Poof : Ref<SoundClip>();
  if (poof) AudioManager::Play(AudioParams::Create(poof));
  if (forest && forest->Sfx_MysterySparkle) {
    // The sparkle follows when the poof has ended, or starts at once if there is no poof clip.
    const float delay = poof ? poof->Length() : 0;
    AudioManager::Play(AudioParams::Create(forest->Sfx_MysterySparkle, {}, 1, true, false, delay));
  }
}

Routine WaterfallPuzzle::_PlayCrystalAmbience() {
  // The loop has no end of its own and runs until the routine is stopped; while the crystal is off
  // it just looks again at intervals.
  while (true) {
    if (!crystalActive) {
      co_await Seconds{kAmbiencePollTime};
      continue;
    }
    Audio_CrystalOnAmbience.Play();
    const Ref<SoundClip> played = Audio_CrystalOnAmbience.Parameters.Clip;
    // A clip of 4 seconds and a random interval of 6 give a wait of 10, with one poll time added
    // after it. The crystal is not checked during the wait, so switching it off does not cut the
    // clip short here.
    co_await Seconds{(played ? played->Length() : 0) + Random::Float(AmbienceIntervalMin, AmbienceIntervalMax)};
    co_await Seconds{kAmbiencePollTime};
  }
}

Shared<ComponentContainer::SerializableInternalCC> WaterfallPuzzle::ConstructSerializableObject() {
  // DelayedStart casts the record to this type to reach the hidden things.
  return MakeShared<WaterRecord>();
}

WaterRecord::Record WaterRecord::Clone(Record target) const {
  // The record's own fields are copied first, then the base adds its part to the same object. A
  // new field needs a line here as well as in Save and in the PERSIST list.
  auto copy = GetObjAsType<WaterRecord>(target);
  copy->hiddenEntitySaveData = hiddenEntitySaveData;
  copy->crystalActive = crystalActive;
  return SerializableBaseCC::Clone(copy);
}

void WaterRecord::Save() {
  const auto& puzzle = Live<WaterfallPuzzle>();
  // Emptied first, since a record saved twice would otherwise list everything double.
  hiddenEntitySaveData.Clear();
  for (int i = 0; i < puzzle.HiddenEntities.Count(); ++i) {
    // With three slots and the middle thing picked up, entries 0 and 2 are written. The number is
    // the slot in HiddenEntities, so reordering that list would attach older saves to the wrong
    // slots.
    if (const Ref<PlaysetObject> object = Pickable(puzzle.HiddenEntities[i]))
      hiddenEntitySaveData.Add({object->MySaveState.MyID, i});
  }
  crystalActive = puzzle.crystalActive;
  SerializableBaseCC::Save();
}

void WaterRecord::Load() {
  // Only the flag is restored here; DelayedStart turns it into light and finds the hidden things,
  // once they are in play.
  Live<WaterfallPuzzle>().crystalActive = crystalActive;
  SerializableBaseCC::Load();
}
