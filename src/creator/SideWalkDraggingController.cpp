/*
 * Moves the strip and the character row together by finger, by an automatic glide or by a page
 * change, and recycles background tiles so that they keep covering the screen. Touches move the
 * strip through Drag; on release it either starts a page change or springs back into its free
 * range. ManagedTick then carries out what is pending, and a page change takes the whole tick
 * until it is finished. UpdateMinAndMaxPositions has to follow a change in the number of objects,
 * because release and spring-back both depend on the distance it sets.
 */
#include "creator/SideWalkDraggingController.h"

#include "creator/SideWalkCharacterFloor.h"
#include "creator/SidewalkCategorySign.h"
#include "creator/SidewalkObj.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "frame/EasingFuncs.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/VimoExtensions.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(SideWalkDraggingController, ComponentContainer, Drag, CharacterDetectionArea, Tiles, CharacterSpawnParticles,
         BaseLocalPositionOnThis, Followers);

namespace {

constexpr float CHUNK_SWITCH_LERP_TIME = 0.3f;  // Seconds.
constexpr float SAFETY_OFFSET = 0.05f;          // How much neighbouring tiles overlap.
constexpr float kGlideSpeed = 2;
constexpr float kArrivedDistance = 0.001f;
// The page change counts as finished when the silhouettes' centre is this near to the middle.
constexpr float kSilhouettesCentredDistance = 0.1f;
constexpr float kSpacing = SideWalkCharacterFloor::TARGET_POSITION_SPACING;
constexpr float kFreeRangeAllowance = 1.5f * kSpacing;  // Beyond the trigger distance, the row springs back.
constexpr int kObjectsBeforeLongerDrags = 8;
constexpr float kSpawnParticlesHeight = 1.5f;

float RenderedWidth(Ref<Node> tile) {
  Ref<Renderer> renderer = tile->GetComponentInChildren<Renderer>();
  // A tile without a renderer measures 0 instead of failing.
  return renderer ? renderer->WorldBounds().Size().x : 0;
}

// The list must not be empty. The lists run outward, so first and last are the two ends: -12 and
// -19 give -15.5.
float CentreOfSilhouettes(const List<Ref<CharacterSilhouette>>& silhouettes) {
  return (silhouettes.First()->transform()->LocalPosition().x + silhouettes.Last()->transform()->LocalPosition().x) / 2;
}

void SetLocalX(Ref<Node> node, float x) {
  const Vec3 local = node->LocalPosition();
  node->SetLocalPosition({x, local.y, local.z});
}

}  // namespace

void SideWalkDraggingController::OnCreate() {
  // Drag joins the parts before the base call, so that the base set-up already finds it among
  // them.
  AddParts(Drag);
  ComponentContainer::OnCreate();
  Instance = this;
  if (!CharacterDetectionArea) Log::Error("{} is missing it's character detection area!", NodeName());
}

void SideWalkDraggingController::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  touchParser_ = GetComponent<TouchInputParser>();
  // Adds a parser to a node that has none, so later activations find and reuse it.
  if (!touchParser_) touchParser_ = node()->AddComponent<TouchInputParser>();
  touchParser_->TouchBusy = true;  // The sidewalk starts closed.
  touchParser_->OnPick.Add(this, &SideWalkDraggingController::OnPick);
  // A resting finger is treated like a moving one, so the strip goes on following it.
  touchParser_->OnHold.Add(this, &SideWalkDraggingController::OnMove);
  touchParser_->OnMove.Add(this, &SideWalkDraggingController::OnMove);
  touchParser_->OnRelease.Add(this, &SideWalkDraggingController::OnRelease);
}

void SideWalkDraggingController::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  Drag.Enabled = true;
  Drag.LocalSpace = true;
  // The settings are handed to Drag before its own first frame, which then runs with them.
  Drag.BaseLocalPositionOnThis = BaseLocalPositionOnThis;
  Drag.Followers = Followers;
  Drag.OnFirstFrame(this);
  StartCountedRoutine(LayTiles());
  targetPosition_ = X();
}

