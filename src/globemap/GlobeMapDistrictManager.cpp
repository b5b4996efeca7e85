/*
 * Builds the map's districts from the controller's unlocked ones and keeps the scroll position,
 * the district index and the three shown places in step. ReloadMap creates the districts, then
 * either scrolls to a start district or hands the new ones to the animation manager with
 * OnDistrictInserted as callback. After that, UpdateDistricts moves the places round and tells the
 * controller when the centre index changes. Indexes come in two kinds: looped ones follow the
 * strip's position and may be negative or exceed the count, unlooped ones are positions in the
 * unlocked list. Init must run before the first frame and before ReloadMap, since both use
 * mapController.
 */
#include "globemap/GlobeMapDistrictManager.h"

#include <cmath>

#include "behaviours/Squash.h"
#include "engine/storage/Preferences.h"
#include "frame/GameManager.h"
#include "frame/Onboarding.h"
#include "globemap/Building.h"
#include "globemap/District.h"
#include "globemap/DistrictHub.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapOnboardingController.h"
#include "globemap/GlobeMapScroller.h"
#include "globemap/GlobeMapUI.h"
#include "globemap/MapLocation.h"
#include "globemap/MapLocationButton.h"
#include "globemap/MapLocationSlot.h"
#include "globemap/MapMusic.h"
#include "globemap/MapPlaceholderTile.h"
#include "globemap/OnMapLoadedArgs.h"
#include "homedesigner/exterior/HomeDesignerDistrictView.h"
#include "objects/ComponentContainer.h"

DESCRIBE(GlobeMapDistrictManager, Behaviour, scroller, UI);

void GlobeMapDistrictManager::Init(Ref<GlobeMapController> controller) {
  mapController = controller;
  if (controller->mapMusic) controller->mapMusic->AddListener(Ref<IBeatListener>(this));
}

void GlobeMapDistrictManager::OnFirstFrame() {
  mapController->OnDistrictSelected.Add(this, &GlobeMapDistrictManager::OnDistrictSelected);
  loadingManager = LoadingManager::Instance();
  loadingManager->InitiallyLoadedScene.Add(this, &GlobeMapDistrictManager::OnSceneLoaded);
  // Starting to scroll ends edit mode, so a district is not left in its editing view while it
  // moves away.
  scroller->OnScrollStart.Add(this, &GlobeMapDistrictManager::RequestNormalMode);
}

void GlobeMapDistrictManager::OnDestroyed() {
  // loadingManager is still null if the object is destroyed before its first frame.
  if (loadingManager) loadingManager->InitiallyLoadedScene.Remove(this, &GlobeMapDistrictManager::OnSceneLoaded);
}

void GlobeMapDistrictManager::OnSceneLoaded(Shared<LoadingManager::LoadArgs> args) {
  const Shared<OnMapLoadedArgs> mapArgs = args.As<OnMapLoadedArgs>();
  // Load arguments of another type, or without a destination, leave the scroll position as it is.
  if (mapArgs && mapArgs->Destination) ScrollToDistrict(mapArgs->Destination, false);
}

Ref<Node> GlobeMapDistrictManager::ScrollTransform() const { return scroller->GetScrollTransform(); }

// CreateDistricts appends to the list, so pass clean whenever districts from an earlier load are
// still in it. Sorting has to follow creation, because the buildings placed in the slots are among
// the children it sorts.
void GlobeMapDistrictManager::ReloadMap(bool clean) {
  if (clean) CleanMap();
  const bool first = GlobeMapOnboardingController::IsFirstTimeOnMap();
  const bool onboarding = Onboarding::Enabled();
  const List<MapAnimationManager::DistrictInsertionContainer> insertions = CreateDistricts(onboarding);
  BlendNeighbours();
  PlaceShownDistricts();
  SortDistricts();

  const Ref<MapAnimationManager> animations = Animations();
  if (first && onboarding) animations->ScheduleImmediateMapInsertion(0);
  // With insertions waiting, the scroll to the last visited district is skipped: each insertion
  // moves the strip to its own district.
  if (insertions.Empty()) {
    ScrollToLastVisitedDistrict();
  } else {
    animations->InsertDistricts(insertions, {this, &GlobeMapDistrictManager::OnDistrictInserted});
  }
}

