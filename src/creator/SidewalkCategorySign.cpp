#include "creator/SidewalkCategorySign.h"

#include <algorithm>
#include <array>

#include "creator/SideWalkCharacterFloor.h"
#include "creator/SideWalkDraggingController.h"
#include "creator/SidewalkObj.h"
#include "creator/SidewalkTabsController.h"
#include "frame/BehaviourUpdater.h"
#include "frame/ResourcePackageGeneral.h"
#include "frame/ShowChance.h"
#include "persistence/VimoSerialization.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(SidewalkCategorySign, ComponentContainer, CharacterSpawnParticles, skip);

namespace {

constexpr float SAFETY_YIELD_TIME = 0.3f;  // Seconds between emptying the row and filling it again.

using enum SidewalkCategoryID;
/// The order in which the sidewalk moves on from a category that has become empty.
constexpr std::array kCategoryCycle{Favourite, Babies, Kids, Adults, OldPeople, FantasyCharacters, UserCreated};

SidewalkCategoryID FollowingInCycle(SidewalkCategoryID category) {
  const auto found = std::ranges::find(kCategoryCycle, category);
  if (found == kCategoryCycle.end()) return Favourite;
  return kCategoryCycle[(found - kCategoryCycle.begin() + 1) % kCategoryCycle.size()];
}

}  // namespace

void SidewalkCategorySign::OnCreate() {
  ComponentContainer::OnCreate();
  Instance = this;
}

void SidewalkCategorySign::OnActivate() { BehaviourUpdater::TickBehaviours.Add(this); }

void SidewalkCategorySign::OnDeactivate() {
  StopCountedRoutines();
  SwitchingCategory = false;
  BehaviourUpdater::TickBehaviours.Remove(this);
}

void SidewalkCategorySign::ManagedTick() {
  if (needsToBeReloaded_ && !SwitchingCategory)
    SwitchCategoryWithParams(SwitchCategoryParams::SwitchCategoryParamsForCategory(currentCategoryID_));
}

SidewalkCategoryID SidewalkCategorySign::GetNextCategory(SidewalkCategoryID current) {
  // Once round the cycle at most: when nobody is left, Favourite will list whoever comes later.
  SidewalkCategoryID category = current;
  for (size_t step = 0; step < kCategoryCycle.size(); ++step) {
    category = FollowingInCycle(category);
    if (SidewalkTabsController::HasCharactersInCategory(category)) return category;
  }
  return Favourite;
}

void SidewalkCategorySign::SwitchCategoryWithParams(SwitchCategoryParams options) {
  Ref<SideWalkDraggingController> strip = SideWalkDraggingController::Instance;
  if (strip && (strip->IsSwitchingChunk() || strip->IsDraggingSidewalk())) return;
  if (SidewalkObj::SidewalkObjControllingSideWalk) return;
  if (strip) strip->CenterSidewalk();
  StopCountedRoutines();
  SwitchingCategory = false;
  StartCountedRoutine(SwitchCategoryRoutine(options));
}

void SidewalkCategorySign::UpdateCategoriesAfterAdd() {
  if (SidewalkTabsController::Instance) SidewalkTabsController::Instance->UpdateCategoryVisibility();
}

void SidewalkCategorySign::UpdateCategoriesAfterRemove() {
  if (SidewalkTabsController::Instance) SidewalkTabsController::Instance->UpdateCategoryVisibility();
  if (SidewalkTabsController::HasCharactersInCategory(currentCategoryID_)) return;
  SwitchCategoryWithParams({true, false, GetNextCategory(currentCategoryID_)});
}

Routine SidewalkCategorySign::SwitchCategoryRoutine(SwitchCategoryParams options) {
  SwitchingCategory = true;
  Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance();
  floor->DisableChildEffects();
  EmptyRow();
  if (options.ShouldSwitchToSpecificCategoryId) currentCategoryID_ = *options.ShouldSwitchToSpecificCategoryId;
  if (SidewalkTabsController::Instance) SidewalkTabsController::Instance->SetSelectedGraphic(currentCategoryID_);
  // Even without the pause it waits a frame: a switch can start while someone is being taken out of the row, and
  // the store must not be rebuilt before that one has left it.
  if (skip) {
    co_await NextFrame();
  } else {
    co_await Seconds{SAFETY_YIELD_TIME};
  }

  Ref<VimoSerialization> saves = VimoSerialization::Instance();
  saves->ResetChunkScrollEdges();
  saves->LoadSideWalkObjs(options.ShouldLoadSidewalkObjsInCurrentScene, options.ShoulPlayWalkInTransition);
  floor->MoveSidewalkObjsOutOfSight();
  skip = false;
  if (!options.ShoulPlayWalkInTransition && ResourcePackageGeneral::IsPresent())
    AudioManager::Play(AudioParams::Create(ResourcePackageGeneral::Instance()->Sfx_Poof, transform()), true);
  RevealRow();

  floor->DisableChildEffects();
  floor->EnableSomeChildEffects();
  SwitchingCategory = false;
  needsToBeReloaded_ = false;
  if (Ref<SideWalkDraggingController> strip = SideWalkDraggingController::Instance) strip->UpdateMinAndMaxPositions();
  DepthSorting.CalculateBaseThickness();
}

/// Gives everyone back to the pool, from the last to the first.
void SidewalkCategorySign::EmptyRow() {
  List<Ref<SidewalkObj>>& row = SideWalkCharacterFloor::Instance()->SidewalkObjsOnSidewalk;
  row.RemoveIf([](Ref<SidewalkObj> object) { return !object; });
  const List<Ref<SidewalkObj>> leaving = row;  // Each takes itself off the row.
  for (int i = leaving.Count(); i-- > 0;) leaving[i]->ReturnToPool();
}

/// Each comes into view at its place in a puff, in a random order.
void SidewalkCategorySign::RevealRow() const {
  const List<Ref<SidewalkObj>>& row = SideWalkCharacterFloor::Instance()->SidewalkObjsOnSidewalk;
  List<Ref<SidewalkObj>> order = row;
  const auto aside = ShowChance::Aside();
  for (int i = order.Count(); i > 1; --i) std::swap(order[i - 1], order[Random::Int(0, i)]);
  for (Ref<SidewalkObj> object : order) {
    object->transform()->SetLocalPosition(WithZ(object->sidewalkPosition));
    SideWalkDraggingController::PlaySpawnParticles(CharacterSpawnParticles, object->transform()->Position());
  }
}