// Mirrors OnActivate pair by pair; a handler left behind would be added a second time on the next
// activation.
void SideWalkDraggingController::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  if (!touchParser_) return;
  touchParser_->OnPick.Remove(this, &SideWalkDraggingController::OnPick);
  touchParser_->OnHold.Remove(this, &SideWalkDraggingController::OnMove);
  touchParser_->OnMove.Remove(this, &SideWalkDraggingController::OnMove);
  touchParser_->OnRelease.Remove(this, &SideWalkDraggingController::OnRelease);
}

void SideWalkDraggingController::OnDestroyed() {
  ComponentContainer::OnDestroyed();
  if (Instance == this) Instance = nullptr;
  Drag.OnDestroyed();
}

bool SideWalkDraggingController::IsTouchBusy() const { return touchParser_ && touchParser_->TouchBusy; }

bool SideWalkDraggingController::IsDraggingSidewalk() const { return Drag.IsDragging(); }

/// Lays the tiles side by side, centred on the strip, once their drawings are measured.
Routine SideWalkDraggingController::LayTiles() {
  // Renderers are measured one frame later, when their bounds are there.
  co_await NextFrame();
  if (Tiles.Empty()) co_return;
  // The first tile's width is used for the whole strip, so the tiles should be equally wide.
  tileWidth_ = RenderedWidth(Tiles.First());
  float x = transform()->Position().x - tileWidth_ * Tiles.Count() / 2;
  for (Ref<Node> tile : Tiles) {
    const Vec3 position = tile->Position();
    tile->SetPosition({x, position.y, position.z});
    // With a width of 10 the next tile starts 9.95 further on, which hides the seam.
    x += tileWidth_ - SAFETY_OFFSET;
  }
}

void SideWalkDraggingController::ManagedTick() {
  // Neither dragging nor gliding may move the strip during a page change, as its interpolation
  // sets x by itself.
  if (switchingChunk_) return ChunkSwitchUpdate();
  Drag.Tick(Time::Delta());
  // A finger on the strip cancels the glide for good, whereas an object controlling the sidewalk
  // merely pauses it: autoMove_ stays set and the glide resumes.
  if (Drag.IsDragging()) autoMove_ = false;
  if (Drag.IsDragging() || !autoMove_ || SidewalkObj::SidewalkObjControllingSideWalk) return;
  Glide();
}

void SideWalkDraggingController::Glide() {
  const float x = Lerp(X(), targetPosition_, kGlideSpeed * Time::Delta());
  MoveWithRow(x);
  UpdateWrapping();
  // The interpolation only ever covers part of the gap, 4% at a delta of 0.02, so the last bit is
  // closed by a jump to the exact target.
  if (std::abs(x - targetPosition_) >= kArrivedDistance) return;
  autoMove_ = false;
  MoveWithRow(targetPosition_);
}

// Strip and row share one local x. Moving just one of them would shift the characters against the
// background.
void SideWalkDraggingController::MoveWithRow(float x) {
  SetLocalX(transform(), x);
  if (Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance()) SetLocalX(floor->transform(), x);
}

void SideWalkDraggingController::GlideTo(float x) {
  targetPosition_ = x;
  autoMove_ = true;
}

// Opening lets touches through again and starts a glide if the strip stands outside its free
// range.
void SideWalkDraggingController::OnOpenSidewalk() {
  if (touchParser_) touchParser_->TouchBusy = false;
  Clamp();
}

void SideWalkDraggingController::OnCloseSidewalk() {
  GlideTo(0);
  if (touchParser_) touchParser_->TouchBusy = true;
}

void SideWalkDraggingController::UpdateMinAndMaxPositions() {
  const int count = SideWalkCharacterFloor::Instance()->SidewalkObjsOnSidewalk.Count();
  // The distance grows with the row: 3.5 for up to seven objects, 3 * 1.75 + 2.5 = 7.75 for eight
  // and 11.25 for ten.
  triggerSwitchDistance_ = count >= kObjectsBeforeLongerDrags ? (count - 5) * 0.5f * kSpacing + 2.5f : kSpacing;
}