List<MapAnimationManager::DistrictInsertionContainer> GlobeMapDistrictManager::CreateDistricts(bool onboarding) {
  const Ref<DistrictHub> hub = GameManager::GetDistrictHub();
  List<MapAnimationManager::DistrictInsertionContainer> insertions;
  const List<Ref<District>>& unlocked = mapController->UnlockedDistricts;
  // Walks the unlocked list in order, so both the shown list and the insertions come out
  // ascending. With A, B, C, D unlocked and B and D new, districts starts as A, C and the
  // insertions carry indexes 1 and 3.
  for (int i = 0; i < unlocked.Count(); i++) {
    const Ref<District> district = unlocked[i];
    const std::string unlockedKey = UNLOCKED_DISTRICT_KEY + district->Name;
    const bool seen =
        Preferences::Has(unlockedKey) || hub->IsDistrictStartDistrict(district) || district->ShouldNeverAnimate;
    // A district that comes in with its own animation brings its buildings along.
    const bool animateBuildings = seen && onboarding && !hub->ShouldDistrictAnimateOnFirstMapEntry(district);
    const DistrictInfoContainer container{CreateDistrict(district, animateBuildings), i};
    if (!seen && onboarding) {
      insertions.Add({i, container.District, i});
    } else {
      districts.Add(container);
    }
    // Written as soon as the district is created, not when its animation ends, and also while
    // onboarding is off. A district therefore counts as new on one load at most.
    Preferences::SetInt(unlockedKey, 1);
  }
  return insertions;
}

void GlobeMapDistrictManager::BlendNeighbours() const {
  const int count = districts.Count();
  for (int p = 0; p < count; p++) {
    // The modulo gives the last district the first one's left colours, so the seam where the strip
    // closes blends like the others.
    const Ref<GlobeDistrict> right = districts[(p + 1) % count].District;
    districts[p].District->SetColors(right->LeftBlendColorFill, right->LeftBlendColorOutline);
  }
}

void GlobeMapDistrictManager::PlaceShownDistricts() {
  const int count = districts.Count();
  for (int j = 0; j < 3 && count > 0; j++) {
    shownDistricts[j] = districts[(count + j - 1) % count];  // The last district stands left of the first.
    // Places 0, 1 and 2 stand at -41.2, 0 and 41.2 on the strip, which puts the first district in
    // the centre at scroll position 0.
    shownDistricts[j].District->SetActive(ScrollTransform(), static_cast<float>(j - 1) * DISTRICT_WIDTH);
  }
}

Ref<MapAnimationManager> GlobeMapDistrictManager::Animations() const {
  const Ref<MapAnimationManager> own = GetComponent<MapAnimationManager>();
  return own ? own : mapController->AnimationManager;
}

void GlobeMapDistrictManager::SortDistricts() const {
  for (const DistrictInfoContainer& container : districts) {
    for (Ref<ComponentContainer> child : container.District->GetComponentsInChildren<ComponentContainer>()) {
      child->DepthSorting.Sort();
    }
  }
}

void GlobeMapDistrictManager::CleanMap() {
  for (const DistrictInfoContainer& container : districts) {
    if (container.District) Destroy(container.District->node());
  }
  districts.Clear();
  // The places and the selection refer to the same districts as the list, so they are emptied with
  // it and nothing goes on using destroyed nodes.
  shownDistricts = {};
  selectedGlobeDistrict = nullptr;
  scroller->ScrollToLocalPosition(0, SCROLL_DURATION, false, false);
}

