/*
 * Keeps the loaded objects in a list from left to right, gives them evenly spaced places centred
 * on the row's origin, and walks them in from the screen's edges and out again. A change to the
 * list is followed by new places, then by the order to walk, then by new drag limits for the
 * strip. Beyond both ends stand silhouettes for stored slots that are not loaded, taken from
 * static pools that outlive the scene. The stored order and the loaded range belong to
 * VimoSerialization, while SideWalkDraggingController moves the row and changes pages. Places are
 * in the floor's local space, so they hold while the row is dragged.
 */
#include "creator/SideWalkCharacterFloor.h"

#include "characters/HealthComponent.h"
#include "creator/SideWalkDraggingController.h"
#include "creator/SidewalkCategorySign.h"
#include "creator/SidewalkController.h"
#include "creator/SidewalkObj.h"
#include "engine/audio/SoundSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "food/LiquidSource.h"
#include "frame/BehaviourUpdater.h"
#include "frame/ResourcePackageGeneral.h"
#include "frame/ShowChance.h"
#include "objects/Item.h"
#include "persistence/VimoSerialization.h"
#include "placement/ViewportAnchor.h"
#include "presentation/sound/AudioHelper.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(CharacterSilhouette, ComponentContainer, SidewalkPosition);
DESCRIBE(SideWalkCharacterFloor, ComponentContainer, LeftExit, RightExit, MySidewalkController, sidewalkCategorySign,
         AdultSilhouettes, OldPeopleSilhouettes, KidSilhouettes, BabySilhouettes, FantasySilhouettes);

namespace {

constexpr float kSilhouetteGlideSpeed = 5;
// A row of n ends at (n - 1) * 1.75 on either side, so one more object pushes each end out by
// 1.75, half a spacing.
constexpr float kRoomForNewcomer = SideWalkCharacterFloor::TARGET_POSITION_SPACING / 2;
constexpr float kOffScreenMargin = 3;  // Beyond the edge, for those who walk in.
constexpr float kWalkSpeed = Walking::kDefaultSpeed;
constexpr float kHurriedWalkSpeed = 25;
constexpr float kEdgeWalkSpeedModifier = 0.5f;
constexpr float kWalkInFootstepDistance = 30;
constexpr float kWalkOutFootstepDistance = 20;
constexpr float kRightFootstepPitch = 0.85f;
// The pool node gets this name and ManagedTick looks for it in the parent's name, so both must go
// on using the same constant.
constexpr const char* kPoolName = "SilhouettePool";

float CameraX() { return Camera::Main()->transform()->Position().x; }

Ref<SideWalkDraggingController> RowStrip() { return SideWalkDraggingController::Instance; }

void UpdateStripBounds() {
  if (RowStrip()) RowStrip()->UpdateMinAndMaxPositions();
}

}  // namespace

// Ticks run only between activation and deactivation, so a silhouette waiting in the pool costs
// none.
void CharacterSilhouette::OnActivate() { BehaviourUpdater::TickBehaviours.Add(this); }

void CharacterSilhouette::OnDeactivate() { BehaviourUpdater::TickBehaviours.Remove(this); }

void CharacterSilhouette::ManagedTick() {
  Ref<Node> parent = transform()->Parent();
  // Without a parent, or under the pool, there is no row whose local x SidewalkPosition could
  // refer to.
  if (!parent || parent->Name.find(kPoolName) != std::string::npos) return;
  const Vec3 local = transform()->LocalPosition();
  // Covers a share of the remaining gap: with a delta of 0.02 that is a tenth, so a gap of 1.5
  // shrinks by 0.15, then by 0.135. Others just change SidewalkPosition and the glide follows.
  transform()->SetLocalPosition(
      {Lerp(local.x, SidewalkPosition, Time::Delta() * kSilhouetteGlideSpeed), local.y, local.z});
}

Ref<SideWalkCharacterFloor> SideWalkCharacterFloor::Instance() {
  // The scene is searched again on each call for as long as the reference is empty.
  if (!instance_) instance_ = Scenes::Find<SideWalkCharacterFloor>();
  return instance_;
}

void SideWalkCharacterFloor::OnCreate() {
  ComponentContainer::OnCreate();
  if (!instance_) instance_ = this;
  // The pools are static and kept across scenes, so a floor that finds them made goes on with
  // those copies and does not read its own template lists.
  if (!silhouettePoolSceneObject_) CreateNewSilhouettePools();
}