void SideWalkDraggingController::Clamp() {
  // With eight objects the bound is 7.75 - 5.25 = 2.5, so an x of 4 glides back to 2.5 and an x of
  // 1 stays. With seven or fewer it is -1.75; one of the first two branches then applies, and max
  // and min turn the target into 0.
  const float bound = triggerSwitchDistance_ - kFreeRangeAllowance;
  if (X() > bound) {
    GlideTo(std::max(bound, 0.f));
  } else if (X() < -bound) {
    GlideTo(std::min(-bound, 0.f));
  } else {
    autoMove_ = false;
  }
}

// Moves at most one tile per call, so it has to run after every step of the strip. The result
// tells whether a tile changed ends.
bool SideWalkDraggingController::UpdateWrapping() {
  if (Tiles.Count() < 2) return false;
  Ref<Camera> camera = Camera::Main();
  const float screenLeft = camera->ViewportToWorld({0, 0, 0}).x;
  const float screenRight = camera->ViewportToWorld({1, 0, 0}).x;
  const float step = tileWidth_ - SAFETY_OFFSET;

  Ref<Node> second = Tiles[1];
  // The first tile moves only once the second is off the screen as well, which leaves a spare tile
  // on that side and keeps tiles from flipping back and forth.
  if (screenLeft > second->Position().x + RenderedWidth(second) / 2) {
    Ref<Node> first = Tiles.First();
    // The new place is taken from the last tile before the list changes: with local x values of 0,
    // 9.95 and 19.9, the first tile goes to 29.85.
    first->SetLocalPosition(Tiles.Last()->LocalPosition() + Vec3{step, 0, 0});
    Tiles.RemoveAt(0);
    Tiles.Add(first);
    return true;
  }
  Ref<Node> secondToLast = Tiles[Tiles.Count() - 2];
  if (screenRight < secondToLast->Position().x - RenderedWidth(secondToLast) / 2) {
    Ref<Node> last = Tiles.Last();
    last->SetLocalPosition(Tiles.First()->LocalPosition() - Vec3{step, 0, 0});
    Tiles.RemoveAt(Tiles.Count() - 1);
    Tiles.Insert(0, last);
    return true;
  }
  return false;
}

void SideWalkDraggingController::OnPick(const VTouch& touch, bool /*inside*/) {
  if (SidewalkCategorySign::SwitchingCategory) return;
  // The finger's and the strip's starting points are both stored before dragging begins, as the
  // movement is measured from them.
  Drag.SetTouchPoint(touch.Position);
  Drag.SetOnTouchTransformPos();
  Drag.SetDragging(true);
  Drag.TryMove(touch);
  UpdateWrapping();
}

void SideWalkDraggingController::OnMove(const VTouch& touch, bool /*inside*/) {
  if (SidewalkCategorySign::SwitchingCategory) return;
  Drag.TryMove(touch);
  UpdateWrapping();
}

void SideWalkDraggingController::OnRelease(const VTouch& /*touch*/, bool /*inside*/) {
  if (SidewalkCategorySign::SwitchingCategory) return;
  Drag.SetDragging(false);
  UpdateWrapping();
  Ref<VimoSerialization> saves = VimoSerialization::Instance();
  const int records = saves->SidewalkObjSICCsInSidewalkCount();
  // Pulling the strip to the right uncovers the left side, so this needs stored slots below the
  // loaded ones. At the end of the store the strip springs back instead.
  if (X() >= triggerSwitchDistance_ && saves->GetCurrentlowestLoadedSidewalkIndex() > 0) {
    DragInNewChunk(true);
  } else if (X() <= -triggerSwitchDistance_ && saves->GetcurrentHighestLoadedSidewalkIndex() < records - 1) {
    DragInNewChunk(false);
  } else {
    Clamp();
  }
}

void SideWalkDraggingController::DragInNewChunk(bool goingRight) {
  // The move starts from where the strip is now, so a page change may begin in the middle of a
  // drag or a glide.
  chunkSwitchingFrom_ = X();
  chunkSwitchCurrentLerpTime_ = 0;
  goingRight_ = goingRight;
  switchingChunk_ = true;
}