// Makes one district from its template, parks it off the strip and fills its slots. It does not
// add the district to the list; the caller does that or queues an insertion. A missing template
// throws, as does a district template without a GlobeDistrict.
Ref<GlobeDistrict> GlobeMapDistrictManager::CreateDistrict(Ref<District> district, bool shouldAnimateBuildings) {
  const Ref<Node> original = district->DistrictTemplateReference.GetTemplate();
  if (!original || !original->GetComponent<GlobeDistrict>()) throw ContentError("globeDistrictPrefab was null");
  const Ref<GlobeDistrict> instance = Instantiate(original)->GetComponent<GlobeDistrict>();
  instance->node()->Name = district->Name;
  instance->Data = district;
  instance->SetInactive(INACTIVE_DISTRICT_OFFSET);

  Ref<MapAnimationManager> animations = GetComponent<MapAnimationManager>();
  if (!animations) animations = mapController->AnimationManager;
  // Buildings and slots pair up by position until the shorter list ends: six buildings and four
  // slots fill four slots.
  for (int k = 0; k < district->DefaultBuildings.Count() && k < instance->BuildingSlots.Count(); k++) {
    const Ref<MapLocationSlot> slot = instance->BuildingSlots[k];
    const Ref<Building> building = district->DefaultBuildings[k];
    // An empty building entry stands for a placeholder tile at the same position. If there is no
    // tile either, the slot stays empty.
    if (!building) {
      const Ref<MapPlaceholderTile> tile =
          k < district->PlaceholderTiles.Count() ? district->PlaceholderTiles[k] : nullptr;
      if (!tile) continue;
      const Ref<Node> tileTemplate = tile->TemplateReference.GetTemplate();
      if (!tileTemplate) throw ContentError("placeHolderTilePrefab was null");
      slot->Place(Instantiate(tileTemplate));
      continue;
    }
    const Ref<Node> buildingTemplate = building->BuildingTemplateReference.GetTemplate();
    if (!buildingTemplate) throw ContentError("buildingPrefab was null");
    const Ref<Node> object = Instantiate(buildingTemplate);
    // The anchor is handed over only here, so SetOnboardingController has to be called before the
    // districts are created.
    if (building->Name == POST_OFFICE_BUILDING && globeMapOnboardingController) {
      globeMapOnboardingController->SetGiftTooltipAnchor(object->Find("tooltip_anchor"));
    }
    instance->AddSquashes(object->GetComponentsInChildren<Squash>(Search::IncludeInactive));
    for (Ref<MapLocationButton> button : object->GetComponentsInChildren<MapLocationButton>(Search::IncludeInactive)) {
      button->Init(instance);
    }
    slot->Place(object);
    const std::string unlockedKey = UNLOCKED_LOCATION_KEY + building->Name;
    // Queued only for a building that has not been on the map before, does not start prebuilt and
    // has a MapLocation. The district must also allow it, which CreateDistricts denies to one
    // arriving with its own animation.
    if (shouldAnimateBuildings && !Preferences::Has(unlockedKey) && !building->StartsPrebuilt &&
        object->GetComponent<MapLocation>()) {
      animations->QueueBuildingAnimation(slot, instance);
    }
    // Set whether or not an animation was queued, so a building that came in with its district is
    // not animated by itself on the next load.
    Preferences::SetInt(unlockedKey, 1);
  }
  return instance;
}

void GlobeMapDistrictManager::UpdateDistricts() {
  LoopIfNeeded();
  const int index = GetClosestDistrictIndex();
  // The cache starts at 0, so a map that opens on district 0 reports nothing until the centre
  // changes.
  if (index == cachedClosestDistrictIndex) return;
  mapController->SelectDistrict(index);
  if (globeMapOnboardingController) globeMapOnboardingController->NotifyDistrictChange();
  cachedClosestDistrictIndex = index;
}

void GlobeMapDistrictManager::LoopIfNeeded() {
  // One call moves the places at most ten districts. After a longer jump the next UpdateDistricts
  // carries on from there.
  for (int step = 0; step < MAX_LOOP_STEPS && TryLoop(); step++) {
  }
}

