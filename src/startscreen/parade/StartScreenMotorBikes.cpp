#include "startscreen/parade/StartScreenMotorBikes.h"

#include "characters/Character.h"
#include "characters/MaskSpot.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "presentation/light/SceneLamp.h"
#include "startscreen/parade/ParadeSeat.h"
#include "startscreen/parade/StartScreenCharacters.h"

DESCRIBE(StartScreenMotorBikes, StartScreenLoopVehicle);

namespace {

constexpr float kBikeShadowY = -6.85f;

void ShadowUnder(Ref<Node> shadow, Ref<Item> bike) {
  const Ref<CollisionArea> ground = bike->GroundBox();
  const float x = ground ? ground->GetVudizCenter().x : bike->transform()->Position().x;
  CSTransform::SetXAndY(shadow, x, kBikeShadowY);
}

}  // namespace

void StartScreenMotorBikes::SetUpVehicle() {
  blueBike = SetUpBike(kBlueBikePath);
  redBike = SetUpBike(kRedBikePath);
  blueHelmet = SetUpItem(kBlueHelmetPath, false);
  redHelmet = SetUpItem(kRedHelmetPath, false);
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
  if (blueBikeShadow) ShadowUnder(blueBikeShadow, blueBike);
  if (redBikeShadow) ShadowUnder(redBikeShadow, redBike);
}

void StartScreenMotorBikes::OnLapEnd() {
  RemoveRider();
  const bool wasRed = currentBike == redBike;
  currentBike = wasRed ? blueBike : redBike;
  currentHelmet = wasRed ? blueHelmet : redHelmet;
  GetRider();
}

void StartScreenMotorBikes::GetRider() {
  const Ref<Character> rider = startScreenCharacters->GetCharacterFromWaitingList();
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
  if (currentHelmet) currentHelmet->DepthSorting.DetachFromParentDepthSorter();
}
