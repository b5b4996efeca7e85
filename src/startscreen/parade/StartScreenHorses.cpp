/*
 * Keeps horses crossing the screen by moving them between waitingList and visibleHorses, and
 * dresses each for its trip from shared pools of saddles and bridles. Set-up loads everything
 * first, then waits for the character parade to start, because riders come from its waiting list.
 * Tick does not move the horses: StartHorse gives each a destination and its walking component
 * does the rest. Each time the timer runs out, one horse that has stopped is stripped of rider and
 * tack and returned, and one waiting horse is dressed and sent.
 */
#include "startscreen/parade/StartScreenHorses.h"

#include "characters/Character.h"
#include "characters/MaskSpot.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "objects/SaddleSpot.h"
#include "persistence/VimoSerialization.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "puzzles/Pet.h"
#include "startscreen/PlayButton.h"
#include "startscreen/parade/ParadeDraw.h"
#include "startscreen/parade/ParadeSeat.h"
#include "startscreen/parade/StartScreenCharacters.h"

DESCRIBE(StartScreenHorses, Behaviour, HorseStrings, BridleStrings, SaddleStrings, StartPosition, EndPosition,
         TimeUntilNextHorseMax, TimeUntilNextHorseMin, InitialHorseDistance, ShadowTemplate, PonyShadowTemplate,
         ShadowParent);

namespace {

constexpr Vec3 kParked{9999, 9999, 9999};
constexpr float kHorseShadowY = -7.25f;
constexpr float kHorseWalkModifier = 0.5f;
constexpr float kHorseSpeedMin = 2.8f, kHorseSpeedMax = 3.2f;
constexpr float kRiderlessSpeedMin = 5.5f, kRiderlessSpeedMax = 6.5f;
constexpr float kStepMin = 0.25f, kStepMax = 0.35f;
constexpr float kRiderChance = 0.2f;  ///< A draw above this gets a rider.
constexpr float kRiderlessIntervalMin = 1, kRiderlessIntervalMax = 3;
constexpr float kHorseJitter = 0.5f;

// Marks only the parser on the node itself, not those on its children.
void MakeHorseBusy(Ref<Node> node) {
  if (Ref<TouchInputParser> parser = node->GetComponent<TouchInputParser>()) parser->TouchBusy = true;
}

}  // namespace

void StartScreenHorses::OnFirstFrame() { StartRoutine(SetUp()); }

Routine StartScreenHorses::SetUp() {
  for (const std::string& name : HorseStrings) SetUpHorse(name);
  for (const std::string& name : BridleStrings) {
    if (Ref<Item> bridle = SetUpAccessory(name)) bridles.Add(bridle);
  }
  for (const std::string& name : SaddleStrings) {
    if (Ref<Item> saddle = SetUpAccessory(name)) saddles.Add(saddle);
  }
  startScreenCharacters = Scenes::Find<StartScreenCharacters>();
  // The lookup is repeated every frame until the character parade exists and has started, as the
  // lineup needs its waiting list for riders.
  while (!startScreenCharacters || !startScreenCharacters->Started) {
    co_await NextFrame();
    if (!startScreenCharacters) startScreenCharacters = Scenes::Find<StartScreenCharacters>();
  }
  PopulateLineup();
  // Larger than any interval, so the first Tick after set-up sends a horse without waiting.
  timer = kInfinity;
  setUp_ = true;
}

void StartScreenHorses::SetUpHorse(const std::string& name) {
  const auto aside = ParadeDraw::Aside();
  const Ref<Node> original = VimoSerialization::LoadFromBundle(kTemplateFolder + name + ".prefab");
  const Ref<Pet> horse = original ? Instantiate(original, node())->GetComponent<Pet>() : nullptr;
  if (!horse) return;
  horse->transform()->SetLocalPosition(StartPosition ? StartPosition->Position() : Vec3{});
  horse->ScaleComponent.Mirrored = false;
  waitingList.Add(horse);
  horse->DepthSorting.OverrideAddToBaseDepthHandlers();
  horse->DepthSorting.CalculateBaseThickness();
  MakeHorseBusy(horse->node());
  // Decided by the node's name, with case: a name holding "Pony" gets the pony shadow, one holding
  // only "pony" the ordinary one.
  const bool pony = horse->node()->Name.find("Pony") != std::string::npos;
  const Ref<Node> shadowTemplate = pony ? PonyShadowTemplate : ShadowTemplate;
  Ref<Node> shadow;
  if (shadowTemplate) {
    shadow = Instantiate(shadowTemplate, ShadowParent);
    shadow->Name = "Shadow " + horse->node()->Name;
    if (Ref<ComponentContainer> container = shadow->GetComponent<ComponentContainer>())
      container->DepthSorting.OverrideAddToBaseDepthHandlers();
  }
  horses.Add(horse);
  // Added even when it is null, so that a horse and its shadow keep the same index; UpdateShadows
  // skips the null ones.
  shadows.Add(shadow);
}