bool GlobeMapDistrictManager::TryLoop() {
  const Ref<GlobeDistrict> centre = shownDistricts[1].District;
  if (!centre) return false;
  // This is the world position, which changes as the strip scrolls. Beyond 20.6, half a district
  // width, a neighbour is nearer the middle than the centre district.
  const float x = centre->transform()->Position().x;
  if (x < -LOOP_THRESHOLD) {
    Loop(-1);
  } else if (x > LOOP_THRESHOLD) {
    Loop(+1);
  } else {
    return false;
  }
  return true;
}

// Shifts the three places by one. With -1 the left district is parked, centre and right move one
// place left, and the district after the new centre is set up on the right; +1 mirrors this.
void GlobeMapDistrictManager::Loop(int dirModifier) {
  const int d = dirModifier;
  // Park first: with exactly three districts the one parked here is also the one activated below,
  // and the reverse order would leave it off the strip.
  shownDistricts[d + 1].District->SetInactive(INACTIVE_DISTRICT_OFFSET);
  shownDistricts[d + 1] = shownDistricts[1];
  shownDistricts[1] = shownDistricts[1 - d];
  const Ref<GlobeDistrict> centre = shownDistricts[1].District;
  const int count = districts.Count();
  int next = districts.FindIndex([&](const DistrictInfoContainer& c) { return c.District == centre; }) - d;
  if (next < 0) next = count - 1;
  if (next >= count) next = 0;
  // Positions run on past the end of the list instead of starting again. With five districts,
  // number 4 stands at 164.8 and district 0 is then set up to its right at 206, so scrolling never
  // has to jump back.
  districts[next].District->SetActive(ScrollTransform(), centre->transform()->LocalPosition().x - d * DISTRICT_WIDTH);
  shownDistricts[1 - d] = districts[next];
}

float GlobeMapDistrictManager::GetInterpolatedLoopedDistrictIndex() const {
  // The strip moves against the index: at local x -82.4 the result is 2, and at 41.2 it is -1.
  return ScrollTransform()->LocalPosition().x / -DISTRICT_WIDTH;
}

int GlobeMapDistrictManager::GetClosestLoopedDistrictIndex() const {
  // Rounds half-way to the even neighbour.
  return static_cast<int>(std::nearbyint(GetInterpolatedLoopedDistrictIndex()));
}

int GlobeMapDistrictManager::LoopCount(float loopedIndex, int count) {
  // Rounds down rather than towards zero, so with five districts index -1 lies in round -1 and
  // index 7 in round 1.
  return static_cast<int>(std::floor(loopedIndex / static_cast<float>(count)));
}

int GlobeMapDistrictManager::UnloopedIndex(int loopedIndex, int count) {
  // Adding whole rounds first keeps the remainder from being negative. With five districts, -1
  // becomes (-1 + 5) % 5 = 4, and 7 becomes (7 + 5) % 5 = 2.
  return (loopedIndex + count * std::abs(LoopCount(static_cast<float>(loopedIndex), count))) % count;
}

float GlobeMapDistrictManager::UnloopedIndex(float loopedIndex, int count) {
  const float n = static_cast<float>(count);
  return std::fmod(loopedIndex + n * static_cast<float>(std::abs(LoopCount(loopedIndex, count))), n);
}

int GlobeMapDistrictManager::GetClosestDistrictIndex() const {
  const int count = mapController->UnlockedDistricts.Count();
  // An empty list yields 0, which also avoids a remainder by zero.
  return count > 0 ? UnloopedIndex(GetClosestLoopedDistrictIndex(), count) : 0;
}

void GlobeMapDistrictManager::ScrollToLocalPosition(float scrollPosition, bool animated) {
  scroller->ScrollToLocalPosition(scrollPosition, SCROLL_DURATION, false, animated);
}

void GlobeMapDistrictManager::StopScrolling() {
  // Uses the looped index, so the strip settles on the nearest district in the current round
  // instead of travelling back to the first one.
  ScrollToLocalPosition(static_cast<float>(GetClosestLoopedDistrictIndex()) * DISTRICT_WIDTH, true);
}

