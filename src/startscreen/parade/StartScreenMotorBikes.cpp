/*
 * Alternates two motorbikes on the laps of the loop vehicle. currentBike and currentHelmet always
 * change together, and the base class drives whichever bike is current while the other stands at
 * the start. A rider is borrowed for one lap and gets the helmet once seated.
 */
#include "startscreen/parade/StartScreenMotorBikes.h"

#include "characters/Character.h"
#include "characters/MaskSpot.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "presentation/light/SceneLamp.h"
#include "startscreen/parade/ParadeSeat.h"
#include "startscreen/parade/StartScreenCharacters.h"

DESCRIBE(StartScreenMotorBikes, StartScreenLoopVehicle);

namespace {

constexpr Vec2 kBikeShadowOffset{0, -6.85f};

}  // namespace

void StartScreenMotorBikes::SetUpVehicle() {
  blueBike = SetUpBike(kBlueBikePath);
  redBike = SetUpBike(kRedBikePath);
  blueHelmet = SetUpItem(kBlueHelmetPath, false);
  redHelmet = SetUpItem(kRedHelmetPath, false);
  // Both bikes are required: without one, currentBike stays null and no lap begins. A missing
  // helmet only means a bareheaded rider.
  if (!blueBike || !redBike) return;
  const bool red = Random::Value() > 0.5f;
  currentBike = red ? redBike : blueBike;
  currentHelmet = red ? redHelmet : blueHelmet;
  blueBikeShadow = InitShadow();
  redBikeShadow = InitShadow();
  GetRider();
}

Ref<Item> StartScreenMotorBikes::SetUpBike(const std::string& path) {
  const Ref<Item> bike = SetUpItem(path, true);
  if (!bike) return nullptr;
  bike->DepthSorting.OverrideAddToBaseDepthHandlers();
  bike->DepthSorting.CalculateBaseThickness();
  bike->Drag.TouchStart();
  if (Ref<SceneLamp> lamp = bike->GetComponentInChildren<SceneLamp>()) lamp->Tappable.TurnOn(true, false);
  return bike;
}

void StartScreenMotorBikes::FollowShadows() {
  // Both shadows are placed each time, since the bike that waits its turn has one too.
  if (blueBikeShadow) PlaceShadowUnder(blueBikeShadow, blueBike, kBikeShadowOffset);
  if (redBikeShadow) PlaceShadowUnder(redBikeShadow, redBike, kBikeShadowOffset);
}

void StartScreenMotorBikes::OnLapEnd() {
  // Must come before the swap, because it looks for the rider and the helmet through currentBike
  // and currentHelmet.
  RemoveRider();
  const bool wasRed = currentBike == redBike;
  currentBike = wasRed ? blueBike : redBike;
  currentHelmet = wasRed ? blueHelmet : redHelmet;
  GetRider();
}

void StartScreenMotorBikes::GetRider() {
  const Ref<Character> rider = startScreenCharacters->GetCharacterFromWaitingList();
  // Without a rider the bike still drives its lap, and the helmet stays unattached.
  if (!rider) return;
  ParadeSeat::SitOn(rider, currentBike->node());
  const Ref<MaskSpot> spot = rider->GetComponentInChildren<MaskSpot>();
  if (!currentHelmet || !spot) return;
  currentHelmet->DepthSorting.AttachToParentDepthSorter(spot->node(), false);
  MaskSpot::SetMaskPositionAndRotationImmediate(currentHelmet);
}

void StartScreenMotorBikes::RemoveRider() {
  const Ref<Character> rider = currentBike->GetComponentInChildren<Character>();
  if (!rider) return;
  rider->DepthSorting.DetachFromParentDepthSorter();
  startScreenCharacters->PutBackInWaitingList(rider);
  // Otherwise the helmet would stay attached to a character who has gone back to the waiting list.
  if (currentHelmet) currentHelmet->DepthSorting.DetachFromParentDepthSorter();
}
