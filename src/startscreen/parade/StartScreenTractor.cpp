/*
 * Drives a tractor with a harvester along TractorStops, over and over. The first frame makes both,
 * places the tractor left of the parade's start and seats the driver. Tick then moves it right
 * until it reaches the current stop, where AtStop passes by or stands and steps stopIndex on.
 * After the last stop it jumps back to startPos and pauses. Emptied crops are only queued, and the
 * next Tick destroys them.
 */
#include "startscreen/parade/StartScreenTractor.h"

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "frame/CSTransform.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "placement/VudizSurface.h"
#include "puzzles/CropCollector.h"
#include "puzzles/CropGrower.h"
#include "rides/TractorSpot.h"
#include "rides/TractorStop.h"
#include "startscreen/parade/ParadeDraw.h"

DESCRIBE(StartScreenTractor, Behaviour, TractorStops, CropHoles, Driver, TractorPath, TractorHarvesterPath);

namespace {

constexpr float kStartBehind = 3;  ///< Units left of the parade's start.
constexpr float kTractorY = -4.5f;
constexpr Vec2 kDriverSeat{-0.15f, -1.03f};
constexpr float kPauseBetweenRoutes = 1;  ///< Seconds.

// Gives null when there is no template or when its copy has no Item; OnFirstFrame stops if either
// vehicle is null.
Ref<Item> InstantiateItem(const std::string& path) {
  const Ref<Node> original = VimoSerialization::LoadFromBundle(path);
  if (!original) {
    Log::Error("The start screen's tractor finds no template at {}", path);
    return nullptr;
  }
  const Ref<Item> item = Instantiate(original)->GetComponent<Item>();
  if (item) {
    item->DepthSorting.OverrideAddToBaseDepthHandlers();
    item->DepthSorting.CalculateBaseThickness();
  }
  return item;
}

}  // namespace

void StartScreenTractor::OnFirstFrame() {
  const auto aside = ParadeDraw::Aside();
  // Has to come before SetUpDriver, which takes the driver from the character pool.
  StartScreenCharacters::LoadPools();
  const Ref<StartScreenCharacters> parade = Scenes::Find<StartScreenCharacters>();
  tractor = InstantiateItem(TractorPath);
  tractorHarvester = InstantiateItem(TractorHarvesterPath);
  if (!tractor || !tractorHarvester) return;
  cropCollector = tractorHarvester->GetComponentInChildren<CropCollector>();
  if (Ref<TractorSpot> hitch = tractor->GetComponentInChildren<TractorSpot>())
    tractorHarvester->DepthSorting.AttachToParentDepthSorter(hitch->node(), false);
  if (parade && parade->StartPosition) {
    const Vec3 start = parade->StartPosition->Position();
    tractor->transform()->SetPosition({start.x, start.y, tractor->transform()->Position().z});
  }
  CSTransform::SetXAndY(tractor->transform(), tractor->transform()->Position().x - kStartBehind, kTractorY);
  // Taken after the shift, because each new route begins here. A parade that starts at x -12 gives
  // x -15 and y -4.5; without a parade the shift counts from where the new tractor stands.
  startPos = tractor->transform()->Position();
  for (Ref<ComponentContainer> hole : CropHoles) {
    hole->DepthSorting.OverrideAddToBaseDepthHandlers();
    hole->DepthSorting.CalculateBaseThickness();
    hole->DepthSorting.Sort();
    if (Ref<TouchInputParser> parser = hole->GetComponentInChildren<TouchInputParser>()) parser->TouchBusy = true;
  }
  if (parade) SetUpDriver(*parade);
  StartRoutine(SortDelayed());
}

void StartScreenTractor::SetUpDriver(StartScreenCharacters& parade) {
  // With no name given, the tractor drives without a driver.
  if (Driver.Character.empty()) return;
  driverCharacter = CharacterPool::Instance()->GetCharacter(Driver.Character)->GetComponent<Character>();
  // Read before the parade's set-up touches the character, and kept for ReturnDriver.
  driverPlayedAt_ = driverCharacter->InteractedWithTimeStamp;
  if (driverCharacter->TouchParser) driverCharacter->TouchParser->TouchBusy = true;
  parade.SetUpStartScreenCharacterValues(driverCharacter, Driver);
  driverCharacter->DepthSorting.OverrideAddToBaseDepthHandlers();
  parade.AttachStartScreenCharacterItems(Driver, driverCharacter);
  if (Ref<VudizSurface> seat = tractor->GetComponentInChildren<VudizSurface>()) {
    driverCharacter->DepthSorting.AttachToParentDepthSorter(seat->node(), false);
    CSTransform::SetLocalXAndY(driverCharacter->transform(), kDriverSeat.x, kDriverSeat.y);
    seat->OnReachedCollider(driverCharacter);  // The driver sits.
  }
}