// Turns a list index into a position in the round the strip is in now, then moves it one round on
// or back if the mode asks for it.
void GlobeMapDistrictManager::ScrollToInterpolatedDistrictIndex(float index, LoopSelection mode, bool animated) {
  const int n = mapController->UnlockedDistricts.Count();
  const float current = GetInterpolatedLoopedDistrictIndex();
  const float from = UnloopedIndex(current, n);
  const int loops = LoopCount(current, n);
  const float to = UnloopedIndex(index, n);
  const float diff = to - from;
  int extra = 0;
  switch (mode) {
    case LoopSelection::Right: extra = diff < 0 ? 1 : 0; break;
    case LoopSelection::Left: extra = diff > 0 ? -1 : 0; break;
    case LoopSelection::Closest:
      // With five districts, going from 4 to 0 gives a difference of -4, more than 2.5, so extra
      // is 1 and the target is position 5: one step right instead of four left. A difference of
      // exactly half stays in the current round.
      if (std::abs(diff) > static_cast<float>(n) * 0.5f) extra = diff > 0 ? -1 : 1;
      break;
    case LoopSelection::Current: break;
  }
  ScrollToLocalPosition((to + static_cast<float>(n * (loops + extra))) * DISTRICT_WIDTH, animated);
  // A jump without animation can carry the centre district past the threshold, so the places are
  // brought round here rather than at the next update.
  LoopIfNeeded();
}

void GlobeMapDistrictManager::ScrollToDistrict(Ref<District> district, bool animated) {
  const int index = mapController->UnlockedDistricts.IndexOf(district);
  // The closest index is never negative, so a district that is not found gets past this test and
  // is logged below.
  if (index == GetClosestDistrictIndex()) return;
  if (index < 0) {
    Log::Error("Can't scroll to {}: it is not on the map", district ? district->Name : "no district");
    return;
  }
  ScrollToInterpolatedDistrictIndex(static_cast<float>(index), LoopSelection::Closest, animated);
}

void GlobeMapDistrictManager::ScrollToLastVisitedDistrict() {
  const std::string name = Preferences::GetString(GlobeMapController::LAST_VISITED_DISTRICT_KEY);
  const int found = name.empty() ? -1 : DistrictHub::GetDistrictIndexWithName(name, mapController->UnlockedDistricts);
  // Without a stored name, or with a negative result from the lookup, the map starts at the first
  // district.
  const float x = static_cast<float>(std::max(found, 0));
  if (LoadingManager::IsPreviousSceneTitleScreen()) {
    // For district 2 the strip is first put at position -3, then scrolls to 2. A negative start is
    // fine because looped positions have no lower end.
    ScrollToLocalPosition((x - FLY_IN_DISTRICTS) * DISTRICT_WIDTH, false);
    ScrollToLocalPosition(x * DISTRICT_WIDTH, true);
  } else {
    ScrollToLocalPosition(x * DISTRICT_WIDTH, false);
  }
}

void GlobeMapDistrictManager::OnDistrictInserted(const MapAnimationManager::DistrictInsertionContainer& insertion) {
  const int i = insertion.InsertionIndex;
  // Insertions must arrive in ascending order. Each then lands at its place in the unlocked list:
  // with A and C present, B goes in at 1 and D at 3, while D first would be past the end.
  districts.Insert(i, {insertion.District, insertion.Index});
  const int count = districts.Count();
  const float x = static_cast<float>(i) * DISTRICT_WIDTH;
  insertion.District->SetActive(ScrollTransform(), x);
  const int left = i - 1 < 0 ? count - 1 : i - 1;
  const int right = i + 1 >= count ? 0 : i + 1;
  districts[left].District->SetActive(ScrollTransform(), x - DISTRICT_WIDTH);
  districts[right].District->SetActive(ScrollTransform(), x + DISTRICT_WIDTH);
  // Puts the new district in the middle: for index 2, x is 82.4 and the strip's local x becomes
  // -82.4.
  scroller->Reset(-x);
  // Finds the old neighbour that loses its place. Between the old centre and right district, the
  // old centre becomes the left neighbour and place 0 is let go; between left and centre, place 2
  // is. With few districts it may still be a new neighbour, and then it stays.
  const int park = shownDistricts[0].District == districts[left].District ? 2 : 0;
  if (shownDistricts[park].District && shownDistricts[park].District != districts[left].District &&
      shownDistricts[park].District != districts[right].District) {
    shownDistricts[park].District->SetInactive(INACTIVE_DISTRICT_OFFSET);
  }
  shownDistricts = {districts[left], districts[i], districts[right]};
  LoopIfNeeded();
}