void SideWalkCharacterFloor::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  StartCountedRoutine(DisableChildEffectsNextFrame());
}

// By the next frame, effects that children started during the first one are running and can be
// stopped.
Routine SideWalkCharacterFloor::DisableChildEffectsNextFrame() {
  co_await NextFrame();
  DisableChildEffects();
}

// The row.

void SideWalkCharacterFloor::AddSidewalkObjAndFillPosition(Ref<SidewalkObj> object, bool manuallyDropped) {
  // Takes out an object that is already in the row, so that it is not listed twice and its old
  // place does not count in the search.
  SidewalkObjsOnSidewalk.Remove(object);
  const float x = object->transform()->Position().x;
  int position = SidewalkObjsOnSidewalk.Count();
  for (int i = 0; i < SidewalkObjsOnSidewalk.Count(); ++i) {
    // With others at -3.5, 0 and 3.5, an x of 1 gives index 2, between 0 and 3.5. At an equal x
    // the object goes in front of the one standing there, and if no gap fits it goes to the end.
    const bool beforeThis = SidewalkObjsOnSidewalk[i]->transform()->Position().x >= x;
    const bool afterPrevious = i == 0 || x > SidewalkObjsOnSidewalk[i - 1]->transform()->Position().x;
    if (beforeThis && afterPrevious) {
      position = i;
      break;
    }
  }
  SidewalkObjsOnSidewalk.Insert(position, object);
  // The store gets the same index as the list, so the search must be finished by now.
  VimoSerialization::Instance()->InsertSidewalkObjIntoChunk(object, position, manuallyDropped);
  PostAdd(object, manuallyDropped);
}

void SideWalkCharacterFloor::PostAdd(Ref<SidewalkObj> object, bool updateSilhouettePositions) {
  // Only a row longer than a chunk pushes the silhouettes out. With a chunk of 6, the seventh
  // object moves them by 1.75 and the sixth does not. The count already includes the newcomer.
  if (updateSilhouettePositions && SidewalkObjsOnSidewalk.Count() > VimoSerialization::GetChunkSize())
    MoveSilhouettesInward(-kRoomForNewcomer);
  object->PostAddToSidewalk();
  ReorganizeSidewalkObjs();
  // The newcomer has its place from the line above, but is not set walking here; the others make
  // room for it.
  MakeSidewalkObjsWalk(object);
  UpdateStripBounds();
  object->IsOnSideWalk = true;
  object->CheckForEventAreas(true);
}

void SideWalkCharacterFloor::RemoveSidewalkObj(Ref<SidewalkObj> object) {
  if (!SidewalkObjsOnSidewalk.Remove(object)) return;
  // The count no longer includes the removed one: with a chunk of 6, going from 7 to 6 brings the
  // silhouettes in, while going from 6 to 5 leaves them.
  if (SidewalkObjsOnSidewalk.Count() >= VimoSerialization::GetChunkSize()) MoveSilhouettesInward(kRoomForNewcomer);
  // A closed row needs no new places now, because EnterSideWalk hands them out when it opens.
  if (!SidewalkController::IsSideWalkOpen()) return;
  // During a category switch an empty row must not start a page change of its own.
  if (!SidewalkCategorySign::SwitchingCategory && SidewalkObjsOnSidewalk.Empty()) RefillEmptyRow();
  ReorganizeSidewalkObjs();
  MakeSidewalkObjsWalk();
  UpdateStripBounds();
}

/// The last one in sight has gone: the next page comes in, or the category is shown afresh.
void SideWalkCharacterFloor::RefillEmptyRow() {
  Ref<VimoSerialization> saves = VimoSerialization::Instance();
  const int records = saves->SidewalkObjSICCsInSidewalkCount();  // The one that left still counts.
  // More than one record means that somebody is left besides the one that just went.
  if (records > 1 && RowStrip()) {
    const int lowest = saves->GetCurrentlowestLoadedSidewalkIndex();
    // Picks the side with more stored neighbours. With 10 records and a lowest index of 8, 2 <= 8
    // brings in the left side; with a lowest index of 0, 10 <= 0 fails and the right side comes.
    // On a tie the left side wins, and it is never picked when the lowest index is 0.
    RowStrip()->DragInNewChunk(records - lowest <= lowest);
  } else if (SidewalkCategorySign::Instance) {
    SidewalkCategorySign::Instance->SwitchCategory();
  }
}