Ref<Item> StartScreenHorses::SetUpAccessory(const std::string& name) {
  const auto aside = ParadeDraw::Aside();
  const Ref<Node> original = VimoSerialization::LoadFromBundle(kAccessoryFolder + name + ".prefab");
  const Ref<Item> item = original ? Instantiate(original, node())->GetComponent<Item>() : nullptr;
  if (!item) return nullptr;
  item->DepthSorting.OverrideAddToBaseDepthHandlers();
  item->DepthSorting.CalculateBaseThickness();
  // Far out of view until a horse wears it.
  item->transform()->SetPosition(kParked);
  MakeHorseBusy(item->node());
  return item;
}

void StartScreenHorses::PopulateLineup() {
  const auto aside = ParadeDraw::Aside();
  if (!StartPosition || !EndPosition) return;
  const Vec3 start = StartPosition->Position();
  // With the start at x -20, the end at 12 and a distance of 8, horses go to -12, -4 and 4; 12
  // itself is no longer below the end. The line also stops early when no horse is left.
  for (float x = start.x + InitialHorseDistance; x < EndPosition->Position().x; x += InitialHorseDistance) {
    const Ref<Pet> horse = ParadeDraw::Take(waitingList);
    if (!horse) break;
    visibleHorses.Add(horse);
    horse->transform()->SetLocalPosition(
        {x + Random::Float(-kHorseJitter, kHorseJitter), start.y, horse->transform()->LocalPosition().z});
    StartHorse(horse);
    // Every horse of the lineup asks for a rider; the draw for riderless ones applies only to
    // those sent later.
    GetRider(horse);
  }
}

// Starts the walk to the end and puts on a saddle and a bridle if the pools still have them.
// Taking a piece moves it from the free list to the worn one, and RemoveAccessories moves it back
// after the trip.
void StartScreenHorses::StartHorse(Ref<Pet> horse) {
  Walking& walk = horse->WalkingComponent;
  const Ref<CollisionArea> foot = horse->GroundBox();
  // The height of the horse's origin above the bottom of its ground box, added to the end's
  // height. An origin at y -4 over a bottom at -7 gives 3, so an end at y -7 becomes a destination
  // at -4.
  const float lift = foot ? std::abs(horse->transform()->Position().y - foot->GetBottomVudizPoint().y) : 0;
  const Vec3 end = EndPosition->Position();
  walk.SetDestination({end.x, end.y + lift});
  walk.WalkSpeedModifier = kHorseWalkModifier;
  // Also the mark of a horse under way: ReturnOneArrival takes a visible horse that no longer
  // walks as arrived, so a horse must be started when it joins visibleHorses.
  walk.IsWalking = true;
  walk.Activated = true;
  walk.WalkSpeed = Random::Float(kHorseSpeedMin, kHorseSpeedMax);
  walk.WalkStepLengthMin = kStepMin;
  walk.WalkStepLengthMax = kStepMax;

  const Ref<Item> bridle = ParadeDraw::Take(bridles);
  const Ref<Item> saddle = ParadeDraw::Take(saddles);
  if (saddle) {
    wornSaddles.Add(saddle);
    if (Ref<SaddleSpot> spot = horse->GetComponentInChildren<SaddleSpot>()) {
      saddle->DepthSorting.AttachToParentDepthSorter(spot->node(), false);
      CSTransform::SetLocalXAndY(saddle->transform(), 0, 0);
    }
  }
  if (bridle) {
    wornBridles.Add(bridle);
    if (Ref<MaskSpot> spot = horse->GetComponentInChildren<MaskSpot>()) {
      bridle->DepthSorting.AttachToParentDepthSorter(spot->node(), false);
      CSTransform::SetLocalXAndY(bridle->transform(), 0, 0);
      // Comes after the attachment, because the mask's place depends on the spot it hangs from.
      MaskSpot::SetMaskPositionAndRotationImmediate(bridle);
    }
  }
}

void StartScreenHorses::GetRider(Ref<Pet> horse) {
  const Ref<Character> rider = startScreenCharacters->GetCharacterFromWaitingList();
  // With nobody waiting in the character parade, the horse simply goes without a rider, at the
  // ordinary speed.
  if (rider) ParadeSeat::SitOn(rider, horse->node());
}