/// The silhouettes of that side glide to the middle while the loaded ones hurry off.
void SideWalkDraggingController::ChunkSwitchUpdate() {
  Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance();
  const List<Ref<CharacterSilhouette>>& silhouettes = goingRight_ ? floor->leftSilhouettes : floor->rightSilhouettes;
  if (silhouettes.Empty()) {
    // Nobody waits on that side: the row goes back rather than stay locked.
    Log::Error("No silhouette! goingRight:{}", goingRight_ ? "True" : "False");
    switchingChunk_ = false;
    GlideTo(0);
    return;
  }

  // Measured anew on each tick, because the silhouettes may still be gliding themselves.
  const float centre = CentreOfSilhouettes(silhouettes);
  // A local centre of -15.5 stands in the middle when the strip's x is 15.5, so the sum tells how
  // far there is to go.
  if (std::abs(centre + X()) > kSilhouettesCentredDistance) {
    // Fast at first, then slowing down: after 0.15 of the 0.3 seconds the eased value is already
    // 0.875.
    const float eased = Kelo::Utils::EasingFuncs::EaseOutCubic(chunkSwitchCurrentLerpTime_ / CHUNK_SWITCH_LERP_TIME);
    MoveWithRow(Lerp(chunkSwitchingFrom_, -centre, eased));
    chunkSwitchCurrentLerpTime_ += Time::Delta();
    UpdateWrapping();
    // Pushes the old page the same way as the strip, one more spacing on every tick, so that it
    // clears the middle before the silhouettes arrive.
    floor->OffsetSidewalkObjs(goingRight_ ? kSpacing : -kSpacing);
    return;
  }
  FinishChunkSwitch(silhouettes);
}

/// The silhouettes turn into the characters of the new page, with a puff.
void SideWalkDraggingController::FinishChunkSwitch(List<Ref<CharacterSilhouette>> silhouettes) {
  // The puffs need the silhouettes' world positions, so they come before the strip jumps back to
  // 0.
  for (Ref<CharacterSilhouette> silhouette : silhouettes)
    PlaySpawnParticles(CharacterSpawnParticles, silhouette->transform()->Position());
  if (ResourcePackageGeneral::IsPresent())
    AudioManager::Play(AudioParams::Create(ResourcePackageGeneral::Instance()->Sfx_Poof, transform()), true);
  for (Ref<CharacterSilhouette> silhouette : silhouettes) silhouette->DepthSorting.DetachFromParentDepthSorter();

  Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance();
  // The old objects are put away before the jump, which would otherwise bring them back into view.
  floor->MoveSidewalkObjsOutOfSight();
  // The tiles stay where they are in the world while the strip jumps back.
  for (Ref<Node> tile : Tiles) tile->SetParent({});
  MoveWithRow(0);
  for (Ref<Node> tile : Tiles) tile->SetParent(transform());

  // Ends the lock on ManagedTick before the new page is requested.
  switchingChunk_ = false;
  UpdateWrapping();
  // The strip is at 0 already; this replaces an older target that a glide could still pursue.
  GlideTo(0);
  if (goingRight_) {
    VimoSerialization::Instance()->GetRightChunk();
  } else {
    VimoSerialization::Instance()->GetLeftChunk();
  }
}

void SideWalkDraggingController::PlaySpawnParticles(Ref<ParticleSystem> effect, Vec3 position) {
  if (!effect) return;
  Ref<ParticleSystem> puff = Instantiate(effect);
  // Raised by 1.5 from the given point, so that the puff appears at body height and not at the
  // feet.
  puff->transform()->SetPosition(position + Vec3{0, kSpawnParticlesHeight, 0});
  puff->transform()->SetLocalRotation(effect->transform()->LocalRotation());
  // In front of the row, at the nearest depth that the camera still draws, wherever the camera stands.
  CSTransform::SetZ(puff->transform(), VimoExtensions::FrontmostZ());
  puff->Play();
}