void SideWalkCharacterFloor::ReorganizeSidewalkObjs() {
  const int count = SidewalkObjsOnSidewalk.Count();
  // Centres the row on 0: three objects get -3.5, 0 and 3.5, and four start at -5.25. The modifier
  // of 1 below also undoes the halved speed that SendToEdge sets.
  const float first = -count * 0.5f * TARGET_POSITION_SPACING + TARGET_POSITION_SPACING / 2;
  for (int i = 0; i < count; ++i)
    SidewalkObjsOnSidewalk[i]->SetSidewalkPosition({first + i * TARGET_POSITION_SPACING, SIDE_WALK_Y_POSITION}, 1);
}

void SideWalkCharacterFloor::MakeSidewalkObjsWalk(Ref<SidewalkObj> excludeObj) {
  for (Ref<SidewalkObj> object : SidewalkObjsOnSidewalk) {
    if (object != excludeObj) object->WalkingComponent.IsWalking = true;
  }
}

// The shift adds to the present target, so repeated calls pile up. The page change relies on this,
// calling it on every tick to keep the objects running ahead.
void SideWalkCharacterFloor::OffsetSidewalkObjs(float offset) {
  for (Ref<SidewalkObj> object : SidewalkObjsOnSidewalk) {
    object->SetSidewalkPosition(object->sidewalkPosition + Vec2{offset, 0}, object->WalkingComponent.WalkSpeedModifier);
    object->WalkingComponent.WalkSpeed = kHurriedWalkSpeed;
    object->WalkingComponent.IsWalking = true;
  }
}

// The objects stay in the list and keep their sidewalkPosition; only their nodes are moved away.
void SideWalkCharacterFloor::MoveSidewalkObjsOutOfSight() {
  for (Ref<SidewalkObj> object : SidewalkObjsOnSidewalk) {
    if (object) object->transform()->SetLocalPosition({9999, 9999, 0});
  }
}

// Walking in and out.

void SideWalkCharacterFloor::OnOpenSidewalk() {
  // A relative move that OnCloseSidewalk takes back, so the two must alternate: opening twice
  // would leave the silhouettes 3 inside instead of 1.5.
  MoveSilhouettesInward(CharacterSilhouette::VISIBILITY_OFFSET);
  EnterSideWalk();
}

void SideWalkCharacterFloor::OnCloseSidewalk() {
  MoveSilhouettesInward(-CharacterSilhouette::VISIBILITY_OFFSET);
  LeaveSideWalkPositionBased();
}

// Places must be handed out first, because the side from which each one enters is judged by its
// target and not by where it stands now.
void SideWalkCharacterFloor::EnterSideWalk() {
  UpdateStripBounds();
  ReorganizeSidewalkObjs();
  int firstOnTheRight = -1;
  for (int i = 0; i < SidewalkObjsOnSidewalk.Count(); ++i) {
    Ref<SidewalkObj> object = SidewalkObjsOnSidewalk[i];
    const bool onTheRight = transform()->TransformPoint(WithZ(object->sidewalkPosition)).x > CameraX();
    if (onTheRight && firstOnTheRight < 0) firstOnTheRight = i;
    // Someone still walking, for example when the row reopens quickly, goes on from where they are
    // instead of jumping to the edge.
    if (!object->WalkingComponent.IsWalking) {
      // Each waits just beyond the edge on its own side.
      const float y = object->sidewalkPosition.y;
      const float x = onTheRight ? GetRightEdgePosition(object->ExtraWidthLeft(), y).x + kOffScreenMargin
                                 : GetLeftEdgePosition(object->ExtraWidthLeft(), y).x - kOffScreenMargin;
      object->transform()->SetLocalPosition({x, y, object->transform()->LocalPosition().z});
    }
    object->WalkingComponent.WalkSpeed = kWalkSpeed;
    object->WalkingComponent.IsWalking = true;
    object->CheckForEventAreas(true);
  }
  if (ResourcePackageGeneral::IsPresent())
    PlayFootsteps(firstOnTheRight, ResourcePackageGeneral::Instance()->Sfx_CharacterWalkFast, kWalkInFootstepDistance);
  DepthSorting.Sort();
  EnableSomeChildEffects();
}