// Sorts the holes a second time, and the tractor with them, one frame after everything was
// attached and placed.
Routine StartScreenTractor::SortDelayed() {
  co_await NextFrame();
  for (Ref<ComponentContainer> hole : CropHoles) {
    if (hole) hole->DepthSorting.Sort();
  }
  if (tractor) tractor->DepthSorting.Sort();
}

void StartScreenTractor::Tick() {
  const auto aside = ParadeDraw::Aside();
  // These were queued in an earlier Tick. They go before the early returns below, so the load also
  // disappears while the tractor pauses.
  for (int i = thingsToCLeanUp.Count() - 1; i >= 0; --i) Destroy(thingsToCLeanUp[i]);
  thingsToCLeanUp.Clear();
  if (!tractor || TractorStops.Empty()) return;
  timer += Time::Delta();
  // The timer runs on during the route, so this holds the tractor only before a route begins.
  if (timer < timeUntilNextTractor) return;
  const Ref<TractorStop> stop = TractorStops[stopIndex];
  // Driving goes only to the right, so a stop level with the tractor or behind it counts as
  // reached.
  if (tractor->transform()->Position().x < stop->transform()->Position().x) {
    CSTransform::SetX(tractor->transform(), tractor->transform()->Position().x + Time::Delta() * TractorSpeed);
    // The collector gets a release on each frame of driving and a hold on each frame of standing,
    // as if a finger worked it.
    if (cropCollector) cropCollector->OnReleaseTouch(VTouch{}, true);
  } else {
    AtStop();
  }
  // Checked in the same Tick in which AtStop may step past the last stop, since the next Tick uses
  // stopIndex to index the list.
  if (stopIndex >= TractorStops.Count()) {
    CSTransform::SetXAndY(tractor->transform(), startPos.x, startPos.y);
    stopIndex = 0;
    timer = 0;
    timeUntilNextTractor = kPauseBetweenRoutes;
  }
}

/// An unripe crop is passed by; a ripe one is harvested while the tractor stands, and a stop without crops takes
/// the harvest. Only a tractor that arrives passes by: one that stands has taken the crop, and stands its time.
void StartScreenTractor::AtStop() {
  const Ref<TractorStop> stop = TractorStops[stopIndex];
  if (moving && stop->Grower && !stop->Grower->IsFullyGrown()) {
    ++stopIndex;
    return;
  }
  if (!stop->Grower) EmptyHarvester();
  // Set once, on arrival: reaching a stop at 20 seconds gives 21.5. Later frames find moving false
  // and leave the time alone.
  if (moving) startAgainTime = Time::Now() + StandStillTime;
  moving = false;
  if (cropCollector) cropCollector->OnHoldTouch(VTouch{}, true);
  if (Time::Now() >= startAgainTime) {
    moving = true;
    ++stopIndex;
  }
}

// Called on each frame of a stand at a stop without crops, so it has to cope with a load that is
// already gone.
void StartScreenTractor::EmptyHarvester() {
  if (tractorHarvester->MyContainers.Empty()) return;
  const List<Ref<Item>> contents = tractorHarvester->MyContainers.First()->ListContents();
  for (int i = contents.Count() - 1; i >= 0; --i) {
    // The item leaves the harvester's depth sorting now, while its node lives on until the next
    // Tick.
    contents[i]->DepthSorting.DetachFromParentDepthSorter();
    thingsToCLeanUp.Add(contents[i]->node());
  }
}

// Passes on the time noted in SetUpDriver, then drops the reference so that the tractor no longer
// holds a pooled character.
void StartScreenTractor::ReturnDriver() {
  StartScreenCharacters::ReturnToPool(driverCharacter, driverPlayedAt_, false);
  driverCharacter = nullptr;
}