float GlobeMapDistrictManager::GetOffsetOfGlobeDistrict(Ref<GlobeDistrict> district) const {
  const int index = districts.FindIndex([&](const DistrictInfoContainer& c) { return c.District == district; });
  // An unknown district gives 0, the same as the first district, so the result does not tell
  // whether it was found.
  return index < 0 ? 0 : static_cast<float>(index) * DISTRICT_WIDTH;
}

int GlobeMapDistrictManager::ClosestShownPlace() const {
  // The centre place is the answer when no place is filled. On a tie the place further left wins,
  // as only a smaller distance replaces it.
  int best = 1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int place = 0; place < 3; place++) {
    if (!shownDistricts[place].District) continue;
    const float distance = std::abs(shownDistricts[place].District->transform()->Position().x);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = place;
    }
  }
  return best;
}

float GlobeMapDistrictManager::GetClosestDistrictOffset() const {
  const Ref<GlobeDistrict> closest = shownDistricts[ClosestShownPlace()].District;
  return closest ? closest->transform()->Position().x : 0;
}

Ref<Node> GlobeMapDistrictManager::GetTransformOfClosestDistrict(int offsetToCenterModifier) const {
  // A step beyond the outer places stays on them: +1 from the right district gives the right
  // district again.
  const int place = std::clamp(ClosestShownPlace() + offsetToCenterModifier, 0, 2);
  return shownDistricts[place].District ? shownDistricts[place].District->transform() : nullptr;
}

void GlobeMapDistrictManager::Beat(int /*beatCount*/) {
  for (const DistrictInfoContainer& shown : shownDistricts) {
    if (shown.District) shown.District->Beat();
  }
}

void GlobeMapDistrictManager::OnDistrictSelected(int index) {
  // An index outside the list clears the selection. That can happen while insertions are pending,
  // when this list is shorter than the controller's unlocked list.
  selectedGlobeDistrict = index >= 0 && index < districts.Count() ? districts[index].District : nullptr;
}

void GlobeMapDistrictManager::RequestEditMode() {
  // The map can open on a district without ever reporting it: then the centre one is meant.
  if (!selectedGlobeDistrict) OnDistrictSelected(GetClosestDistrictIndex());
  // Editing starts only on a tagged district and with the scroller idle, since the start of a
  // scroll calls RequestNormalMode.
  if (!selectedGlobeDistrict || !selectedGlobeDistrict->Data->HasTag(EDITABLE_TAG) || !scroller->IsIdle()) return;
  if (const Ref<HomeDesigner::Exterior::HomeDesignerDistrictView> view =
          selectedGlobeDistrict->GetComponent<HomeDesigner::Exterior::HomeDesignerDistrictView>()) {
    view->SetEditoMode();
  }
  UI->SetEditMode();
}

void GlobeMapDistrictManager::RequestNormalMode() {
  // Has no idle test, unlike RequestEditMode, because it has to work just as a scroll begins.
  if (!selectedGlobeDistrict || !selectedGlobeDistrict->Data->HasTag(EDITABLE_TAG)) return;
  if (const Ref<HomeDesigner::Exterior::HomeDesignerDistrictView> view =
          selectedGlobeDistrict->GetComponent<HomeDesigner::Exterior::HomeDesignerDistrictView>()) {
    view->SetNormalMode();
  }
  UI->SetState(GlobeMapUI::State::Idle);
}