void SideWalkCharacterFloor::LeaveSideWalkPositionBased() {
  int firstOnTheRight = -1;
  for (int i = 0; i < SidewalkObjsOnSidewalk.Count(); ++i) {
    Ref<SidewalkObj> object = SidewalkObjsOnSidewalk[i];
    // Leaving goes by the present position, so that nobody has to cross the middle of the screen.
    const bool onTheRight = object->transform()->Position().x > CameraX();
    if (onTheRight && firstOnTheRight < 0) firstOnTheRight = i;
    SendToEdge(object, !onTheRight);
  }
  // Must come before the footsteps: it stops the sound sources under the row and could silence
  // them too.
  DisableChildEffects();
  if (ResourcePackageGeneral::IsPresent())
    PlayFootsteps(firstOnTheRight, ResourcePackageGeneral::Instance()->Sfx_CharacterWalkSlow, kWalkOutFootstepDistance);
}

void SideWalkCharacterFloor::LeaveSideWalkIndexBased() {
  const int count = SidewalkObjsOnSidewalk.Count();
  // The list order decides, wherever the objects stand: of five, indices 0 and 1 go left and 2 to
  // 4 go right.
  for (int i = 0; i < count; ++i) SendToEdge(SidewalkObjsOnSidewalk[i], i < count / 2);
  DisableChildEffects();
}

// Replaces the object's place with a point at the edge, so ReorganizeSidewalkObjs has to run
// before it can return to the row.
void SideWalkCharacterFloor::SendToEdge(Ref<SidewalkObj> object, bool left) {
  const float y = object->sidewalkPosition.y;
  // Someone leaving to the left disappears right side last, so the target lies further out by that
  // side's extra width; on the right it is the mirror image.
  const Vec2 edge =
      left ? GetLeftEdgePosition(object->ExtraWidthRight(), y) : GetRightEdgePosition(object->ExtraWidthLeft(), y);
  object->SetSidewalkPosition(edge, kEdgeWalkSpeedModifier);
  object->WalkingComponent.WalkSpeed = kWalkSpeed;
  object->WalkingComponent.IsWalking = true;
}

/// The one on each side of the camera that is heard walking.
void SideWalkCharacterFloor::PlayFootsteps(int firstOnTheRight, Ref<SoundClip> clip, float maxDistance) {
  Ref<SidewalkObj> left, right;
  if (firstOnTheRight >= 0) {
    right = SidewalkObjsOnSidewalk[firstOnTheRight];
    if (firstOnTheRight > 0) left = SidewalkObjsOnSidewalk[firstOnTheRight - 1];
  } else if (!SidewalkObjsOnSidewalk.Empty()) {
    left = SidewalkObjsOnSidewalk[0];
  }
  Ref<ResourcePackageGeneral> general = ResourcePackageGeneral::Instance();
  auto walk = [&](Ref<SidewalkObj> walker, float pitch) {
    if (!walker || !clip) return;
    // Both walking clips are stopped first, so that opening and closing in quick succession does
    // not leave two of them on one walker.
    AudioHelper::StopClip(general->Sfx_CharacterWalkFast, walker->transform());
    AudioHelper::StopClip(general->Sfx_CharacterWalkSlow, walker->transform());
    AudioManager::Play(AudioParams::Create(clip, walker->transform(), 1, true, true, 0, pitch, {}, maxDistance));
  };
  walk(left, 1);
  walk(right, kRightFootstepPitch);
}

/// Measured with the row undragged, so that the edges do not move with it.
float SideWalkCharacterFloor::ExitX(Ref<Node> exit) {
  const Vec3 local = transform()->LocalPosition();
  // The exits stay with the screen while the row is dragged. With an exit at -10 and the row
  // dragged by 2, a direct conversion would give -12; with x at 0 for the moment it gives -10.
  transform()->SetLocalPosition({0, local.y, local.z});
  const float x = transform()->InverseTransformPoint(exit->Position()).x;
  // The dragged position has to be back before anything else reads it.
  transform()->SetLocalPosition(local);
  return x;
}

Vec2 SideWalkCharacterFloor::GetLeftEdgePosition(float extraWidthRight, float yPos) {
  return {ExitX(LeftExit) - extraWidthRight, yPos};
}

Vec2 SideWalkCharacterFloor::GetRightEdgePosition(float extraWidthLeft, float yPos) {
  return {ExitX(RightExit) + extraWidthLeft, yPos};
}

// Effects.