void StartScreenHorses::RemoveRider(Ref<Pet> horse) {
  // No list records who rides which horse; the rider is found among the horse's children, so he
  // must still be attached at this point.
  const Ref<Character> rider = horse->GetComponentInChildren<Character>();
  if (!rider) return;
  rider->DepthSorting.DetachFromParentDepthSorter();
  startScreenCharacters->PutBackInWaitingList(rider);
}

void StartScreenHorses::RemoveAccessories(Ref<Pet> horse) {
  // Looks only at the spot's direct children and returns the first that is an Item, or null for a
  // missing or bare spot.
  auto firstChild = [](Ref<Node> spot) -> Ref<Item> {
    if (!spot) return nullptr;
    const List<Ref<Node>> children = spot->Children();
    for (Ref<Node> child : children) {
      if (Ref<Item> item = child->GetComponent<Item>()) return item;
    }
    return nullptr;
  };
  const Ref<SaddleSpot> saddleSpot = horse->GetComponentInChildren<SaddleSpot>();
  if (Ref<Item> saddle = firstChild(saddleSpot ? saddleSpot->node() : nullptr)) {
    saddle->DepthSorting.DetachFromParentDepthSorter();
    wornSaddles.Remove(saddle);
    saddles.Add(saddle);
  }
  const Ref<MaskSpot> maskSpot = horse->GetComponentInChildren<MaskSpot>();
  if (Ref<Item> bridle = firstChild(maskSpot ? maskSpot->node() : nullptr)) {
    bridle->transform()->SetPosition(kParked);
    bridle->DepthSorting.DetachFromParentDepthSorter();
    wornBridles.Remove(bridle);
    bridles.Add(bridle);
  }
}

void StartScreenHorses::UpdateShadows() {
  // Covers the waiting horses too. Only x follows the horse; the height is fixed, so a shadow
  // stays on the ground whatever the horse's own height does.
  for (int i = 0; i < horses.Count(); ++i) {
    if (!shadows[i]) continue;
    CSTransform::SetXAndY(shadows[i], horses[i]->transform()->Position().x, kHorseShadowY);
  }
}

void StartScreenHorses::Tick() {
  const auto aside = ParadeDraw::Aside();
  if (!setUp_) return;
  UpdateShadows();
  timer += Time::Delta();
  const Ref<PlayButton> playButton = PlayButton::GetInstance();
  // After play is pressed no more horses are sent, but the shadows above still follow those that
  // walk.
  if ((playButton && playButton->HasBeenPressed()) || timer < timeUntilNextHorse) return;
  const Ref<Pet> returned = ReturnOneArrival();
  // Reset even if SendNext finds no horse; the next try then comes after the same interval again.
  timer = 0;
  SendNext(returned);
}

/// The last one in the list that stopped goes back; any others wait for later ticks.
Ref<Pet> StartScreenHorses::ReturnOneArrival() {
  for (int i = visibleHorses.Count() - 1; i >= 0; --i) {
    const Ref<Pet> horse = visibleHorses[i];
    if (horse->WalkingComponent.IsWalking || waitingList.Contains(horse)) continue;
    const Vec3 start = StartPosition->Position();
    horse->transform()->SetLocalPosition({start.x, start.y, horse->transform()->LocalPosition().z});
    waitingList.Add(horse);
    visibleHorses.RemoveAt(i);
    RemoveRider(horse);
    RemoveAccessories(horse);
    // Leaving right after the removal means the loop never goes on over a changed list.
    return horse;
  }
  return nullptr;
}

/// The one just returned goes again only when no other horse waits.
void StartScreenHorses::SendNext(Ref<Pet> returned) {
  const Ref<Pet> next = ParadeDraw::AnyBut(waitingList, returned);
  if (!next) return;
  // AnyBut only picks, so the horse is taken off the list here.
  waitingList.Remove(next);
  visibleHorses.Add(next);
  StartHorse(next);
  // A draw of 0.65 gets a rider and 0.15 does not, which makes about one horse in five riderless.
  if (Random::Value() > kRiderChance) {
    GetRider(next);
    timeUntilNextHorse = Random::Float(TimeUntilNextHorseMin, TimeUntilNextHorseMax);
  } else {
    // Replaces the speed StartHorse has just drawn, so it must come after that call. It is about
    // twice the ordinary one, and the next horse may follow after as little as a second.
    next->WalkingComponent.WalkSpeed = Random::Float(kRiderlessSpeedMin, kRiderlessSpeedMax);
    timeUntilNextHorse = Random::Float(kRiderlessIntervalMin, kRiderlessIntervalMax);
  }
}