void SideWalkCharacterFloor::EnableSomeChildEffects() {
  for (Ref<ParticleSystem> particles : GetComponentsInChildren<ParticleSystem>()) {
    Ref<Vimo::TagBehaviour> tags = particles->GetComponent<Vimo::TagBehaviour>();
    // The tags must sit on the same node as the particles; other particle systems are left as they
    // are.
    if (tags && HealthComponent::AnyIsDisease(tags)) particles->Play();
  }
}

void SideWalkCharacterFloor::DisableChildEffects() {
  for (Ref<Item> item : GetComponentsInChildren<Item>()) {
    TappableObject& tappable = item->Tappable;
    // Items with a state of their own are switched off through it, so that they don't still count
    // as on once their sound is gone.
    if (tappable.Enabled && tappable.OnSoundLoop->Enabled && tappable.IsOn()) tappable.TurnOff(true, false);
    // The attached particles are stopped only for items with an enabled in-hand sound.
    if (PlayRandomClip* sound = item->Attachable.InHandSound.Find(); sound && sound->Enabled) {
      sound->Sync.OnAudioStop();
      if (item->Attachable.OnAttachedParticles) item->Attachable.OnAttachedParticles->Stop();
    }
  }
  for (Ref<LiquidSource> source : GetComponentsInChildren<LiquidSource>()) {
    if (source->IsTurnedOn) source->TurnOff(true, false);
  }
  // Sweeps up the sources that no item or liquid source above has dealt with.
  for (Ref<SoundSource> source : GetComponentsInChildren<SoundSource>()) AudioManager::StopSource(source);
}

// Silhouettes.

void SideWalkCharacterFloor::CreateNewSilhouettePools() {
  silhouettePoolSceneObject_ = Node::Create(kPoolName);
  // Under an inactive parent the copies do not become active when they are made, so they don't
  // register for ticks.
  silhouettePoolSceneObject_->SetActive(false);
  silhouettePoolSceneObject_->KeepAcrossScenes();

  // The order must match SilhouetteKind, because the same number picks the template list and the
  // pool.
  const std::array<const List<Ref<Node>>*, kKindCount> templates{
      &AdultSilhouettes, &OldPeopleSilhouettes, &KidSilhouettes, &BabySilhouettes, &FantasySilhouettes};
  // Each side places at most one chunk, so two chunks per kind are enough even if all neighbours
  // are of one kind.
  const int size = 2 * VimoSerialization::GetChunkSize();
  for (Silhouettes& pool : silhouettePools_) pool = {};
  // Without adult templates the pools stay empty; the loop below would otherwise divide by zero.
  if (AdultSilhouettes.Empty()) return;
  // Every kind goes through its templates as far as the adults have them.
  for (int i = 0, t = 0; i < size; ++i, t = (t + 1) % AdultSilhouettes.Count()) {
    for (int kind = 0; kind < kKindCount; ++kind) {
      // Every list needs at least as many templates as the adult one, since t runs over the adult
      // count: with three it goes 0, 1, 2, 0 and so on.
      Ref<Node> copy = Instantiate((*templates[kind])[t], silhouettePoolSceneObject_);
      // The copy's own flag marks it as free. The inactive parent is not enough, as the search
      // asks for IsActiveSelf.
      copy->SetActive(false);
      silhouettePools_[kind].Add(copy->GetComponent<CharacterSilhouette>());
    }
  }
}

SideWalkCharacterFloor::SilhouetteKind SideWalkCharacterFloor::KindOfSlot(int slot) {
  Ref<VimoSerialization> saves = VimoSerialization::Instance();
  // Checked before the age, so fantasy characters get their own silhouettes whatever their age is.
  // The slot counts through the whole category, not the loaded page.
  if (saves->GetSidewalkCategoryFromSidewalkObjInCurrentSidewalk(slot) == SidewalkCategoryID::FantasyCharacters)
    return kFantasy;
  switch (const AgeSetting age = saves->GetSidewalkObjSilhouetteAge(slot)) {
    case AgeSetting::Baby: return kBaby;
    case AgeSetting::Kid: return kKid;
    case AgeSetting::Adult: return kAdult;
    case AgeSetting::Old: return kOld;
    default: throw Fault("SidewalkObj has unknown age " + EnumName(age));
  }
}

/// Empty when every one is in use.
Ref<CharacterSilhouette> SideWalkCharacterFloor::FindAvailableSilhouetteFromPool(const Silhouettes& pool) {
  Silhouettes free;
  for (Ref<CharacterSilhouette> silhouette : pool) {
    // PlaceSilhouettes activates what it gets at once, which keeps one silhouette from being
    // handed out twice.
    if (silhouette && !silhouette->node()->IsActiveSelf()) free.Add(silhouette);
  }
  const auto aside = ShowChance::Aside();
  return free.Empty() ? nullptr : free[Random::Int(0, free.Count())];
}

// Leaves both lists filled; PopulateSilhouettes replaces them straight afterwards.
void SideWalkCharacterFloor::PoolAllSilhouettes() {
  for (Silhouettes* side : {&rightSilhouettes, &leftSilhouettes}) {
    for (Ref<CharacterSilhouette> silhouette : *side) {
      if (!silhouette) continue;
      silhouette->DepthSorting.DetachFromParentDepthSorter();
      silhouette->node()->SetActive(false);
      silhouette->transform()->SetParent(silhouettePoolSceneObject_);
    }
  }
}

// Inward is to the right for the left side and to the left for the right side; a negative distance
// moves both outward. Only the targets change.
void SideWalkCharacterFloor::MoveSilhouettesInward(float distance) {
  for (Ref<CharacterSilhouette> silhouette : leftSilhouettes) silhouette->SidewalkPosition += distance;
  for (Ref<CharacterSilhouette> silhouette : rightSilhouettes) silhouette->SidewalkPosition -= distance;
}

Routine SideWalkCharacterFloor::PopulateSilhouettes() {
  // The floor may be destroyed while the routine waits, so this reference is tested before any
  // member is touched again.
  Ref<SideWalkCharacterFloor> self = this;
  // Until the anchor has corrected the exit's position, the edges measured below would be wrong.
  Ref<ViewportAnchor> anchor = RightExit ? RightExit->GetComponent<ViewportAnchor>() : nullptr;
  while (anchor && !anchor->HasCorrectedPosition()) co_await NextFrame();
  if (!self) co_return;

  // The old silhouettes go back first, so that the search below can use them again.
  PoolAllSilhouettes();
  leftSilhouettes = {};
  rightSilhouettes = {};
  Ref<VimoSerialization> saves = VimoSerialization::Instance();
  const float peek = SidewalkController::IsSideWalkOpen() ? CharacterSilhouette::VISIBILITY_OFFSET : 0;
  const float leftEdge = GetLeftEdgePosition(0, SIDE_WALK_Y_POSITION).x;
  const float rightEdge = GetRightEdgePosition(0, SIDE_WALK_Y_POSITION).x;
  // With slots 6 to 11 loaded, the left side runs down from 5 and the right side up from 12.
  PlaceSilhouettes(leftSilhouettes, saves->GetCurrentlowestLoadedSidewalkIndex() - 1, -1, leftEdge, peek);
  PlaceSilhouettes(rightSilhouettes, saves->GetcurrentHighestLoadedSidewalkIndex() + 1, 1, rightEdge, -peek);
}

/// Stands silhouettes for the slots from `firstSlot` on, outwards, at most a chunk of them.
void SideWalkCharacterFloor::PlaceSilhouettes(Silhouettes& placed, int firstSlot, int direction, float edgeX,
                                              float peek) {
  const int records = VimoSerialization::Instance()->SidewalkObjSICCsInSidewalkCount();
  for (int i = 0; i < VimoSerialization::GetChunkSize(); ++i) {
    const int slot = firstSlot + direction * i;
    // With a first slot of 3 going left, slots 3, 2, 1 and 0 are filled and -1 ends the loop.
    if (slot < 0 || slot >= records) return;
    Ref<CharacterSilhouette> silhouette = FindAvailableSilhouetteFromPool(silhouettePools_[KindOfSlot(slot)]);
    // A kind that has run out leaves a gap, and the later slots keep their places.
    if (!silhouette) continue;
    const float x = edgeX + direction * i * TARGET_POSITION_SPACING;
    silhouette->transform()->SetParent({});
    silhouette->node()->SetActive(true);
    silhouette->DepthSorting.AttachToParentDepthSorter(transform());
    silhouette->transform()->SetLocalPosition({x, SIDE_WALK_Y_POSITION, 0});
    // It starts at the edge and glides in: from -12 to -10.5 on the left while the sidewalk is
    // open.
    silhouette->SidewalkPosition = x + peek;
    placed.Add(silhouette);
  }
}
